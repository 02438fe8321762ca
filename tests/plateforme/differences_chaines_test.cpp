// How a typed text differs from a dictionary form: difference codes,
// diacritic error sets, case errors and the small text tests of the gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "verbule/accents_separes.h"
#include "verbule/differences_chaines.h"

using kdt::ChaineN;

TEST(DifferencesChaines, CodeDifference) {
  const struct {
    const char* forme;
    const char* tape;
    unsigned code;
  } cas[] = {
      {"Paris", "paris", 0},                  // case aside
      {"porte-clé", "porte-clé", 0},          // typed as spelled
      {"porte-clé", "porte clé", 0x01},       // hyphen typed as a blank
      {"aujourd’hui", "aujourd hui", 0x02},   // apostrophe typed as a blank
      {"parce que", "parceque", 0x04},        // blank left out
      {"la", "l a", 0x08},                    // blank added
      {"sous-traiter", "soustraiter", 0x10},  // hyphen left out
      {"chat", "caht", 0x20},                 // swapped letters
      {"élève", "eleve", 0x40},               // accents
      {"chat", "chien", 0x80},                // letters replaced
      {"lais", "l as", 0x88},                 // a blank, then another letter
      {"porte-clés", "porte cles", 0x41},     // two kinds at once
  };
  for (const auto& c : cas)
    EXPECT_EQ(chaineling::DonneCodeDifference(ChaineN(c.forme), ChaineN(c.tape)), c.code) << c.forme << " / " << c.tape;
}

TEST(DifferencesChaines, ErreursDiacritiques) {
  const struct {
    const char* forme;
    const char* tape;
    unsigned erreurs;
  } cas[] = {
      {"élève", "élève", 0},      {"élève", "eleve", 0x20},        {"eleve", "élève", 0x80},
      {"école", "Ecole", 0x40},  // on a typed capital
      {"naïf", "naif", 0x100},    {"naif", "naïf", 0x400},         {"garçon", "garcon", 0x800},
      {"cañon", "canon", 0x4000}, {"porte-clé", "porte clé", 0x4}, {"porte-clé", "porteclé", 0x2},
      {"chat", "chien", 0x1},
  };
  for (const auto& c : cas) {
    bool exact = false;
    EXPECT_EQ(chaineling::EvalueErreursDiacr(ChaineN(c.forme), ChaineN(c.tape), &exact), c.erreurs) << c.tape;
    EXPECT_EQ(exact, !(c.erreurs & chaineling::kDiacrAutre)) << c.tape;
  }
}

TEST(DifferencesChaines, CasseEtTextes) {
  const struct {
    const char* reference;
    const char* tape;
    int erreurs;
  } cas[] = {
      {"Paris", "paris", 1}, {"ONU", "onu", 3},   {"chat", "CHAT", 0},
      {"chat", "Chat", 0},   {"chat", "cHat", 1}, {"chat", "chats", 0},  // lengths differ: not compared
  };
  for (const auto& c : cas) {
    int erreurs = -1;
    std::uint8_t code = 0;
    chaineling::EvalueErreurCasse(ChaineN(c.reference), ChaineN(c.tape), erreurs, code);
    EXPECT_EQ(erreurs, c.erreurs) << c.tape;
  }
  for (const char* oui : {"ONUest", "estONU", "PAris"})
    EXPECT_TRUE(chaineling::UnionMotToutMajAvecMotToutMin(ChaineN(oui))) << oui;
  for (const char* non : {"Paris", "ONU", "paris", "ONU-est", "AbCd"})
    EXPECT_FALSE(chaineling::UnionMotToutMajAvecMotToutMin(ChaineN(non))) << non;

  bool intact = false;
  EXPECT_EQ(chaineling::DistanceEdition(ChaineN("bonjour"), ChaineN("Bonjpur"), &intact), 1);
  EXPECT_TRUE(intact);
  EXPECT_EQ(chaineling::DistanceEdition(ChaineN("bonjour"), ChaineN("Monjour"), &intact), 1);
  EXPECT_FALSE(intact);
  EXPECT_TRUE(chaineling::EgalMalgrayLettreDouble(ChaineN("Paris"), ChaineN("Parris"), 0));
  EXPECT_TRUE(chaineling::SlmtRemplacayC1ParC2(ChaineN("fete"), ChaineN("fête"), u'e', u'ê'));
  EXPECT_FALSE(chaineling::SlmtRemplacayC1ParC2(ChaineN("fête"), ChaineN("fête"), u'e', u'ê'));
  EXPECT_FALSE(chaineling::SlmtRemplacayC1ParC2(ChaineN("fate"), ChaineN("fête"), u'e', u'ê'));
}

// Doubled letters fold away, other doubled signs stay; a long pair compared
// first must leave nothing behind for the shorter pairs after it.
TEST(DifferencesChaines, LettresDoublesRepliees) {
  EXPECT_EQ(chaineling::SupprimeLettreDouble(ChaineN("abbbeillle--xx")), ChaineN("abeile--x"));
  EXPECT_EQ(chaineling::SupprimeLettreDouble(ChaineN("")), ChaineN(""));
  for (const char* t : {"abbbeillle--xx", "", "a", "éé", "ll’", "--"})
    EXPECT_EQ(chaineling::LongueurSansLettreDouble(ChaineN(t)), chaineling::SupprimeLettreDouble(ChaineN(t)).Longueur())
        << t;
  struct Cas {
    const char* a;
    const char* b;
    int option;
    bool egales;
  };
  const Cas cas[] = {
      {"appartemment", "apartement", 0, true},
      {"ab", "abb", 0, true},
      {"ab", "abc", 0, false},
      {"a--b", "a-b", 0, false},
      {"Paris", "parris", 4, true},
      {"Paris", "parris", 0, false},
      {"", "", 0, true},
      {"a", "", 0, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(chaineling::EgalMalgrayLettreDouble(ChaineN(c.a), ChaineN(c.b), c.option), c.egales)
        << c.a << " / " << c.b;
}

// An accent typed apart from its letter, at the start of a text: the run read
// stops at the first character that is neither a letter nor such an accent,
// or at the limit.
TEST(DifferencesChaines, AccentSansLettre) {
  struct Cas {
    std::u16string_view texte;
    std::size_t limite;
    bool trouve;
    int longueur;
    std::u16string_view candidat;
  };
  const Cas cas[] = {
      {u"e\u00B4cole est", 20, true, 6, u"école"}, {u"fore^t, dit-il", 20, true, 6, u"forêt"},
      {u"e\u00B4cole", 3, true, 3, u"éc"},          {u"ecole", 20, false, 0, u""},
      {u"\u00B4", 20, false, 0, u""},               {u"a\u00B4\u00B4e", 20, false, 0, u""},
  };
  for (const Cas& k : cas) {
    int longueur = -1;
    std::vector<kdt::ChaineN> candidats;
    const bool trouve = chaineling::TrouveAccentSansLettre(k.texte.data(), std::min(k.limite, k.texte.size()),
                                                           longueur, candidats);
    EXPECT_EQ(trouve, k.trouve) << kdt::ChaineN(k.texte.data(), k.texte.size()).PreteUTF8();
    EXPECT_EQ(longueur, k.longueur);
    if (k.trouve) {
      ASSERT_EQ(candidats.size(), 1u);
      EXPECT_EQ(candidats[0].U16(), k.candidat);
    }
  }
}
