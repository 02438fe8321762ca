// The texts of gender doublets on the parse of real sentences: the
// determiner pair, the noun group with its determiner, the pronoun after
// «s'», the word alone, and the position each suggestion starts at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analyse/analyseur.h"
#include "analyse/predicats_doublets_genre.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/sarbre.h"
#include "commun/analyse_donnees_test.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

// The first node (from the root) whose head word is typed `texte`.
SArbre* TrouveNoeud(SArbre* n, const char* texte) {
  if (!n) return nullptr;
  if (n->mot && n->mot->DonneTexte().PreteUTF8() == texte) return n;
  for (int i = 0; i < n->nbLiens; ++i)
    if (SArbre* t = TrouveNoeud(n->liens[i].dependant, texte)) return t;
  return nullptr;
}

class DoubletsGenre : public AnalyseDonneesTest {
 protected:
  // Parses the sentence and hands the node of `mot` in the first kept
  // analysis to `f`.
  template <typename F>
  void SurNoeud(const char* phrase, const char* mot, F f) {
    Analyseur analyseur(*contexte_);
    analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
      return new ResAnalyseFR(segment, ctrl, a);
    });
    CtrlCorr ctrl;
    auto p = PhraseImpl::Jetonise(kdt::ChaineN(phrase));
    auto segments = DecoupeEnSegments(*p);
    std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segments.front()));
    SArbre* n = nullptr;
    for (AnalyseCandidate* c : analyseur.DonneCandidats())
      if (c->garde && !n) n = TrouveNoeud(c->arbre, mot);
    ASSERT_NE(n, nullptr) << phrase << " / " << mot;
    f(n);
    analyseur.TermineSegment();
  }
  static std::string Texte(const kdt::ChaineN& t) { return t.PreteUTF8(); }
};

TEST_F(DoubletsGenre, DeterminantEtGroupeNominal) {
  SurNoeud("Le directeur arrive.", "directeur", [](SArbre* n) {
    SArbre* d = n->DonneDependantGauche(122);
    ASSERT_NE(d, nullptr);
    kdt::ChaineN t;
    std::uint32_t position = 99;
    DonneTexteDoubletDeterminant(&t, n, d, 1, 1, false, &position);
    EXPECT_EQ(Texte(t), "le ou la ");
    EXPECT_EQ(position, static_cast<std::uint32_t>(d->mot->DonneDebut()));
    DonneTexteDoubletGroupeNominal(&t, n, &position);
    EXPECT_EQ(Texte(t), "directeur ou la directrice");
    DonneTexteDoubletMot(&t, n);
    EXPECT_EQ(Texte(t), "directeur ou directrice");
  });
  // A noun of both genders after «un»: the determiner pair, then the noun.
  SurNoeud("Un élève arrive.", "élève", [](SArbre* n) {
    kdt::ChaineN t;
    std::uint32_t position = 99;
    DonneTexteDoubletGroupeNominal(&t, n, &position);
    EXPECT_EQ(Texte(t), "un ou une élève");
    EXPECT_EQ(position, 0u);
    DonneTexteDoubletMot(&t, n);
    EXPECT_EQ(Texte(t), "");
  });
}

// «il» after «s'»: the suggestion replaces «s'il» from the «s'».
TEST_F(DoubletsGenre, PronomApresSi) {
  const struct {
    const char *phrase, *mot, *texte;
  } cas[] = {{"Je ne sais pas s'il vient.", "il", "si lui ou elle"},
             {"Je ne sais pas s'ils viennent.", "ils", "si eux et elles"}};
  for (const auto& k : cas) {
    SurNoeud(k.phrase, k.mot, [&k](SArbre* n) {
      kdt::ChaineN t;
      std::uint32_t position = 99;
      DonneTexteDoubletPronom(&t, n, &position);
      EXPECT_EQ(Texte(t), k.texte) << k.phrase;
      EXPECT_LT(position, static_cast<std::uint32_t>(n->mot->DonneDebut())) << k.phrase;
    });
  }
}

}  // namespace
