// The heading groups of combination branches and the tests on combination trees.
#include "cooc/arbres_combi_fr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "constantes/table_mots_fixes.h"
#include "cooc/ctrl_combi_fr.h"

namespace {

// A controller whose only data are the linking words «comme» (1) and «avec» (2).
std::unique_ptr<CtrlCombiPub> Ctrl() {
  const auto chemin = std::filesystem::temp_directory_path() /
                      ("arbres-combi-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".vcb");
  std::ofstream(chemin) << "VERBULE-COMBINAISONS\t1\nL\t1\tcomme\nL\t2\tavec\nC\t1\t45\t2\t51\t150\t0\t1\n";
  std::unique_ptr<CtrlCombiPub> c(CtrlCombiPub::CreeInstance(new AssistantCombiFR(), kdt::UniChemin(chemin)));
  std::filesystem::remove(chemin);
  return c;
}

ArbreCombiFR Arbre(std::uint8_t classe, std::int32_t noMot = 7) {
  ArbreCombiFR a;
  a.classe = classe;
  a.noMot = noMot;
  return a;
}

}  // namespace

TEST(BrancheCombiFR, Groupes) {
  const auto ctrl = Ctrl();
  Combi combi;
  struct {
    std::uint8_t classeReference, relation, classeEnfant;
    bool tete, selectif;
    float score;
    std::uint32_t liaison;
    std::uint8_t determinant;
    std::uint16_t groupe;
  } cas[] = {
      {0, 16, 1, true, false, 100, 0, 0, 1},    // a noun and its epithet
      {0, 21, 1, true, false, 100, 0, 0, 2},    // referential epithet
      {0, 21, 1, true, true, 100, 0, 0, 1},     // the selective mode joins 2 and 3 into 1
      {0, 6, 2, false, false, 100, 0, 0, 9},    // the noun as direct object
      {2, 6, 0, true, false, 100, 0, 0, 30},    // the verb with its direct object
      {2, 6, 0, true, true, 100, 0, 0, 0},      // not shown in the selective mode
      {2, 1, 3, true, false, 100, 0, 0, 28},    // a verb and its adverb
      {2, 1, 3, true, true, 100, 0, 0, 0},      // an adverb without the traits, selective
      {2, 4, 0, true, true, 100, 1, 1, 28},     // «comme» with a determiner
      {2, 4, 0, true, true, 100, 2, 1, 0},      // «avec» with a determiner, selective
      {2, 4, 0, true, false, 100, 2, 0, 28},    // «avec» without a determiner
      {0, 14, 0, true, true, 1000, 0, 0, 0},    // below the threshold of coordination (1363)
      {0, 14, 0, true, false, 1000, 0, 0, 16},  // coordinated
      {4, 2, 0, false, false, 100, 0, 0, 46},   // a proper noun in apposition
      {4, 2, 0, true, false, 100, 0, 0, 0},
      {1, 9, 3, true, false, 100, 0, 0, 28},  // an adjective with an adverb: the adverbial group
  };
  for (const auto& k : cas) {
    combi.score = k.score;
    ArbreCombiFR reference = Arbre(k.classeReference), enfant = Arbre(k.classeEnfant, 8);
    reference.combi = &combi;
    enfant.noLiaison = k.liaison;
    enfant.determinant = k.determinant;
    const BrancheCombiFR b(k.relation, 1, &enfant);
    const GroupeCombi g = b.DonneGroupe(*ctrl, k.tete, reference, enfant, k.selectif);
    EXPECT_EQ(g.groupe, k.groupe) << int(k.classeReference) << " " << int(k.relation) << " " << k.selectif;
    EXPECT_EQ(g.classe, k.classeReference);
  }
  // A child without a word (a bare linking word), whatever the classes.
  ArbreCombiFR reference = Arbre(2), nu = Arbre(0, 0);
  const BrancheCombiFR b(6, 1, &nu);
  EXPECT_EQ(b.DonneGroupe(*ctrl, false, reference, nu, false).groupe, 48);
  EXPECT_EQ(b.DonneGroupe(*ctrl, true, reference, nu, true).groupe, 49);
}

TEST(BrancheCombiFR, LienDAnalyse) {
  const auto ctrl = Ctrl();
  ArbreCombiFR verbe = Arbre(2, 9);
  const BrancheCombiFR infcod(19, 1, &verbe);
  CombiAnalyse c(151, 151, 5, 9, 81, 0);
  EXPECT_TRUE(infcod.CorrespondA(c, *ctrl));  // a verb as direct object
  c.categB = 45;
  EXPECT_FALSE(infcod.CorrespondA(c, *ctrl));
  const BrancheCombiFR cod(6, 1, &verbe);
  EXPECT_TRUE(cod.CorrespondA(c, *ctrl));
  c.preposition = 1;
  EXPECT_FALSE(cod.CorrespondA(c, *ctrl));
  EXPECT_EQ(BrancheCombiFR(21, 1, nullptr).DonneRelationRegroupee(), 16);
  EXPECT_TRUE(BrancheCombiFR(8, 1, nullptr).EstRelationEquivalente(4));
  EXPECT_TRUE(BrancheCombiFR(17, 1, nullptr).EstCoordinationOuSujet());
}

TEST(ArbreCombiFR, TestsDesArbres) {
  ArbreCombiFR avoir = Arbre(2, DonneNoMotPourMotFixe(MotFixeAvoir));
  ArbreCombiFR nom = Arbre(0, 8), autre = Arbre(0, 9), lie = Arbre(1, 10);
  lie.attributs = 1ull << 29;
  BrancheCombiFR sujet(17, -1, &nom), objet(6, 1, &autre), attribut(3, 1, &lie), coord(14, -1, &autre);
  avoir.branches = {&sujet};
  EXPECT_FALSE(avoir.EstSujetDeVerbeSupport(17));  // a single branch
  avoir.branches = {&sujet, &objet};
  EXPECT_TRUE(avoir.EstSujetDeVerbeSupport(17));
  EXPECT_FALSE(avoir.EstSujetDeVerbeSupport(6));
  EXPECT_EQ(avoir.DonneEnfantLie(), nullptr);
  avoir.branches = {&sujet, &attribut, &objet};
  int i = -1;
  EXPECT_TRUE(avoir.TrouveIndiceEnfantLie(&i));
  EXPECT_EQ(i, 1);
  EXPECT_EQ(avoir.DonneEnfantLie(), &lie);
  EXPECT_TRUE(avoir.EstInfinitifAvecCOD(7));
  // The direct object competes with the subject.
  int compte = 0;
  avoir.CompteElementsConcurrents(objet, 2, &compte, false);
  EXPECT_EQ(compte, 1);
  nom.branches = {&coord};
  EXPECT_EQ(nom.DonneTeteCoordination(), &autre);
  EXPECT_TRUE(nom.AUnSeulNomDependant() == false);  // only a coordinated noun
  nom.branches = {&objet};
  EXPECT_TRUE(nom.AUnSeulNomDependant());
  ArbreCombiFR participe = Arbre(2);
  participe.attributs = 1ull << 5;
  EXPECT_TRUE(participe.EstParticipeAdjectival(16));
  EXPECT_FALSE(participe.EstParticipeAdjectival(6));
  EXPECT_FALSE(ArbreCombiATrait(participe, 1037));  // no word
}
