// Passive «être»/«vivre», the subject and complement of a verb with its
// weights, two nodes of the same word under a relation, fixed combinations of
// a word and its modifier, introduced clauses, a statement taken up by a
// pronoun, the determination of a group, and the code comparison of argument
// entries.
#include <gtest/gtest.h>

#include <initializer_list>

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_verbes_sujets_debuts.h"
#include "analyse/propositions_introduites.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"
#include "mots/predicats_mots_fixes_codes.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

class PredicatsPassifsSujets : public essai::FixtureNoeuds {
 protected:
  PredicatsPassifsSujets() : FixtureNoeuds({"a", "b", "c", "d", "e", "f", "g"}) {}
};

// «être» or «vivre» in mode 2, tense 1, person 4, with only the allowed left
// dependants; the other node is checked only with the first option.
TEST_F(PredicatsPassifsSujets, EtreOuVivrePassif) {
  struct Cas {
    NoMotFixe verbe;
    std::uint8_t modes;
    std::uint16_t relation;
    bool verifieAutre, avecSujet;
    std::uint16_t categorieAutre;  // 0: no other node
    bool attendu;
  };
  for (const Cas& c : {Cas{MotFixeEtreV, 2, 104, false, false, 0, true},
                       Cas{MotFixeVivreV, 2, 104, false, false, 0, true},
                       Cas{MotFixeEtreV, 1, 104, false, false, 0, false},   // mode
                       Cas{MotFixeEtreV, 2, 295, false, false, 0, false},   // a subject not allowed
                       Cas{MotFixeEtreV, 2, 295, false, true, 0, true},     // allowed
                       Cas{MotFixeEtreV, 2, 81, false, true, 0, false},     // another relation
                       Cas{MotFixeEtreV, 2, 104, true, false, 0, false},    // the other node is required
                       Cas{MotFixeEtreV, 2, 104, true, false, 113, false},  // a personal pronoun
                       Cas{MotFixeEtreV, 2, 104, true, false, 122, false},
                       Cas{MotFixeEtreV, 2, 104, true, false, 45, true},
                       Cas{MotFixeAvoir, 2, 104, false, false, 0, false}}) {
    SArbre* g = Noeud({.categorie = 45, .position = 1}, 45);
    SArbre* v = Noeud({.categorie = 151, .position = 2, .fixe = c.verbe, .modes = c.modes, .temps = 1, .personnes = 4},
                      151, {Gauche(g, c.relation)});
    SArbre* autre = c.categorieAutre ? Noeud({.categorie = c.categorieAutre, .position = 4}, c.categorieAutre) : nullptr;
    EXPECT_EQ(v->EstEtreOuVivrePassif(autre, c.verifieAutre, c.avecSujet), c.attendu)
        << c.verbe << " " << int(c.modes) << " " << c.relation << " " << c.verifieAutre << c.avecSujet << " "
        << c.categorieAutre;
  }
}

// With a subject: accepted at once when it stands before the verb's end;
// after the verb, «si» refuses and the option weighs 102/128. Without one,
// only «jamais» (node category 326) right before the verb's word is accepted.
TEST_F(PredicatsPassifsSujets, SujetEtComplement) {
  SArbre* d = Noeud({.categorie = 45, .position = 6}, 45);
  SArbre* s = Noeud({.categorie = 45, .position = 1}, 45);
  SArbre* v = Noeud({.categorie = 151, .position = 2, .modes = 1}, 151, {Gauche(s, 295)});
  c_.poids = 128;
  EXPECT_TRUE(c_.EvalueSujetEtComplement(v, d, true));
  EXPECT_EQ(c_.poids, 128);

  auto verbeSujetApres = [this]() {
    SArbre* apres = Noeud({.categorie = 45, .position = 4}, 45);
    return Noeud({.categorie = 151, .position = 2, .modes = 1}, 151, {Droite(apres, 295)});
  };
  SArbre* si = Noeud({.categorie = 154, .position = 6, .fixe = MotFixeSiConj}, 154);
  EXPECT_FALSE(c_.EvalueSujetEtComplement(verbeSujetApres(), si, true));
  c_.poids = 128;
  EXPECT_TRUE(c_.EvalueSujetEtComplement(verbeSujetApres(), d, false));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_TRUE(c_.EvalueSujetEtComplement(verbeSujetApres(), d, true));
  EXPECT_EQ(c_.poids, 102);

  SArbre* seul = Noeud({.categorie = 151, .position = 3, .modes = 1}, 151);
  SArbre* jamaisAvant = Noeud({.categorie = 35, .position = 2, .fixe = 368}, 326);
  SArbre* jamaisLoin = Noeud({.categorie = 35, .position = 5, .fixe = 368}, 326);
  SArbre* autreAdverbe = Noeud({.categorie = 35, .position = 2}, 326);
  EXPECT_TRUE(c_.EvalueSujetEtComplement(seul, jamaisAvant, false));
  EXPECT_FALSE(c_.EvalueSujetEtComplement(seul, jamaisLoin, false));
  EXPECT_FALSE(c_.EvalueSujetEtComplement(seul, autreAdverbe, false));
  EXPECT_FALSE(c_.EvalueSujetEtComplement(seul, d, false));
}

