// Spellings of a text with its ligatures written out or formed, blanks cleaned.
#include <gtest/gtest.h>

#include <vector>

#include "kdt/chaine_malgray.h"
#include "kdt/chaine_variantes.h"

namespace {

using kdt::ChaineN;
using kdt::EnsembleTriay;

// Keeps the forms in the order they were returned, so a comparison with a vector checks that order
// as well as the spellings.
std::vector<std::string> Utf8(const kdt::ListeC<ChaineN>& formes) {
  std::vector<std::string> r;
  for (const ChaineN& f : formes) r.push_back(f.PreteUTF8());
  return r;
}

TEST(ChaineVariantes, LigatureContenueOuPossible) {
  struct Cas {
    const char* texte;
    bool ligaturay, exact, casse;
  };
  // The two modes part on «coEur»: «oE» is no pair in exact mode but is one once case is ignored.
  // «cœur» is not ligaturable, as its ligature is already formed and no written-out pair is left.
  for (const Cas& c : {Cas{"cœur", true, false, false}, Cas{"Æsope", true, false, false},
                       Cas{"coeur", false, true, true}, Cas{"OEUVRE", false, true, true}, Cas{"Oeuvre", false, true, true},
                       Cas{"cOEur", false, true, true}, Cas{"coEur", false, false, true}, Cas{"ex aequo", false, true, true},
                       Cas{"cour", false, false, false}, Cas{"", false, false, false}}) {
    EXPECT_EQ(kdt::EstLigaturay(ChaineN(c.texte)), c.ligaturay) << c.texte;
    EXPECT_EQ(kdt::EstLigaturable(ChaineN(c.texte), kdt::kMalgrayExact), c.exact) << c.texte;
    EXPECT_EQ(kdt::EstLigaturable(ChaineN(c.texte), kdt::kMalgrayCasse), c.casse) << c.texte;
  }
}

TEST(ChaineVariantes, FormesDeligatureesDesLigaturesDeLEnsemble) {
  // Both cases have to be listed: the set is matched by character, so u'œ' alone would not cover
  // «Œuvre».
  const EnsembleTriay<char16_t> oe{u'œ', u'Œ'};
  // Every non-empty choice, the first ligature as the lowest bit.
  EXPECT_EQ(Utf8(kdt::FormesDeligatureesPossibles(ChaineN("sœur et œuvre"), oe)),
            (std::vector<std::string>{"soeur et œuvre", "sœur et oeuvre", "soeur et oeuvre"}));
  // A capital ligature is written out as two capitals, hence «OEuvre» and not «Oeuvre».
  EXPECT_EQ(Utf8(kdt::FormesDeligatureesPossibles(ChaineN("Œuvre"), oe)), std::vector<std::string>{"OEuvre"});
  // A ligature outside the set stays; a text without any gives nothing.
  EXPECT_EQ(Utf8(kdt::FormesDeligatureesPossibles(ChaineN("cæcum ﬁn"), EnsembleTriay<char16_t>{u'\uFB01'})),
            std::vector<std::string>{"cæcum fin"});
  // With nothing to write out, the result is an empty list, not a list holding the unchanged text.
  EXPECT_TRUE(kdt::FormesDeligatureesPossibles(ChaineN("cœur"), EnsembleTriay<char16_t>{u'æ'}).empty());
  EXPECT_TRUE(kdt::FormesDeligatureesPossibles(ChaineN("cœur"), EnsembleTriay<char16_t>{}).empty());
  // Past eight ligatures, only the text with all of them written out.
  EXPECT_EQ(Utf8(kdt::FormesDeligatureesPossibles(ChaineN("œœœœœœœœœ"), oe)),
            std::vector<std::string>{"oeoeoeoeoeoeoeoeoe"});
  // Eight is the last count with every choice listed: 2^8 - 1 = 255 forms, the unchanged text
  // being left out.
  EXPECT_EQ(kdt::FormesDeligatureesPossibles(ChaineN("œœœœœœœœ"), oe).size(), 255u);
}

TEST(ChaineVariantes, FormesLigatureesDesPairesDeLEnsemble) {
  const EnsembleTriay<char16_t> toutes{u'œ', u'Œ', u'æ', u'Æ'};
  EXPECT_EQ(Utf8(kdt::FormesLigatureesPossibles(ChaineN("soeur"), toutes)), std::vector<std::string>{"sœur"});
  // «Oe» and «OE» both form the capital ligature; the case of the first letter decides.
  EXPECT_EQ(Utf8(kdt::FormesLigatureesPossibles(ChaineN("Oeuvre"), toutes)), std::vector<std::string>{"Œuvre"});
  EXPECT_EQ(Utf8(kdt::FormesLigatureesPossibles(ChaineN("OEDEME"), toutes)), std::vector<std::string>{"ŒDEME"});
  // Same order as when writing out: first pair alone (1), second alone (2), then both (3).
  EXPECT_EQ(Utf8(kdt::FormesLigatureesPossibles(ChaineN("caecum et oeil"), toutes)),
            (std::vector<std::string>{"cæcum et oeil", "caecum et œil", "cæcum et œil"}));
  // Only the ligatures of the set are formed; «oE» is no pair; pairs do not overlap.
  EXPECT_TRUE(kdt::FormesLigatureesPossibles(ChaineN("Oeuvre"), EnsembleTriay<char16_t>{u'œ'}).empty());
  EXPECT_TRUE(kdt::FormesLigatureesPossibles(ChaineN("coEur"), toutes).empty());
  // The first «oe» uses up the first «e», so the last one stays a plain letter and there is one
  // form only.
  EXPECT_EQ(Utf8(kdt::FormesLigatureesPossibles(ChaineN("oee"), toutes)), std::vector<std::string>{"œe"});
}

TEST(ChaineVariantes, BlancsNettoyesEtEnsembleTrie) {
  // Blanks go from inside the word as well as from its ends, and the no-break space, narrow
  // no-break space and tab count as blanks.
  EXPECT_EQ(kdt::NettoieBlancs(ChaineN(u" è\u00A0me\u202F\t")), ChaineN(u"ème"));
  EXPECT_EQ(kdt::NettoieBlancs(ChaineN("")), ChaineN(""));
  // Given out of order on purpose: iteration must be sorted whatever the order of insertion.
  EnsembleTriay<char16_t> e{u'c', u'a', u'b'};
  // Ajoute tells whether the set grew: false for a duplicate, true for a new value, which lands in
  // its sorted place (u'0' before u'a').
  EXPECT_FALSE(e.Ajoute(u'a'));
  EXPECT_TRUE(e.Ajoute(u'0'));
  EXPECT_EQ(std::u16string(e.begin(), e.end()), u"0abc");
  EXPECT_TRUE(e.Contient(u'b'));
  EXPECT_FALSE(e.Contient(u'd'));
}

}  // namespace
