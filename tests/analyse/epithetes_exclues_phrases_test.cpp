// The epithet exclusion on the readings of real sentences: the bare noun and
// adjective trees of the chart are put to the test, which answers whether the
// adjective may not be the noun's epithet and what weight is left.
#include <gtest/gtest.h>

#include <memory>

#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/sarbre.h"
#include "commun/analyse_donnees_test.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

class EpithetesExcluesPhrases : public AnalyseDonneesTest {};

TEST_F(EpithetesExcluesPhrases, ExclueOuGardee) {
  struct Cas {
    const char* phrase;
    int nom, adjectif;  // word positions
    bool exclue;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"Une voiture rouge passe.", 1, 2, false, 128},
      {"Un noir noir passe.", 1, 2, false, 76},
      {"Un pas cher suffit.", 1, 2, true, 128},
      {"Le pauvre vieux dort.", 1, 2, true, 128},
      {"Une question pendant depuis longtemps.", 1, 2, true, 128},
      {"Un procès pendant depuis longtemps.", 1, 2, false, 128},
  };
  for (const Cas& k : cas) {
    Analyseur analyseur(*contexte_);
    analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
      return new ResAnalyseFR(segment, ctrl, a);
    });
    CtrlCorr ctrl;
    auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(k.phrase));
    auto segments = DecoupeEnSegments(*phrase);
    std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segments.front()));
    auto feuille = [&](int position, std::uint16_t categorie) {
      return analyseur.TrouveArbreCommencantA(
          position,
          [categorie](SArbre* t) { return t->nbLiens == 0 && t->mot && t->mot->DonneCategorie() == categorie; }, false);
    };
    SArbre* nom = feuille(k.nom, 45);
    SArbre* adjectif = feuille(k.adjectif, 51);
    ASSERT_TRUE(nom && adjectif) << k.phrase;
    ContexteAnalyse& c = analyseur.DonneContexte();
    c.poids = 128;
    EXPECT_EQ(c.EstEpitheteExclue(nom, adjectif, false), k.exclue) << k.phrase;
    EXPECT_EQ(c.poids, k.poids) << k.phrase;
    analyseur.TermineSegment();
  }
}

}  // namespace
