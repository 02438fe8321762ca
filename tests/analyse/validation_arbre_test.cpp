// The error-list validation on a tree: the accent and spacing mismatch of a
// word, and the verdict on a word's findings through the pre-tests and the
// decision lists over the tree's nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/validation_arbre.h"
#include "mots/fabrique_mots_test.h"
#include "noeuds_test.h"

namespace {

using essai::Droite;

TEST(ValidationArbre, ErreursDiacrDuMot) {
  struct Cas {
    const char* nom;
    const char* forme;  // the reading over the typed «eleve»
    bool marque;        // Mot::EstDrapeau3
    bool trait18;
    int blancs, sorte;  // blanks after the word and their kind (typed: 1 blank of kind 1)
    bool attendu;       // non-zero
    bool espacement;    // exactly 0x200000
  };
  const Cas cas[] = {
      {"unmarked word", "élève", false, false, 1, 1, false, false},
      {"trait 18", "élève", true, true, 1, 1, false, false},
      {"accents", "élève", true, false, 1, 1, true, false},
      {"same text and blanks", "eleve", true, false, 1, 1, false, false},
      {"other space kind", "eleve", true, false, 1, 0, true, true},
      {"other blank count", "eleve", true, false, 2, 1, true, true},
      {"three blanks: the kind only", "eleve", true, false, 3, 1, false, false},
      {"three blanks, other kind", "eleve", true, false, 3, 2, true, true},
  };
  for (const Cas& c : cas) {
    essai::Phrase p({"eleve", "dort"});
    Mot* w = p.Ajoute(c.forme, 45, 0, 1);
    w->MetsDrapeau3(c.marque);
    w->MetsTraitLexical18(c.trait18);
    w->MetsEspaceApres(c.blancs, c.sorte);
    essai::Arbres arbres;
    const std::uint32_t r = EvalueErreursDiacr(*arbres.Noeud(w), p.phrase.get());
    EXPECT_EQ(r != 0, c.attendu) << c.nom;
    EXPECT_EQ(r == 0x200000, c.espacement) << c.nom << " " << r;
  }
}

// A finding of level 2, class 1 and first class byte 1 (a sure error when
// its type is not validated).
ErreurAValider Erreur(std::uint16_t type) {
  ErreurAValider e;
  e.type = type;
  e.niveau = 2;
  e.classeTable = 1;
  e.classe = 1;
  return e;
}

// «dort bien»: the invariable «bien» (type 74) ends the sentence, so its
// decision list drops it (a short word with nothing after it), unless its
// relation makes the context sure.
TEST(ValidationArbre, PreTestDeLInvariableSelonLaRelation) {
  for (const auto& [relation, garde] : {std::pair{18, false}, std::pair{17, true}, std::pair{79, true}}) {
    essai::Phrase p({"dort", "bien"});
    Mot* dort = p.Ajoute("dort", 151, 0, 1);
    Mot* bien = p.Ajoute("bien", 35, 1, 2);
    essai::Arbres arbres;
    SArbre* racine = arbres.Noeud(dort, {Droite(arbres.Noeud(bien), static_cast<std::uint16_t>(relation))});
    ValidationArbre v(racine, p.phrase.get(), 128);
    EXPECT_EQ(v.GardeErreurs(bien, {Erreur(74)}), garde) << relation;
    EXPECT_TRUE(v.GardeErreurs(bien, {Erreur(74), Erreur(12)})) << "a sure error of another type keeps the list";
    EXPECT_TRUE(v.GardeErreurs(bien, {Erreur(12)})) << "no validated type";
    EXPECT_TRUE(v.GardeErreurs(dort, {})) << "empty list";
  }
}

// A participle whose trait 2681 has the value 2930 runs the list of type 67,
// which drops it with nothing before it; syntactic trait 2 with right
// dependants all of relation 238 keeps it.
TEST(ValidationArbre, PreTestDuParticipeAvecEn) {
  for (const bool trait2 : {false, true}) {
    essai::Lectures l({"mangé", "vite"});
    essai::Lu participe{.categorie = 208, .position = 0};
    participe.valeurs = {{2681, ValeurTrait::Entier(2930)}};
    Mot* mange = l.Ajoute(participe);
    SArbre* racine = l.Noeud(mange, {Droite(l.Noeud(l.Ajoute({.categorie = 35, .position = 1})), 238)});
    racine->MetsTraitSyntaxique(2, trait2);
    ValidationArbre v(racine, nullptr, 128);
    EXPECT_EQ(v.GardeErreurs(mange, {Erreur(67)}), trait2);
    EXPECT_FALSE(v.GardeErreurs(mange, {Erreur(61)})) << "the first pre-test is for type 67 only";
  }
}

TEST(ValidationArbre, MotHorsArbreEtStatistiques) {
  essai::Phrase p({"dort", "bien", "."});
  Mot* dort = p.Ajoute("dort", 151, 0, 1);
  Mot* bien = p.Ajoute("bien", 35, 1, 2);
  Mot* point = p.Ajoute(".", 180, 2, 3);
  Mot* ailleurs = p.Ajoute("bien", 35, 1, 2);
  essai::Arbres arbres;
  SArbre* racine = arbres.Noeud(dort, {Droite(arbres.Noeud(bien), 18), Droite(arbres.Noeud(point), 1)});
  racine->poids = 250;
  ValidationArbre v(racine, p.phrase.get(), 200);
  EXPECT_TRUE(v.GardeErreurs(ailleurs, {Erreur(74)})) << "a word without a node keeps its findings";
  const StatistiquesPhrase& s = v.Statistiques();
  EXPECT_EQ(s.NbPositions(), 3);
  EXPECT_EQ(s.NbNoeuds(), 2);
  EXPECT_EQ(s.NbRelation(1), 1);
  EXPECT_TRUE(s.FinPoint());
  EXPECT_EQ(s.PoidsAjuste(), (250 * 200 >> 7) & 0xFF) << "low 8 bits of the adjusted weight";
  ASSERT_NE(s.Positions()[1].precedent, nullptr);
  EXPECT_EQ(s.Positions()[1].relation, 18);
  EXPECT_EQ(s.Positions()[1].relationPrecedent, 0) << "the root's relation";
  EXPECT_EQ(s.Positions()[1].relationSuivant, 1);
}

}  // namespace
