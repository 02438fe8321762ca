// A node takes the long form of its abbreviated head word as its new head.
#include <gtest/gtest.h>

#include <memory>

#include "analex/analex_test_commun.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "noeuds_test.h"

namespace {

TEST(FormeLongue, LeNoeudPrendLaFormeLongueDeSonMot) {
  // «M.» names a long form that has its own entry, 351. «Mlle» names «inconnue», which has none,
  // so its node must keep the abbreviation.
  DicoAnalexTest dico(AvecFormesDeBase({
      {"M.", 350, "", 45, {17}, {}, {{337, "monsieur"}}},
      {"monsieur", 351, "", 45, {17}},
      {"Mlle", 354, "", 45, {17}, {}, {{337, "inconnue"}}},
  }));
  Analex analex(&dico.contexte);
  analex.Reinitialise();
  ContexteAnalyse contexte(nullptr, nullptr);
  essai::Arbres arbres;
  const struct {
    const char* abreviation;
    int noMotAttendu;  // 0: the word stays
  } cas[] = {{"M.", 351}, {"Mlle", 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.abreviation);
    // The test owns the abbreviation and the node gets a raw pointer, so `m` stays valid for
    // comparison after the head changes.
    std::unique_ptr<Mot> m(
        analex.CreeMotSelonCritere(kdt::ChaineN(c.abreviation), 6, {{}, 0, 45}, 9, true, false));
    ASSERT_NE(m, nullptr);
    m->MetsPositions(2, 3);
    SArbre* n = arbres.Noeud(m.get());
    Mot* resultat = n->RemplaceParFormeLongue(&contexte);
    // Holds in both cases: the call returns the node's current head, replaced or not.
    EXPECT_EQ(resultat, n->mot);
    if (c.noMotAttendu == 0) {
      EXPECT_EQ(n->mot, m.get());
      continue;
    }
    ASSERT_NE(n->mot, m.get());
    EXPECT_EQ(n->mot->DonneNoMot(), c.noMotAttendu);
    // The long form takes over the start position set on the abbreviation.
    EXPECT_EQ(n->mot->DonneDebut(), 2);
  }
  essai::Arbres vide;
  // A node without a head word gives null.
  EXPECT_EQ(vide.Noeud(nullptr)->RemplaceParFormeLongue(&contexte), nullptr);
}

}  // namespace
