// The complement an adverb governs by its construction trait, the adverb
// that modifies «contre»/«pour», and the clause and group checks after an
// introducer or a conjunction, on nodes over readings placed in a sentence.
#include <gtest/gtest.h>

#include <vector>

#include "analyse/contexte_analyse.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_introducteurs.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

class ComplementsDAdverbe : public essai::FixtureNoeuds {
 protected:
  ComplementsDAdverbe() : FixtureNoeuds({"il", "part", "adverbe", "à", "son", "frère", "."}) {}

  // A construction trait at full value, or at `pourcent` % of it.
  static std::vector<std::pair<std::uint16_t, ValeurTrait>> Valeur(std::uint16_t trait, std::int64_t pourcent) {
    ValeurTrait::Entree e;
    e.typeCle = ValeurTrait::Entree::kEntier;
    e.entier = pourcent;
    return {{trait, pourcent == 100 ? ValeurTrait::Entier(1) : ValeurTrait::Liste({e})}};
  }

  // «frère» introduced at position 3 by a preposition of the given word.
  SArbre* Complement(std::uint16_t categorieNoeud, std::uint16_t categoriePrep, NoMotFixe prep, std::uint16_t relation) {
    SArbre* p = Noeud({.categorie = categoriePrep, .position = 3, .fixe = prep}, categoriePrep);
    return Noeud({.categorie = 45, .position = 5}, categorieNoeud, {Gauche(p, relation)});
  }
};

