// The shared checks of subjects, objects, attributes and complements of the
// veto tests.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_groupe632_avant.h"
#include "analyse/veto_cooc_outils.h"

namespace {

class VetoSujetsObjets : public ::testing::Test, protected essai::ArbresDeRegles {};

TEST_F(VetoSujetsObjets, ObjetDirectExcluParAttributDeLObjet) {
  SArbre* objet = Noeud("livre", 45, 2);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.ExclutObjetDirectCooc(Noeud("trouve", 151, 0, 1), objet));  // no attribute of the object
  EXPECT_EQ(c_.poids, 128);
  SArbre* attribut = Noeud("beau", 51, 1);
  SArbre* avoir = arbres_.Noeud(Lecture("a", 151, 0, 1, {}, 1569), {essai::Droite(attribut, 51)});
  EXPECT_TRUE(c_.ExclutObjetDirectCooc(avoir, objet));
  // Another verb: not excluded, but an attribute before the object costs half.
  SArbre* trouve = arbres_.Noeud(Lecture("trouve", 151, 0, 1), {essai::Droite(attribut, 51)});
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.ExclutObjetDirectCooc(trouve, objet));
  EXPECT_EQ(c_.poids, 64);
}

TEST_F(VetoSujetsObjets, ConvenirAvecEtre) {
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieConvenirAvecEtre(Noeud("plaît", 151, 0, 1)));
  EXPECT_EQ(c_.poids, 128);
  SArbre* est = Noeud("est", 206, 0, 1, {}, 1671);
  SArbre* convenu = arbres_.Noeud(Lecture("convenu", 205, 1, 0, {}, 1615), {essai::Gauche(est, 52)});
  EXPECT_TRUE(c_.VerifieConvenirAvecEtre(convenu));  // no subject, auxiliary not third singular
  EXPECT_EQ(c_.poids, 96);
}

TEST_F(VetoSujetsObjets, ComplementsPartages) {
  SArbre* h = Noeud("mange", 151, 0, 1);
  SArbre* d = Noeud("pomme", 45, 1);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.ExclutComplementCooc(h, d, 1));
  h->MetsCategorie(550);
  EXPECT_TRUE(c_.ExclutComplementCooc(h, d, 2));
  EXPECT_FALSE(c_.ExclutComplementCooc(h, d, 6));
  SArbre* etre = Noeud("est", 151, 0, 1, {}, 1671);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieEtreOuPassifCooc(etre, d, 2));  // no right dependent but relation 26
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(VetoSujetsObjets, PredicatsDeLecture) {
  // «pour», a comma, or adverbs in a row before one of them.
  EXPECT_TRUE(EstVirguleOuPourOuA(Lecture(",", 184, 0)));
  EXPECT_FALSE(EstVirguleOuPourOuA(Lecture("chat", 45, 0)));
  EXPECT_TRUE(EstCategorieRelativeOuSubordonnant(Lecture("que", 126, 0)));
  EXPECT_FALSE(EstCategorieRelativeOuSubordonnant(Lecture("le", 53, 0)));
}

// Readings of nouns and adjectives that the veto tests take as probable.
TEST_F(VetoSujetsObjets, AdjectifOuNomProbable) {
  struct Cas {
    std::uint16_t categorie;
    std::uint8_t pourcentage;
    bool attendu;
  };
  for (const Cas& cas : {Cas{51, 128, true}, Cas{45, 78, true}, Cas{45, 77, false}, Cas{35, 128, false}}) {
    Mot* m = Lecture("x", cas.categorie, 0);
    m->MetsPourcentage(cas.pourcentage);
    EXPECT_EQ(EstAdjectifOuNomProbable(m), cas.attendu) << cas.categorie << " " << int{cas.pourcentage};
  }
}

// The noun complement of a verb or participle needs a determiner.
TEST_F(VetoSujetsObjets, ComplementNominalDeVerbeSansDeterminant) {
  SArbre* mange = Noeud("mange", 151, 0, 1);
  SArbre* nu = Noeud("pommes", 45, 1);
  SArbre* determine = arbres_.Noeud(Lecture("pommes", 45, 2), {essai::Gauche(Noeud("les", 122, 1), 122)});
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.ExclutComplementDeParticipe(mange, nu));
  EXPECT_FALSE(c_.ExclutComplementDeParticipe(mange, determine));
  EXPECT_FALSE(c_.ExclutComplementDeParticipe(Noeud("table", 45, 0), nu));  // not a verbal head
  EXPECT_FALSE(c_.ExclutComplementDeParticipe(mange, Noeud("vite", 35, 1)));
}