// Two distinct nodes of one dictionary word; the relation 92 also stands for
// an expected 136, not the other way round.
TEST_F(PredicatsPassifsSujets, MemeMotEtRelation) {
  SArbre* a = Noeud({.categorie = 45, .position = 1, .fixe = MotFixeCela}, 45);
  SArbre* b = Noeud({.categorie = 45, .position = 4, .fixe = MotFixeCela}, 45);
  SArbre* autre = Noeud({.categorie = 45, .position = 5}, 45);
  EXPECT_TRUE(ArbreEstMemeMotEtRelation(a, b, 26, 26));
  EXPECT_TRUE(ArbreEstMemeMotEtRelation(a, b, 92, 136));
  EXPECT_FALSE(ArbreEstMemeMotEtRelation(a, b, 136, 92));
  EXPECT_FALSE(ArbreEstMemeMotEtRelation(a, b, 26, 27));
  EXPECT_FALSE(ArbreEstMemeMotEtRelation(a, a, 26, 26));
  EXPECT_FALSE(ArbreEstMemeMotEtRelation(a, autre, 26, 26));
  EXPECT_FALSE(ArbreEstMemeMotEtRelation(a, nullptr, 26, 26));
}

// A word and its modifier that make a set combination: «au plus» needs the
// word's trait 1001; «moins» needs a «quart» reading over the word's span;
// an adverb with trait 375 needs a comparative left dependant of category 36.
TEST_F(PredicatsPassifsSujets, CombinaisonFigeeAdmise) {
  SArbre* auPlus = Noeud({.categorie = 35, .position = 4, .fixe = 293}, 35);
  EXPECT_TRUE(Noeud({.categorie = 51, .position = 3, .traits = {1001}}, 51)->EstCombinaisonFigeeAdmise(auPlus));
  EXPECT_FALSE(Noeud({.categorie = 51, .position = 3}, 51)->EstCombinaisonFigeeAdmise(auPlus));

  SArbre* moins = Noeud({.categorie = 35, .position = 1, .fixe = 382}, 35);
  SArbre* nom = Noeud({.categorie = 45, .position = 2}, 45);
  EXPECT_FALSE(nom->EstCombinaisonFigeeAdmise(moins));
  l_.Ajoute({.categorie = 45, .position = 2, .fixe = 1232});
  EXPECT_TRUE(nom->EstCombinaisonFigeeAdmise(moins));

  SArbre* o = Noeud({.categorie = 35, .position = 5, .traits = {375}}, 35);
  SArbre* comparatif = Noeud({.categorie = 35, .position = 0, .traits = {1014}}, 36);
  SArbre* avec = Noeud({.categorie = 51, .position = 1}, 51, {Gauche(comparatif, 25)});
  EXPECT_TRUE(avec->EstCombinaisonFigeeAdmise(o));
  EXPECT_FALSE(Noeud({.categorie = 51, .position = 1}, 51)->EstCombinaisonFigeeAdmise(o));
  EXPECT_FALSE(avec->EstCombinaisonFigeeAdmise(nullptr));
}

// A clause introduced by «comme», «si» (with the link's trait 1232) or an
// introducer of trait 1063, under a parent link 230, or with a dependant 157
// (a short one); the unintroduced verbal clause is what the sentence-length
// highlight counts, and so is a clause with a right dependant 94.
TEST_F(PredicatsPassifsSujets, PropositionIntroduite) {
  auto proposition = [this](NoMotFixe introducteur, std::initializer_list<std::uint16_t> traits) {
    SArbre* i = Noeud({.categorie = 154, .position = 0, .traits = traits, .fixe = introducteur}, 154);
    return Noeud({.categorie = 151, .position = 2, .modes = 1}, 151, {Gauche(i, 102)});
  };
  Maman lien;
  SArbre* comme = proposition(MotFixeCommeConj463, {});
  SArbre* si = proposition(MotFixeSiConj, {});
  SArbre* trait = proposition(0, {1063});
  SArbre* autre = proposition(0, {});
  lien.noeud = autre;
  bool court = false;
  EXPECT_TRUE(EstPropositionIntroduite(lien, comme, &court));
  EXPECT_TRUE(EstPropositionIntroduite(lien, trait, &court));
  EXPECT_FALSE(EstPropositionIntroduite(lien, si, &court));
  EXPECT_FALSE(EstPropositionIntroduite(lien, autre, &court));
  Maman mere{.relation = 230};
  Maman fille{.mere = &mere, .noeud = autre};
  EXPECT_TRUE(EstPropositionIntroduite(fille, autre, &court));
  EXPECT_FALSE(court);
  SArbre* d157 = Noeud({.categorie = 35, .position = 1}, 35);
  SArbre* courte = Noeud({.categorie = 151, .position = 2, .modes = 1}, 151, {Gauche(d157, 157)});
  EXPECT_TRUE(EstPropositionIntroduite(lien, courte, &court));
  EXPECT_TRUE(court);

  std::uint8_t sortie = 0;
  EXPECT_TRUE(EstDependantGauche291OuDependantDroite225EtAutres3(&lien, autre, &sortie));
  EXPECT_FALSE(EstDependantGauche291OuDependantDroite225EtAutres3(&lien, comme, &sortie));
  SArbre* d94 = Noeud({.categorie = 45, .position = 4}, 45);
  SArbre* commeAvec94 = Noeud({.categorie = 151, .position = 3, .modes = 1}, 151,
                              {Gauche(Noeud({.categorie = 154, .position = 0, .fixe = MotFixeCommeConj463}, 154), 102),
                               Droite(d94, 94)});
  EXPECT_TRUE(EstDependantGauche291OuDependantDroite225EtAutres3(&lien, commeAvec94, &sortie));
  EXPECT_EQ(sortie, 0);
}

