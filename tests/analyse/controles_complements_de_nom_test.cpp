// The complement checks of nouns, quantities and numbers, and the group set
// between signs, on nodes over readings placed in a sentence.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "arbres_test.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;

class ComplementsDeNom : public essai::FixtureNoeuds {
 protected:
  ComplementsDeNom() : FixtureNoeuds({"a", "b", "c", "d", "e", "f"}) {}
};

TEST_F(ComplementsDeNom, ComplementDeNomRefuse) {
  // «le livre de Paul» keeps its complement; a bare cardinal, a head with an
  // adverb 42, «un» alone after «de» do not.
  SArbre* de = Noeud({.categorie = 6, .position = 2}, 6);
  SArbre* paul = Noeud({.categorie = 45, .position = 3}, 406, {Gauche(de, 249)});
  EXPECT_FALSE(c_.EstComplementDeNomRefuse(Noeud({.categorie = 45, .position = 1}, 45), paul));
  EXPECT_TRUE(c_.EstComplementDeNomRefuse(Noeud({.categorie = 71, .position = 1}, 71), paul)) << "cardinal";
  SArbre* adverbe = Noeud({.categorie = 35, .position = 2}, 35);
  EXPECT_TRUE(c_.EstComplementDeNomRefuse(Noeud({.categorie = 45, .position = 1}, 45, {Droite(adverbe, 42)}), paul));
  SArbre* un = Noeud({.categorie = 69, .position = 3, .fixe = MotFixeUnNumCard}, 406, {Gauche(de, 249)});
  EXPECT_TRUE(c_.EstComplementDeNomRefuse(Noeud({.categorie = 45, .position = 1}, 45), un)) << "«un»";
}

TEST_F(ComplementsDeNom, SoldesDApresNoel) {
  // «soldes d'après Noël»: «de» right before «après», right before «Noël».
  SArbre* solde = Noeud({.categorie = 45, .position = 0, .fixe = MotFixeSolde}, 45);
  SArbre* de = Noeud({.categorie = 6, .position = 1}, 6);
  SArbre* apres = Noeud({.categorie = 4, .position = 2, .fixe = MotFixeApresPrep}, 4);
  SArbre* noel = Noeud({.categorie = 68, .position = 3, .fixe = MotFixeNoel}, 436, {Gauche(de, 252), Gauche(apres, 244)});
  EXPECT_TRUE(c_.EstComplementDeNomRefuse(solde, noel));
  SArbre* loin = Noeud({.categorie = 6, .position = 0}, 6);
  EXPECT_FALSE(c_.EstComplementDeNomRefuse(
      solde, Noeud({.categorie = 68, .position = 3, .fixe = MotFixeNoel}, 436, {Gauche(loin, 252), Gauche(apres, 244)})))
      << "«de» apart from «après»";
}

TEST_F(ComplementsDeNom, ComplementDeQuantite) {
  // Without an introducer a quantity takes an adverb 137 or 139, not a bare noun.
  SArbre* quantite = Noeud({.categorie = 69, .position = 0}, 582);
  EXPECT_TRUE(c_.VerifieComplementDeQuantite(quantite, Noeud({.categorie = 35, .position = 1}, 137), true));
  EXPECT_FALSE(c_.VerifieComplementDeQuantite(quantite, Noeud({.categorie = 45, .position = 1}, 510), true));
}

// «des fichiers en mode caractère et mode bloc»: a coordination of groups
// under one introducer is an introduced complement.
TEST(ComplementsDeQuantite, CoordinationIntroduite) {
  essai::PhraseDeRegles g({"fichiers", "en", "mode", "et", "mode"});
  SArbre* fichiers = g.Noeud(45, 0);
  SArbre* coordination = g.Attache(g.Attache(g.Noeud(45, 2), g.Noeud(157, 3), 3), g.Noeud(45, 4), 2, 510);
  SArbre* groupe = g.AttacheAGauche(coordination, g.Noeud(4, 1), 244, 436);
  ASSERT_TRUE(groupe->EstCoordination());
  g.Prepare(0);
  EXPECT_TRUE(g.contexte.VerifieComplementDeQuantite(fichiers, groupe, false));
  EXPECT_FALSE(g.contexte.VerifieComplementDeQuantite(fichiers, coordination, false)) << "sans introducteur";
}