TEST_F(VetoSujetsObjets, NomDeTempsDetermine) {
  SArbre* le = Noeud("le", 122, 0);
  EXPECT_TRUE(EstNomDeTempsDetermine(arbres_.Noeud(Lecture("soir", 45, 1, 0, {2514}), {essai::Gauche(le, 122)}),
                                     false, false));
  EXPECT_FALSE(EstNomDeTempsDetermine(Noeud("soir", 45, 1, 0, {2514}), false, false));  // no determiner
  EXPECT_FALSE(EstNomDeTempsDetermine(arbres_.Noeud(Lecture("chat", 45, 1), {essai::Gauche(le, 122)}), false, false));
}

// «la porte ferme»: the noun right before a word of two readings gives the other one.
TEST(VetoSujetAvant, NomAvantAutreLecture) {
  essai::PhraseDeRegles p({"la", "porte", "ferme"});
  SArbre* porte = p.Noeud(45, 1);
  SArbre* ferme = p.Feuille({.categorie = 151, .position = 2, .modes = 1});
  Mot* adjectif = p.lectures.Ajoute({.categorie = 51, .position = 2});
  Mot* r = nullptr;
  EXPECT_TRUE(porte->EstNomAvantAutreLecture(ferme, &r));
  EXPECT_EQ(r, adjectif);
  EXPECT_FALSE(p.Noeud(45, 0)->EstNomAvantAutreLecture(ferme, &r));  // not adjacent
  EXPECT_EQ(r, nullptr);
  EXPECT_FALSE(p.Noeud(51, 1)->EstNomAvantAutreLecture(ferme, &r));  // not a noun
}

// «la petite porte …»: the subject «la petite» could be an epithet of the
// noun reading of «porte»; each case breaks one of the conditions.
TEST(VetoSujetAvant, AdjectifAccordableAvecLeNomDeLaTete) {
  struct Cas {
    const char* nom;
    std::uint16_t categorieSujet;  // 51 the adjective itself, 45 a noun with an adjective reading
    std::uint8_t genreDeterminant, genreNom;
    bool positionAdjacente, epithete, lectureNom, attendu;
  };
  const Cas cas[] = {
      {"adjectif accordé", 51, 2, 2, true, false, true, true},
      {"lecture adjectif du nom", 45, 2, 2, true, false, true, true},
      {"le nom de la tête est masculin", 51, 2, 1, true, false, true, false},
      {"le déterminant est masculin", 51, 1, 2, true, false, true, false},
      {"pas juste avant la tête", 51, 2, 2, false, false, true, false},
      {"une épithète avant lui", 51, 2, 2, true, true, true, false},
      {"la tête n'a pas de lecture de nom", 51, 2, 2, true, false, false, false},
  };
  for (const Cas& k : cas) {
    essai::PhraseDeRegles p({"la", "si", "petite", "porte", "ferme"});
    const int position = k.positionAdjacente ? 2 : 1;
    SArbre* petite = p.Noeud(k.categorieSujet, position, {}, 0, 2, 1);
    if (k.categorieSujet != 51) p.lectures.Ajoute({.categorie = 51, .position = position, .genre = 2, .nombre = 1});
    SArbre* sujet = p.AttacheAGauche(petite, p.Noeud(53, 0, {}, 0, k.genreDeterminant, 1), 122, 285);
    if (k.epithete) sujet = p.AttacheAGauche(sujet, p.Noeud(51, 1, {}, 0, 2, 1), 151, 285);
    SArbre* porte = p.Feuille({.categorie = 151, .position = 3, .modes = 1, .personnes = 4});
    if (k.lectureNom) p.lectures.Ajoute({.categorie = 45, .position = 3, .genre = k.genreNom, .nombre = 1});
    ASSERT_TRUE(sujet) << k.nom;
    EXPECT_EQ(sujet->EstAdjectifAccordableAvec(porte), k.attendu) << k.nom;
  }
}

}  // namespace