// An independent statement taken up by a pronoun: «cela» accepts as it is;
// a pronoun of category 109 accepts with the penalty flag, 96/128 for the
// number and again for the gender it shares not (the fixture's readings keep
// no saved agreement, so neither is shared); another word without the
// accepting flag refuses, and so does «se».
TEST_F(PredicatsPassifsSujets, RepriseEnonceIndependant) {
  SArbre* n = Noeud({.categorie = 45, .position = 4, .genre = 1, .nombre = 1, .personnes = 4}, 45);
  struct Cas {
    Lu d;
    std::uint16_t categorieNoeud;
    bool attendu;
    std::uint8_t poids;
  };
  for (const Cas& c : {Cas{{.categorie = 121, .position = 0, .fixe = MotFixeCela, .genre = 1, .nombre = 1, .personnes = 4}, 121, true, 128},
                       Cas{{.categorie = 109, .position = 0, .genre = 1, .nombre = 2, .personnes = 4}, 109, true, 72},
                       Cas{{.categorie = 45, .position = 0, .genre = 1, .nombre = 1, .personnes = 4}, 45, false, 128},
                       Cas{{.categorie = 108, .position = 0, .fixe = 454, .personnes = 4}, 108, false, 128}}) {
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueRepriseEnonceIndependant(Noeud(c.d, c.categorieNoeud), n, 81), c.attendu) << c.d.categorie;
    EXPECT_EQ(c_.poids, c.poids) << c.d.categorie << " " << int(c.d.nombre);
  }
}

// The determination a group must have for the «en … objet» construction:
// an indefinite of trait 1429 (not a singular «quelqu'un»), a bare numeral,
// «seul» after a determiner of trait 1064, «autre» unless its determiner
// is of traits 1066, 1072 or 1068; a plain determined noun is not one.
TEST_F(PredicatsPassifsSujets, DeterminationAdmise) {
  struct Cas {
    const char* nom;
    Lu noyau;
    std::uint16_t categorieNoeud, traitDeterminant;
    bool attendu;
  };
  for (const Cas& c : {
           Cas{"indéfini 1429", {.categorie = 131, .position = 1, .traits = {1429}}, 131, 0, true},
           Cas{"quelqu'un singulier",
               {.categorie = 131, .position = 1, .traits = {1429}, .fixe = MotFixeQuelquUn, .nombre = 1},
               131,
               0,
               false},
           Cas{"numéral", {.categorie = 71, .position = 1}, 71, 0, true},
           Cas{"seul après 1064", {.categorie = 45, .position = 1, .fixe = MotFixeSeulN}, 45, 1064, true},
           Cas{"seul après 1066", {.categorie = 45, .position = 1, .fixe = MotFixeSeulN}, 45, 1066, false},
           Cas{"autre après 1065", {.categorie = 45, .position = 1, .fixe = MotFixeAutreN}, 45, 1065, true},
           Cas{"autre après 1066", {.categorie = 45, .position = 1, .fixe = MotFixeAutreN}, 45, 1066, false},
           Cas{"nom déterminé", {.categorie = 45, .position = 1}, 510, 1066, false},
       }) {
    SArbre* n = Noeud(c.noyau, c.categorieNoeud);
    if (c.traitDeterminant)
      n = Noeud(c.noyau, c.categorieNoeud,
                {Gauche(Noeud({.categorie = 53, .position = 0, .traits = {c.traitDeterminant}}, 53), 122)});
    EXPECT_EQ(n->EstDeterminationAdmise(273), c.attendu) << c.nom;
  }
}

TEST(CodesCompatibles, ZeroOuEgaux) {
  EXPECT_TRUE(SontCodesCompatibles(0, 7));
  EXPECT_TRUE(SontCodesCompatibles(7, 0));
  EXPECT_TRUE(SontCodesCompatibles(0, 0));
  EXPECT_TRUE(SontCodesCompatibles(5, 5));
  EXPECT_FALSE(SontCodesCompatibles(5, 6));
}

}  // namespace
