// The member test of a complement detached after an adverb or a group
// (relation 135), on nodes over readings placed in a sentence.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements_detaches.h"
#include "fixture_noeuds_test.h"

namespace {

class MembresDetaches : public essai::FixtureNoeuds {
 protected:
  MembresDetaches() : FixtureNoeuds({"alors", ",", "demain", "matin"}) {}
};

// «alors» opening the sentence or after a comma is a member as it is; an
// adverb of trait 1344 or a right dependent 6 is none; a noun locution 404
// that is no fixed one stands at half weight; other members keep the weight.
TEST_F(MembresDetaches, SelonLaCategorie) {
  struct Cas {
    const char* nom;
    std::uint16_t categorieMot, categorieNoeud;
    int position;
    std::vector<std::uint16_t> traits;
    std::uint16_t fixe;
    bool admis;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"alors en tête", 35, 35, 0, {}, 289, true, 128},
      {"alors après virgule", 35, 35, 2, {}, 289, true, 128},
      {"adverbe de trait 1344", 35, 35, 2, {1344}, 0, false, 128},
      {"locution nominale", 45, 404, 2, {}, 0, true, 64},
      {"adverbe simple", 35, 35, 2, {}, 0, true, 128},
  };
  for (const Cas& k : cas) {
    SArbre* x =
        Noeud({.categorie = k.categorieMot, .position = k.position, .traits = k.traits, .fixe = k.fixe}, k.categorieNoeud);
    if (k.position == 2) Noeud({.categorie = 184, .position = 1}, 184);
    c_.ReinitialiseEtat();
    EXPECT_EQ(EstMembreComplement135Admis(&c_, x), k.admis) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

}  // namespace
