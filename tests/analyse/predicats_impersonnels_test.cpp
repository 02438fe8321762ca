// Impersonal constructions on the parse of real sentences: the verb with its
// subject «il» (weather verbs, «il y a», «il faut») against a personal «il».
#include <gtest/gtest.h>

#include <memory>

#include "analyse/analyseur.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/sarbre.h"
#include "commun/analyse_donnees_test.h"
#include "verbule/phrase.h"

namespace {

class ImpersonnelTest : public AnalyseDonneesTest {
 protected:
  // Whether the verb of the kept analysis whose subject is the sentence's
  // first word forms an impersonal construction with it.
  bool Impersonnel(const char* texte) {
    Analyseur analyseur(*contexte_);
    analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
      return new ResAnalyseFR(segment, ctrl, a);
    });
    CtrlCorr ctrl;
    auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(texte));
    auto segments = DecoupeEnSegments(*phrase);
    std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segments.front()));
    bool reponse = false, trouve = false;
    for (AnalyseCandidate* c : analyseur.DonneCandidats()) {
      if (!c->garde || trouve) continue;
      SArbre* verbe = c->arbre;
      if (SArbre* s = verbe->DonneDependant(295); s && s->DonneDebut() == 0) {
        trouve = true;
        reponse = verbe->EstConstructionImpersonnelle(s);
        EXPECT_EQ(reponse, verbe->EstConstructionImpersonnelleDuSujet()) << texte;
      }
    }
    EXPECT_TRUE(trouve) << texte;
    analyseur.TermineSegment();
    return reponse;
  }
};

TEST_F(ImpersonnelTest, IlSansReferent) {
  const struct {
    const char* texte;
    bool impersonnel;
  } cas[] = {
      {"Il pleut.", true},       {"Il neige depuis hier.", true}, {"Il y a du vent.", true},
      {"Il faut partir.", true}, {"Il mange une pomme.", false},  {"Elle pleure.", false},
  };
  for (const auto& c : cas) EXPECT_EQ(Impersonnel(c.texte), c.impersonnel) << c.texte;
}

}  // namespace
