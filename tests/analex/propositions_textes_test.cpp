// The text readers of the look-up proposals: an acronym typed with
// separators, letters repeated for emphasis, the two parts of a compound and
// of a word whose apostrophe was typed as another sign.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analex/propositions_graphies.h"
#include "analex/propositions_jonctions.h"

namespace {

using kdt::ChaineN;

std::string U8(const ChaineN& t) { return kdt::Utf16VersUtf8(t.U16()); }
std::u16string U16(const char* t) { return ChaineN(t).U16(); }

TEST(PropositionsTextes, SigleAvecSeparateurs) {
  struct Cas {
    const char* texte;
    char16_t separateur;
    const char* lu;
  };
  const Cas cas[] = {
      {"L.E.D. rouge", u'.', "L.E.D."},  // the last period is taken
      {"L.E.D rouge", u'.', "L.E.D"},    // the last letter before a blank
      {"L E D rouge", u'.', "L"},        // the period form reads one letter
      {"L E D rouge", u' ', "L E D "},   // the blank form: a word of more than one letter ends it
      {"tr.è.s", u'.', ""},              // «r» follows the first letter: nothing
      {"S.N.C.F", u'.', "S.N.C.F"},      // the last character of the text
      {"2.3.4", u'.', ""},
  };
  for (const Cas& c : cas) {
    const std::u16string t = U16(c.texte);
    EXPECT_EQ(U8(LitSigleAvecSeparateurs(t, t.size(), c.separateur)), c.lu) << c.texte;
  }
  const std::u16string t = U16("L.E.D. rouge");
  EXPECT_EQ(U8(LitSigleAvecSeparateurs(t, 3, u'.')), "L.E") << "read within the limit";
}

TEST(PropositionsTextes, LettresRepetees) {
  struct Cas {
    const char* texte;
    const char* reduit;
    std::vector<std::size_t> doubles;
    std::size_t longueur;
  };
  const Cas cas[] = {
      {"trèèès bien", "très", {}, 6},
      {"frrrères", "frrères", {2}, 8},  // a doubled consonant a second try removes
      {"bonnjour", "", {}, 8},          // an ordinary double only: nothing reduced
      {"salut", "", {}, 5},
      {"cooool", "col", {}, 6},
      {"boOol", "bol", {}, 5},  // letters alike but for case
      {"---", "", {}, 3},  // hyphens only
      {"aaa", "", {}, 3},  // one letter left
  };
  for (const Cas& c : cas) {
    const std::u16string t = U16(c.texte);
    std::size_t n = 0;
    std::vector<std::size_t> doubles;
    EXPECT_EQ(U8(ReduitLettresRepetees(t, t.size(), n, doubles)), c.reduit) << c.texte;
    if (*c.reduit) {
      EXPECT_EQ(doubles, c.doubles) << c.texte;
    }
    EXPECT_EQ(n, c.longueur) << c.texte;
  }
}

TEST(PropositionsTextes, DeuxPartiesDUnCompose) {
  struct Cas {
    const char* texte;
    bool blancs;
    bool trouve;
    const char* premier;
    const char* second;
    bool parBlanc;
  };
  const Cas cas[] = {
      {"grands-mère arrive", true, true, "grands", "mère", false},
      {"grands mères", true, true, "grands", "mères", true},
      {"grands mères", false, false, "", "", false},  // blanks not asked for
      {"porte\u2011monnaie.", false, true, "porte", "monnaie", false},
      {"grands--mère", true, false, "", "", false},
      {"-mère", true, false, "", "", false},
      {"grands-", true, false, "", "", false},
  };
  for (const Cas& c : cas) {
    const std::u16string t = U16(c.texte);
    ChaineN p1, p2;
    bool blanc = false;
    ASSERT_EQ(DonneDeuxPartiesMotCompose(p1, p2, t, t.size(), &blanc, c.blancs), c.trouve) << c.texte;
    if (!c.trouve) continue;
    EXPECT_EQ(U8(p1), c.premier) << c.texte;
    EXPECT_EQ(U8(p2), c.second) << c.texte;
    EXPECT_EQ(blanc, c.parBlanc) << c.texte;
    // The first letters given as known split alike, within a limit too.
    std::u16string_view v1, v2;
    const std::size_t lettres = U16(c.premier).size();
    ASSERT_TRUE(DonneDeuxPartiesMotCompose(v1, v2, t, t.size(), nullptr, c.blancs, lettres)) << c.texte;
    EXPECT_EQ(v1, U16(c.premier)) << c.texte;
    EXPECT_EQ(v2, U16(c.second)) << c.texte;
    EXPECT_FALSE(DonneDeuxPartiesMotCompose(v1, v2, t, lettres + 1, nullptr, c.blancs, lettres)) << c.texte;
  }
}

TEST(PropositionsTextes, ApostropheTapeeAutrement) {
  struct Cas {
    const char* texte;
    bool trouve;
    const char* premier;
    const char* second;
    std::size_t l1, l2;
  };
  const Cas cas[] = {
      {"aujourd\"hui.", true, "aujourd", "hui", 8, 3},
      {"l`homme", true, "l", "homme", 2, 5},
      {"l\u00B4homme", true, "l", "homme", 2, 5},
      {"l'homme", false, "", "", 0, 0},  // a true apostrophe is no slip
      {"mot \"chat\"", false, "", "", 0, 0},
      {"chat\" dort", false, "", "", 0, 0},
  };
  for (const Cas& c : cas) {
    const std::u16string t = U16(c.texte);
    ChaineN p1, p2;
    std::size_t l1 = 0, l2 = 0;
    ASSERT_EQ(DonneDeuxPartiesMotSeparesApostropheOuGuillemet(p1, p2, t, t.size(), l1, l2), c.trouve) << c.texte;
    if (!c.trouve) continue;
    EXPECT_EQ(U8(p1), c.premier) << c.texte;
    EXPECT_EQ(U8(p2), c.second) << c.texte;
    EXPECT_EQ(l1, c.l1) << c.texte;
    EXPECT_EQ(l2, c.l2) << c.texte;
  }
}

}  // namespace
