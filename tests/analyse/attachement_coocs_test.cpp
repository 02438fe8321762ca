// The code evaluation of the co-occurrence lists: the bare-noun code 2612.
#include <gtest/gtest.h>

#include <iterator>

#include "analyse/arbres_test.h"
#include "constantes/groupes_categories.h"

namespace {

class CodesCooc : public essai::ArbresDeRegles, public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ConstruisMasquesGroupesCategories(); }
  bool Accepte(SArbre* tete, SArbre* d, int genre) {
    std::uint8_t arret = 0;
    return c_.AccepteDependantCooc(1, genre, 2612, d, tete, 0, &arret, false);
  }
};

TEST_F(CodesCooc, NomNu) {
  SArbre* avoir = Noeud("a", 151, 1, 1, {}, MotFixeAvoir);
  SArbre* etre = Noeud("est", 151, 1, 1, {}, MotFixeEtreV);
  SArbre* rendre = Noeud("rend", 151, 1, 1, {}, MotFixeRendre);
  struct Cas {
    SArbre* tete;
    SArbre* dependant;
    int genre;
    bool accepte;
  };
  const Cas cas[] = {
      {avoir, Noeud("faim", 45, 2), 1, true},                                // «avoir faim»
      {avoir, Noeud("personne", 45, 2, 0, {}, MotFixePersonneN), 1, false},  // read as the pronoun
      {rendre, Noeud("compte", 45, 2, 0, {}, MotFixeCompte), 1, false},      // «rendre compte» has its own
      {avoir, Noeud("groupe", 406, 2), 1, false},                            // a noun group is not bare
      {avoir, Noeud("2", 293, 2), 1, true},
      {avoir, Noeud("x", 301, 0), 0, true},
      {avoir, Noeud("x", 301, 2), 1, false},
      {etre, Noeud("partie", 45, 2, 0, {}, MotFixePartie), 2, true},
      {etre, Noeud("ami", 45, 2), 2, true},  // no attribute construction of its own
  };
  for (std::size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(Accepte(cas[i].tete, cas[i].dependant, cas[i].genre), cas[i].accepte) << "cas " << i;
}

}  // namespace