TEST_F(ComplementsDeNom, Complement49) {
  // The complement of a number: an ordinal keeps 75 %; a pronoun, a measure
  // noun (trait 1336) or a number after a noun of information 1711 refuse.
  struct Cas {
    const char* nom;
    std::uint16_t tete, complement;
    std::vector<std::uint16_t> traits;
    bool refuse;
    int poids;
  };
  const Cas cas[] = {
      {"nom", 69, 45, {}, false, 128},
      {"ordinal", 75, 45, {}, false, 96},
      {"pronom 129", 69, 129, {}, true, 128},
      {"trait 1336", 69, 45, {1336}, true, 128},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* n = Noeud({.categorie = k.tete, .position = 1}, 582);
    SArbre* c = Noeud({.categorie = k.complement, .position = 2, .traits = k.traits}, 390);
    EXPECT_EQ(c_.RefuseComplement49(n, c), k.refuse) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
  Noeud({.categorie = 45, .position = 3, .infos = {1711}}, 45);
  EXPECT_TRUE(c_.RefuseComplement49(Noeud({.categorie = 69, .position = 4}, 582), Noeud({.categorie = 45, .position = 5}, 390)))
      << "après un nom 1711";
}

// «un livre pour enfants»: an introduced noun complement is weighed by its
// introducer's trait 421 (its value v taken as v·100/128 %, then back to a
// byte: 108 gives 107), else 85 %; paired marks take 85 %, a head already
// completed by a dependant 225 75 %; a value below full leaves the weight
// for a group set between commas, or after «après» under the flag with a
// head of information 1862.
TEST_F(ComplementsDeNom, ComplementIntroduit) {
  ValeurTrait::Entree pourcent;
  pourcent.typeCle = ValeurTrait::Entree::kEntier;
  pourcent.entier = 85;  // 85 % is the byte 108
  const ValeurTrait valeur108 = ValeurTrait::Liste({pourcent});
  struct Cas {
    const char* nom;
    bool trait421, valeur, marques, dependant225, entreVirgules, apres, option;
    int poids;
  };
  const Cas cas[] = {
      {"without trait 421", false, false, false, false, false, false, false, 108},
      {"without trait 421, paired marks", false, false, true, false, false, false, false, 91},
      {"without trait 421, head with a dependant 225", false, false, false, true, false, false, false, 81},
      {"trait 421 full, not a circumstance", true, false, false, false, false, false, false, 128},
      {"trait 421 at 108", true, true, false, false, false, false, false, 107},
      {"trait 421 at 108, paired marks", true, true, true, false, false, false, false, 90},
      {"trait 421 at 108, the group between commas", true, true, false, false, true, false, false, 128},
      {"trait 421 at 108, «après» after a head 1862", true, true, false, false, false, true, true, 128},
      {"trait 421 at 108, «après» without the flag", true, true, false, false, false, true, false, 107},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    essai::Lectures l({k.entreVirgules ? "," : "un", "livre", "pour", "enfants", k.entreVirgules ? "," : "sages"});
    ContexteAnalyse c{nullptr, nullptr};
    c.ReinitialiseEtat();
    auto noeud = [&l](const essai::Lu& lu, std::uint16_t categorie, std::initializer_list<essai::Lien> liens = {}) {
      SArbre* n = l.Noeud(l.Ajoute(lu), liens);
      n->MetsCategorie(categorie);
      return n;
    };
    noeud({.categorie = static_cast<std::uint16_t>(k.entreVirgules ? 184 : 53), .position = 0}, 53);
    SArbre* nom = nullptr;
    if (k.dependant225) {
      SArbre* d = noeud({.categorie = 51, .position = 4}, 51);
      nom = noeud({.categorie = 45, .position = 1, .infos = {1862}}, 45, {Droite(d, 225)});
    } else {
      nom = noeud({.categorie = 45, .position = 1, .infos = {1862}}, 45);
    }
    essai::Lu prep{.categorie = 4, .position = 2, .fixe = static_cast<NoMotFixe>(k.apres ? MotFixeApresPrep : 0)};
    if (k.trait421 && k.valeur)
      prep.valeurs = {{421, valeur108}};
    else if (k.trait421)
      prep.traits = {421};
    SArbre* i = noeud(prep, 4);
    SArbre* complement = noeud({.categorie = 45, .position = 3}, 436, {Gauche(i, 244)});
    if (k.marques) complement->MetsTraitSyntaxique(21, true);
    if (k.entreVirgules)
      noeud({.categorie = 184, .position = 4}, 184);
    else if (!k.dependant225)
      noeud({.categorie = 51, .position = 4}, 51);
    c.PenaliseComplementIntroduit(complement, nom, i, k.option);
    EXPECT_EQ(c.poids, k.poids);
  }
}

class InsertionsEntreSignes : public essai::FixtureNoeuds {
 protected:
  InsertionsEntreSignes() : FixtureNoeuds({"(", "a", ",", "b", "2024", "ce"}) {}
};

TEST_F(InsertionsEntreSignes, SignesEtVirgules) {
  // An opening parenthesis does not take the closing group of a brace; a
  // comma does not take a 268 group; a year not «ce» in the case pattern 2.
  SArbre* parenthese = Noeud({.categorie = 179, .position = 0}, 179);
  EXPECT_TRUE(c_.RefuseInsertionEntreSignes(parenthese, Noeud({.categorie = 45, .position = 1}, 267)));
  EXPECT_FALSE(c_.RefuseInsertionEntreSignes(parenthese, Noeud({.categorie = 45, .position = 1}, 264)));
  SArbre* virgule = Noeud({.categorie = 184, .position = 2}, 184);
  EXPECT_TRUE(c_.RefuseInsertionEntreSignes(virgule, Noeud({.categorie = 45, .position = 3}, 268)));
  EXPECT_FALSE(c_.RefuseInsertionEntreSignes(virgule, Noeud({.categorie = 45, .position = 3}, 267)));
  SArbre* annee = Noeud({.categorie = 100, .position = 4}, 100);
  EXPECT_TRUE(c_.RefuseInsertionEntreSignes(annee, Noeud({.categorie = 53, .position = 5, .fixe = MotFixeCeDet, .casse = 2}, 53)));
  EXPECT_FALSE(c_.RefuseInsertionEntreSignes(annee, Noeud({.categorie = 53, .position = 5, .fixe = MotFixeCeDet, .casse = 1}, 53)));
}

}  // namespace
