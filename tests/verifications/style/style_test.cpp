// The text pieces and the counters of the style pass: elision agreement,
// word counts, the overloaded-group thresholds.
#include <gtest/gtest.h>

#include <string>

#include "kdt/chaine.h"
#include "kdt/exceptions.h"
#include "verifications/style/style_interne.h"

namespace {

// AccordeElision rewrites its first argument in place, so the helper gives it a local ChaineN and
// returns that changed text as UTF-8, which the table can compare with plain literals.
std::string Elide(const char16_t* avant, const char16_t* apres, bool feminin) {
  kdt::ChaineN a(avant);
  AccordeElision(a, kdt::ChaineN(apres), feminin);
  return a.PreteUTF8();
}

TEST(StyleTextes, AccordeElision) {
  struct Cas {
    const char16_t* avant;
    const char16_t* apres;
    bool feminin;
    const char* attendu;
  };
  // The gender flag picks the article put back before a consonant: «l’» gives «le » for «bateau»
  // but «la » for «table». It must also match the article being elided, so «la » before «amie»
  // stays whole when the flag is masculine. In «me le » only the last word changes, and an empty
  // string on either side leaves the text as it was.
  const Cas cas[] = {
      {u"le", u"arbre", false, "l’"},
      {u"le ", u"arbre", false, "l’"},
      {u"l’", u"bateau", false, "le "},
      {u"la ", u"amie", true, "l’"},
      {u"l’", u"table", true, "la "},
      {u"la ", u"amie", false, "la "},
      {u"me le ", u"honorer", false, "me l’"},
      {u"se ", u"partir", false, "se "},
      {u"", u"arbre", false, ""},
      {u"je ", u"", false, "je "},
  };
  for (const Cas& c : cas) EXPECT_EQ(Elide(c.avant, c.apres, c.feminin), c.attendu) << c.attendu;
}

TEST(StyleTextes, CompteNbMots) {
  EXPECT_EQ(chaineling::CompteNbMots(kdt::ChaineN(u"Le chat, qui dort, est là.")), 6u);
  // An apostrophe or a hyphen inside a word does not split it, and digits count as a word, hence
  // four.
  EXPECT_EQ(chaineling::CompteNbMots(kdt::ChaineN(u"aujourd’hui peut-être 12 fois")), 4u);
  EXPECT_EQ(chaineling::CompteNbMots(kdt::ChaineN(u" , . ")), 0u);
  EXPECT_EQ(chaineling::CompteNbMots(kdt::ChaineN(u"")), 0u);
}

TEST(StyleGroupes, SeuilsDeSurcharge) {
  struct Cas {
    std::int32_t c[7];
    bool surcharge;
  };
  // The counters do not weigh the same: 3 in the third alone is accepted, while 2 there with 2 in
  // the first is too much. Ones add up as well: five spread out pass, six do not.
  const Cas cas[] = {
      {{3, 0, 0, 0, 0, 0, 0}, true},  {{0, 3, 0, 0, 0, 0, 0}, true},  {{2, 0, 2, 0, 0, 0, 0}, true},
      {{0, 0, 3, 0, 0, 0, 0}, false}, {{0, 0, 0, 0, 2, 0, 0}, true},  {{0, 0, 0, 2, 0, 1, 0}, true},
      {{0, 0, 0, 0, 0, 0, 2}, true},  {{1, 1, 1, 0, 1, 1, 0}, false}, {{1, 1, 1, 1, 1, 1, 0}, true},
      {{0, 0, 0, 0, 0, 0, 0}, false}, {{1, 0, 1, 1, 1, 0, 1}, false},
  };
  for (const Cas& x : cas) {
    ExpansionGroupe e;
    for (unsigned i = 0; i < 7; ++i) e.Compteur(i) = x.c[i];
    EXPECT_EQ(EstGroupeSurcharge(e), x.surcharge) << x.c[0] << x.c[1] << x.c[2] << x.c[3] << x.c[4] << x.c[5] << x.c[6];
  }
}

TEST(StyleGroupes, CompteurHorsBornes) {
  ExpansionGroupe e;
  EXPECT_THROW(e.Compteur(7), kdt::exceptions::IndexHorsBorne);
  EXPECT_NO_THROW(e.Compteur(6));
}

}  // namespace