// The trait chosen by the complement's kind and introducer, its byte value
// as the weight (before 128), and the result category.
TEST_F(ComplementsDAdverbe, TraitDeConstructionEtPoids) {
  struct Cas {
    const char* nom;
    std::uint16_t trait;
    std::int64_t pourcent;
    NoMotFixe adverbe;
    std::uint16_t categorieComplement;  // of the complement's node
    std::uint16_t categoriePrep;
    NoMotFixe prep;
    std::uint16_t relation;
    bool accepte;
    int poids;                 // after, from 128
    std::uint16_t categorie;   // result category when accepted
  };
  const Cas cas[] = {
      {"«contrairement à son frère»", 2539, 100, 0, 390, 5, 0, 245, true, 128, 35},
      {"2539 at 50 %: halved", 2539, 50, 0, 390, 5, 0, 245, true, 64, 35},
      {"«à» group, adverb without 2539", 2537, 100, 0, 390, 5, 0, 245, false, 128, 0},
      {"«de» group, trait 2537", 2537, 100, 0, 406, 6, 0, 249, true, 128, 35},
      {"«de» group after «près» outside a 286 group", 2537, 100, MotFixePresAdv, 406, 6, 0, 249, false, 128, 0},
      {"«avec» group, trait 2543", 2543, 100, 0, 436, 4, MotFixeAvecPrep, 244, true, 128, 35},
      {"«pour» group, trait 2543 only", 2543, 100, 0, 436, 4, MotFixePourPrep, 244, false, 128, 0},
      {"«heureusement pour son frère»", 2565, 100, MotFixeHeureusement, 436, 4, MotFixePourPrep, 244, true, 128, 281},
      {"«contre» group: no trait governs it", 2565, 100, 0, 436, 4, MotFixeContre, 244, false, 128, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    c_.ReinitialiseEtat();
    c_.categorieResultat = 0;
    SArbre* adverbe = Noeud({.categorie = 35, .position = 2, .valeurs = Valeur(k.trait, k.pourcent), .fixe = k.adverbe}, 35);
    SArbre* complement = Complement(k.categorieComplement, k.categoriePrep, k.prep, k.relation);
    EXPECT_EQ(VerifieComplementDAdverbe(&c_, adverbe, complement, true), k.accepte);
    EXPECT_EQ(c_.poids, k.poids);
    if (k.accepte) {
      EXPECT_EQ(c_.categorieResultat, k.categorie);
    }
  }
  // Without the flag the weight and category stay.
  c_.ReinitialiseEtat();
  c_.categorieResultat = 0;
  SArbre* adverbe = Noeud({.categorie = 35, .position = 2, .valeurs = Valeur(2539, 50)}, 35);
  EXPECT_TRUE(VerifieComplementDAdverbe(&c_, adverbe, Complement(390, 5, 0, 245), false));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_EQ(c_.categorieResultat, 0);
}

// A 286 group answers through its right adverb 27, and only with a right 149;
// there «près» takes its «de» complement. Trait 1344 refuses any complement.
TEST_F(ComplementsDAdverbe, GroupeEtRefus) {
  SArbre* pres = Noeud({.categorie = 35, .position = 2, .valeurs = Valeur(2537, 100), .fixe = MotFixePresAdv}, 35);
  SArbre* autre = Noeud({.categorie = 35, .position = 2}, 35);
  SArbre* groupe = Noeud({.categorie = 35, .position = 1}, 286, {Droite(pres, 27), Droite(autre, 149)});
  EXPECT_TRUE(VerifieComplementDAdverbe(&c_, groupe, Complement(406, 6, 0, 249), true));
  SArbre* sans149 = Noeud({.categorie = 35, .position = 1}, 286, {Droite(pres, 27)});
  EXPECT_FALSE(VerifieComplementDAdverbe(&c_, sans149, Complement(406, 6, 0, 249), true));
  std::vector<std::pair<std::uint16_t, ValeurTrait>> traits = Valeur(2537, 100);
  SArbre* refuse = Noeud({.categorie = 35, .position = 2, .traits = {1344}, .valeurs = traits}, 35);
  EXPECT_FALSE(VerifieComplementDAdverbe(&c_, refuse, Complement(406, 6, 0, 249), true));
}

class PrepositionModifiee : public essai::FixtureNoeuds {
 protected:
  PrepositionModifiee() : FixtureNoeuds({"vote", "tout", "contre", "lui", "."}) {}
};

// «contre» or «pour» takes an isolated adverb of trait 1022, away from the
// sentence's ends; other prepositions do not («ici depuis deux jours»).
TEST_F(PrepositionModifiee, ContreOuPourSeulement) {
  struct Cas {
    const char* nom;
    NoMotFixe preposition;
    int position;  // of the adverb; the preposition follows it
    std::vector<std::uint16_t> traits;
    bool dependant;  // the adverb has a dependant of its own
    bool admise;
  };
  const Cas cas[] = {
      {"«tout contre»", MotFixeContre, 1, {1022}, false, true},
      {"«tout pour»", MotFixePourPrep, 1, {1022}, false, true},
      {"another preposition", MotFixeAvecPrep, 1, {1022}, false, false},
      {"adverb without 1022", MotFixeContre, 1, {}, false, false},
      {"adverb with a dependant", MotFixeContre, 1, {1022}, true, false},
      {"adverb starting the sentence", MotFixeContre, 0, {1022}, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    SArbre* p = Noeud({.categorie = 4, .position = k.position + 1, .fixe = k.preposition}, 4);
    SArbre* m = k.dependant ? Noeud({.categorie = 35, .position = k.position, .traits = k.traits}, 35,
                                    {Droite(Noeud({.categorie = 35, .position = 3}, 35), 25)})
                            : Noeud({.categorie = 35, .position = k.position, .traits = k.traits}, 35);
    EXPECT_EQ(c_.VerifiePrepositionModifieeIsolee(p, m), k.admise);
  }
}

class IntroducteursEtConjonctions : public essai::FixtureNoeuds {
 protected:
  IntroducteursEtConjonctions() : FixtureNoeuds({"quand", "viens", "avec", "son", "frère"}) {}
};

// A subordinating conjunction introduces no imperative; «car», a
// coordinating conjunction or a personal mood are admitted.
TEST_F(IntroducteursEtConjonctions, PropositionIntroduite) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;  // of the introducer
    NoMotFixe fixe;
    std::uint8_t modes;       // of the verb
    bool admise;
  };
  const Cas cas[] = {
      {"«quand» + imperative", 174, 0, 8, false},
      {"«si» + imperative", 171, 0, 8, false},
      {"«comme» + imperative", 154, 0, 8, false},
      {"«car» + imperative", 174, MotFixeCar, 8, true},
      {"«mais» + imperative", 167, 0, 8, true},
      {"«quand» + indicative", 174, 0, 1, true},
      {"«quand» + imperative or indicative", 174, 0, 9, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    SArbre* i = Noeud({.categorie = k.categorie, .position = 0, .fixe = k.fixe}, k.categorie);
    SArbre* v = Noeud({.categorie = 151, .position = 1, .modes = k.modes, .personnes = 2}, 151);
    EXPECT_EQ(VerifiePropositionIntroduite(&c_, v, i), k.admise);
  }
}

// After a conjunction a bare group 436 («et pour cause») may be its
// adverbial; a determined one («et avec son frère») is excluded.
TEST_F(IntroducteursEtConjonctions, Groupe436Exclu) {
  SArbre* avec = Noeud({.categorie = 4, .position = 2}, 4);
  SArbre* son = Noeud({.categorie = 53, .position = 3}, 53);
  EXPECT_TRUE(EstGroupe436Exclu(Noeud({.categorie = 45, .position = 4}, 436, {Gauche(avec, 244), Gauche(son, 122)})));
  EXPECT_FALSE(EstGroupe436Exclu(Noeud({.categorie = 45, .position = 4}, 436, {Gauche(avec, 244)})));
  EXPECT_FALSE(EstGroupe436Exclu(Noeud({.categorie = 45, .position = 4}, 406, {Gauche(son, 122)}))) << "not a 436";
}

}  // namespace
