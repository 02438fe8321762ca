// The code evaluation of the co-occurrence lists: the bare-noun code 2612 and
// the «par» group code 2527; the kind marks a co-occurrence attachment leaves.
#include <gtest/gtest.h>

#include <iterator>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/scoocs.h"
#include "constantes/groupes_categories.h"

namespace {

class CodesCooc : public essai::ArbresDeRegles, public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ConstruisMasquesGroupesCategories(); }
  bool Accepte(SArbre* tete, SArbre* d, int genre, std::uint16_t code = 2612) {
    std::uint8_t arret = 0;
    return c_.AccepteDependantCooc(1, genre, code, d, tete, 0, &arret, false);
  }
  // An infinitive or noun group of node category `categorie` after the
  // introducer `introducteur` (none when null).
  SArbre* Introduit(std::uint16_t categorie, SArbre* introducteur) {
    Mot* m = Lecture("lire", 151, 2, 16);
    SArbre* n = introducteur ? arbres_.Noeud(m, {essai::Gauche(introducteur, 244)}) : arbres_.Noeud(m);
    n->MetsCategorie(categorie);
    return n;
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
      {rendre, Noeud("compte", 45, 3, 0, {}, MotFixeCompte), 1, true},       // «ne rend pas compte»: none
      {avoir, Noeud("groupe", 406, 2), 1, false},                            // a noun group is not bare
      {avoir, Noeud("2", 293, 2), 1, true},
      {avoir, Noeud("x", 301, 0), 0, true},
      {avoir, Noeud("x", 301, 2), 1, false},
      {etre, Noeud("partie", 45, 2, 0, {}, MotFixePartie), 2, true},
      {etre, Noeud("ami", 45, 2), 2, true},  // no attribute construction of its own
      // A noun French does not take bare (trait 4992): «J'ai mère», «Il était voiture».
      {avoir, Noeud("mère", 45, 2, 0, {4992}), 1, false},
      {etre, Noeud("voiture", 45, 2, 0, {4992}), 2, false},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(Accepte(cas[i].tete, cas[i].dependant, cas[i].genre), cas[i].accepte) << "cas " << i;
}

// «il commence par lire»: an infinitive or noun group introduced by «par».
TEST_F(CodesCooc, GroupeIntroduitParPar) {
  SArbre* commencer = Noeud("commence", 151, 0, 1);
  auto par = [&] { return Noeud("par", 4, 1, 0, {}, MotFixeParPrep); };
  EXPECT_TRUE(Accepte(commencer, Introduit(435, par()), 6, 2527));
  EXPECT_TRUE(Accepte(commencer, Introduit(433, par()), 6, 2527));
  EXPECT_FALSE(Accepte(commencer, Introduit(435, Noeud("pour", 4, 1, 0, {}, MotFixePourPrep)), 6, 2527));
  EXPECT_FALSE(Accepte(commencer, Introduit(435, nullptr), 6, 2527));
  EXPECT_FALSE(Accepte(commencer, Introduit(436, par()), 6, 2527));
}

TEST(MarquesGenresCooc, SeuilEtGenresRegroupes) {
  // A co-occurrence attachment marks its kind from weight 96 (not 95); kinds
  // 6, 12 and 13 share bit 6; a fixed-structure attachment marks the second
  // word too.
  struct Cas {
    unsigned genre;
    std::uint8_t poids;
    bool fige;
    std::uint16_t marque, marqueFige;
  };
  const Cas cas[] = {
      {2, 96, false, 0x4, 0},    {2, 95, false, 0, 0},       {6, 96, false, 0x40, 0},
      {12, 128, false, 0x40, 0}, {13, 100, true, 0x40, 0x40}, {9, 128, true, 0x200, 0x200},
  };
  for (const Cas& k : cas) {
    ContexteAnalyse c(nullptr, nullptr);
    c.poids = k.poids;
    c.fige = k.fige;
    MarqueGenreCooc(&c, k.genre);
    EXPECT_EQ(c.marquesCoocs[0], k.marque) << k.genre << " " << int(k.poids);
    EXPECT_EQ(c.marquesCoocs[1], k.marqueFige) << k.genre;
  }
}

}  // namespace
