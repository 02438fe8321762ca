// The look-ups of a word combination in a tree: the head found down the
// dependants whose span holds it, then its direct dependant; without
// combination data every link check accepts, so the tests show which nodes
// are found.
#include <gtest/gtest.h>

#include "analyse/combinaisons_noeud.h"
#include "arbres_test.h"
#include "verbule/ctrl_combi.h"

namespace {

CombiAnalyse Combi(const SArbre* tete, const SArbre* dependant) {
  CombiAnalyse c;
  c.mot2 = static_cast<std::int32_t>(tete->mot->DonneNoMot());
  c.debut2 = static_cast<std::uint16_t>(tete->mot->DonneDebut());
  c.fin2 = static_cast<std::uint16_t>(tete->mot->DonneFin());
  c.mot1 = static_cast<std::int32_t>(dependant->mot->DonneNoMot());
  c.debut1 = static_cast<std::uint16_t>(dependant->mot->DonneDebut());
  c.fin1 = static_cast<std::uint16_t>(dependant->mot->DonneFin());
  return c;
}

TEST(CombinaisonsNoeud, TeteEtDependantDansLArbre) {
  essai::PhraseDeRegles p({"mange", "une", "pomme"});
  SArbre* verbe = p.Noeud(151, 0);
  SArbre* det = p.Noeud(53, 1);
  SArbre* pomme = p.Noeud(45, 2);
  SArbre* groupe = p.AttacheAGauche(pomme, det, 122, 45);
  ASSERT_TRUE(groupe);
  SArbre* arbre = p.Attache(verbe, groupe, 81, 151);
  ASSERT_TRUE(arbre);
  SArbre* trouve = nullptr;
  EXPECT_TRUE(TrouveCombinaison(arbre, &p.contexte, Combi(verbe, pomme), nullptr, &trouve));
  EXPECT_EQ(trouve, arbre);
  trouve = nullptr;
  EXPECT_TRUE(TrouveCombinaison(arbre, &p.contexte, Combi(pomme, det), nullptr, &trouve)) << "one level down";
  ASSERT_TRUE(trouve);
  EXPECT_EQ(trouve->mot, pomme->mot);
  // The determiner is no direct dependant of the verb; a word of another
  // number is not the combination's.
  EXPECT_FALSE(TrouveCombinaison(arbre, &p.contexte, Combi(verbe, det), nullptr, nullptr));
  CombiAnalyse autre = Combi(verbe, pomme);
  autre.mot1 += 1;
  EXPECT_FALSE(TrouveCombinaison(arbre, &p.contexte, autre, nullptr, nullptr));
  autre = Combi(verbe, pomme);
  autre.mot2 += 1;
  trouve = nullptr;
  EXPECT_FALSE(TrouveCombinaison(arbre, &p.contexte, autre, nullptr, &trouve));
  EXPECT_EQ(trouve, nullptr);
  // The dependant's word alone, without the link to its head, answers false.
  SArbre* porteur = nullptr;
  Maman seul;
  seul.noeud = pomme;
  EXPECT_FALSE(EstCombinaisonDuLien(pomme, &p.contexte, Combi(verbe, pomme), &seul, &porteur));
  EXPECT_EQ(porteur, pomme);
}

}  // namespace
