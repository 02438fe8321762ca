// The dependant veto on the chart of a real sentence: in «Le chat de Pierre
// dort.», the co-occurrence rule of the subject (relation 9) accepts «Pierre»
// as the subject of «dort», and the veto refuses it because a noun group
// follows «de»; the kept tree makes «chat» the subject.
#include <gtest/gtest.h>

#include <memory>

#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/sarbre.h"
#include "analyse/table_regles.h"
#include "commun/analyse_donnees_test.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

class VetosPhrasesReelles : public AnalyseDonneesTest {};

TEST_F(VetosPhrasesReelles, GroupeApresDeRefuseCommeSujet) {
  Analyseur analyseur(*contexte_);
  analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
    return new ResAnalyseFR(segment, ctrl, a);
  });
  CtrlCorr ctrl;
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("Le chat de Pierre dort."));
  auto segments = DecoupeEnSegments(*phrase);
  std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segments.front()));

  // The bare trees of «Pierre» (position 3) and «dort» (position 4) in the chart.
  auto feuille = [&](int position, std::uint16_t categorie) {
    return analyseur.TrouveArbreCommencantA(
        position,
        [categorie](SArbre* t) { return t->nbLiens == 0 && t->mot && t->mot->EstCategorie(categorie); }, false);
  };
  SArbre* pierre = feuille(3, 68);
  SArbre* dort = feuille(4, 151);
  ASSERT_TRUE(pierre && dort);

  // Rule 71 (relation 9, the dependant on the left) takes the pair by its own test...
  const Regle* regle = &TableRegles[71];
  ASSERT_EQ(regle->relation, 9);
  ContexteAnalyse& c = analyseur.DonneContexte();
  c.poids = 128;
  EXPECT_TRUE(dort->EvalueRegle(&c, regle, pierre));
  // ...and the dependant veto refuses it (a noun group right after «de»),
  // while relations 2, 3, 25 and 197 stay open.
  EXPECT_TRUE(pierre->VetoAttachementDependant(dort, 9, true));
  EXPECT_TRUE(analyseur.VetoAttachementDependantDeLaPaire(dort, pierre, 9, true));
  for (std::uint16_t rel : {2, 3, 25, 197}) EXPECT_FALSE(pierre->VetoAttachementDependant(dort, rel, true)) << rel;

  // The kept analysis: «chat» is the subject, «Pierre» hangs from it.
  bool vu = false;
  for (AnalyseCandidate* k : analyseur.DonneCandidats()) {
    if (!k->garde || vu) continue;
    vu = true;
    SArbre* sujet = k->arbre->DonneDependant(295);
    ASSERT_TRUE(sujet && sujet->mot);
    EXPECT_EQ(sujet->mot->DonneDebut(), 1);
  }
  EXPECT_TRUE(vu);
  analyseur.TermineSegment();
}

}  // namespace
