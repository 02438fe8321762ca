// The veto tests of adverbs after their head: an adverb fills only a
// complement or a measure, but a comparative may be the object of a verb of
// trait 3527 («il fait mieux»).
#include <gtest/gtest.h>

#include "analyse/veto_cooc_test.h"

namespace {

class VetoAdverbes : public essai::FixtureVeto {};

TEST_F(VetoAdverbes, AdverbeEtComparatif) {
  struct Cas {
    const char* nom;
    TestVetoCooc test;
    bool avoir;
    bool trait3527;
    NoMotFixe adverbe;
    std::uint16_t genre;
    bool accepte;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"adverbe, complément", &VetoCoocAdverbe35, false, false, 0, 6, true, 128},
      {"adverbe, mesure", &VetoCoocAdverbe35, false, false, 0, 14, true, 128},
      {"adverbe, objet", &VetoCoocAdverbe35, false, false, 0, 1, false, 128},
      {"fait mieux, objet", &VetoCoocAdverbeComparatif, false, true, 380, 1, true, 102},
      {"a mieux, objet", &VetoCoocAdverbeComparatif, true, true, 380, 1, true, 89},
      {"fait mieux, attribut", &VetoCoocAdverbeComparatif, false, true, 380, 2, false, 128},
      {"voit mieux, objet", &VetoCoocAdverbeComparatif, false, false, 380, 1, false, 128},
      {"voit mieux, complément", &VetoCoocAdverbeComparatif, false, false, 380, 6, true, 128},
  };
  for (const Cas& k : cas) {
    const NoMotFixe verbe = k.avoir ? 1569 : 0;
    SArbre* h = k.trait3527 ? Noeud("fait", 151, 0, 1, {3527}, verbe) : Noeud("fait", 151, 0, 1, {}, verbe);
    SArbre* d = Noeud("mieux", k.test == &VetoCoocAdverbe35 ? 35 : 36, 1, 0, {}, k.adverbe);
    EXPECT_EQ(Essaie(k.test, h, d, k.genre), k.accepte) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

}  // namespace
