// Rule tests of comparatives, paired signs, closing words and reprises on
// hand-made trees: the result category each chooses and the weight it leaves.
#include <gtest/gtest.h>

#include "analyse/regles_tests.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"

namespace {

class MotsDeCloture : public essai::FixtureNoeuds {
 protected:
  MotsDeCloture() : FixtureNoeuds({"très", "peu", "ou"}) {}
};

// «non», «presque», and a word of trait 3591 before a closing «ou»; «peu»
// needs «très» before it (or, without an adverb 25, a dependent 20).
TEST_F(MotsDeCloture, CategorieSelonLeMot) {
  struct Cas {
    NoMotFixe tete;
    bool trait3591;
    int gauche;             // 0 none, 25 «très» as 25, 26 another adverb as 25, 20 a dependent 20
    std::uint16_t attendu;  // 0: refused
  };
  const Cas cas[] = {
      {MotFixeNonAdv, false, 0, 313},    {MotFixePresque, false, 0, 314}, {MotFixeBeaucoupAdv, true, 0, 693},
      {MotFixeBeaucoupAdv, false, 0, 0}, {MotFixePeuAdv, true, 25, 693},  {MotFixePeuAdv, true, 26, 0},
      {MotFixePeuAdv, true, 20, 693},    {MotFixePeuAdv, true, 0, 0},
  };
  for (const Cas& k : cas) {
    const essai::Lu lu = {.categorie = 35,
                          .position = 1,
                          .traits = k.trait3591 ? std::vector<std::uint16_t>{3591} : std::vector<std::uint16_t>{},
                          .fixe = k.tete};
    SArbre* tete = nullptr;
    if (k.gauche) {
      const NoMotFixe mot = k.gauche == 25 ? NoMotFixe(MotFixeTres) : NoMotFixe(0);
      SArbre* avant = Noeud({.categorie = 35, .position = 0, .fixe = mot}, 35);
      tete = Noeud(lu, 35, {essai::Gauche(avant, k.gauche == 20 ? 20 : 25)});
    } else {
      tete = Noeud(lu, 35);
    }
    SArbre* ou = Noeud({.categorie = 164, .position = 2}, 164);
    c_.ReinitialiseEtat();
    const bool admis = RegleCoordinationOuFinale(&c_, tete, ou);
    EXPECT_EQ(admis, k.attendu != 0) << k.tete << " " << k.gauche;
    if (admis) {
      EXPECT_EQ(c_.categorieResultat, k.attendu) << k.tete << " " << k.gauche;
    }
  }
}

class Comparatifs : public essai::FixtureNoeuds {
 protected:
  Comparatifs() : FixtureNoeuds({"plus", "que", "jamais", "partir"}) {}
};

// The comparative adverb: 36 or 37, or 35 with trait 992, never with 1047.
TEST_F(Comparatifs, AdverbeComparatif) {
  struct Cas {
    std::uint16_t categorie;
    std::vector<std::uint16_t> traits;
    bool attendu;
  };
  const Cas cas[] = {{36, {}, true}, {37, {}, true}, {35, {992}, true}, {35, {}, false}, {36, {1047}, false}};
  for (const Cas& k : cas) {
    SArbre* adverbe = Noeud({.categorie = k.categorie, .position = 0, .traits = k.traits}, k.categorie);
    SArbre* que = Noeud({.categorie = 468, .position = 1}, 468);
    c_.ReinitialiseEtat();
    EXPECT_EQ(RegleCorrelativeComparative(&c_, que, adverbe), k.attendu) << k.categorie;
    EXPECT_TRUE(c_.traitsABloquer.Bit(17) && c_.traitsABloquer.Bit(18));
  }
}

// «plus … jamais»: refused when a dependent 103 stands between «plus» and
// «jamais» and the head has no dependent 203.
TEST_F(Comparatifs, PlusJamais) {
  for (bool avec203 : {false, true}) {
    SArbre* plus = Noeud({.categorie = 36, .position = 0, .fixe = MotFixePlusAdvCompar}, 36);
    SArbre* d103 = Noeud({.categorie = 35, .position = 1}, 35);
    SArbre* jamais = Noeud({.categorie = 21, .position = 2, .fixe = MotFixeJamais}, 21);
    SArbre* d203 = Noeud({.categorie = 20, .position = 3}, 20);
    SArbre* tete =
        avec203 ? Noeud({.categorie = 151, .position = 3}, 468,
                        {essai::Gauche(d103, 103), essai::Gauche(jamais, 26), essai::Gauche(d203, 203)})
                : Noeud({.categorie = 151, .position = 3}, 468, {essai::Gauche(d103, 103), essai::Gauche(jamais, 26)});
    c_.ReinitialiseEtat();
    EXPECT_EQ(RegleCorrelativeComparative(&c_, tete, plus), avec203);
  }
}

class SignesApparies : public essai::FixtureNoeuds {
 protected:
  SignesApparies() : FixtureNoeuds({"(", "[", ")", "ici"}) {}
};

// A closing sign takes the opening sign of its own kind, neither with
// dependents: the result category names the kind of sign.
TEST_F(SignesApparies, PaireDeMemeSorte) {
  SArbre* parenthese = Noeud({.categorie = 179, .position = 0}, 179);
  SArbre* crochet = Noeud({.categorie = 177, .position = 1}, 177);
  SArbre* fermante = Noeud({.categorie = 179, .position = 2}, 179);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleSignesApparies(&c_, fermante, parenthese));
  EXPECT_EQ(c_.categorieResultat, 267);
  EXPECT_FALSE(RegleSignesApparies(&c_, fermante, crochet));
  // An opening sign never closes a pair.
  EXPECT_FALSE(RegleSignesApparies(&c_, parenthese, fermante));
  SArbre* ici = Noeud({.categorie = 35, .position = 3}, 35);
  SArbre* fermanteAvecDependant = Noeud({.categorie = 179, .position = 2}, 179, {essai::Droite(ici, 1)});
  EXPECT_FALSE(RegleSignesApparies(&c_, fermanteAvecDependant, parenthese));
}

class ParticuleTu : public essai::FixtureNoeuds {
 protected:
  ParticuleTu() : FixtureNoeuds({"a", "il", "tu", "mangé"}) {}
};

// After an auxiliary, «il» is the particle everywhere; «tu» only under the
// Québec/Canada region setting (none here).
TEST_F(ParticuleTu, IlPartoutTuSelonLaRegion) {
  Noeud({.categorie = 206, .position = 0}, 206);
  SArbre* participe = Noeud({.categorie = 205, .position = 3, .modes = 32}, 205);
  SArbre* il = Noeud({.categorie = 113, .position = 1, .fixe = MotFixeIl}, 113);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleTuParticuleInterrogative(&c_, participe, il));
  EXPECT_EQ(c_.poids, 128);
  SArbre* tu = Noeud({.categorie = 113, .position = 1, .fixe = MotFixeTu}, 113);
  EXPECT_FALSE(RegleTuParticuleInterrogative(&c_, participe, tu));
  // Not after an auxiliary.
  SArbre* tuApres = Noeud({.categorie = 113, .position = 2, .fixe = MotFixeIl}, 113);
  EXPECT_FALSE(RegleTuParticuleInterrogative(&c_, participe, tuApres));
}

class Apposition : public essai::FixtureNoeuds {
 protected:
  Apposition() : FixtureNoeuds({"lui", ",", "même", "ici"}) {}
};

// A singular head loses 25 % (15 % with trait 1421) before any other
// reduction; a plural head keeps its weight.
TEST_F(Apposition, TeteSinguliereOuPlurielle) {
  struct Cas {
    std::uint8_t nombre;
    std::vector<std::uint16_t> traits;
    std::uint8_t attendu;
  };
  const Cas cas[] = {{1, {}, 96}, {1, {1421}, 108}, {2, {}, 128}};
  for (const Cas& k : cas) {
    SArbre* tete = Noeud({.categorie = 45, .position = 0, .traits = k.traits, .nombre = k.nombre}, 510);
    SArbre* virgule = Noeud({.categorie = 43, .position = 1}, 43);
    SArbre* meme = Noeud({.categorie = 51, .position = 2}, 383, {essai::Gauche(virgule, 244)});
    c_.ReinitialiseEtat();
    ASSERT_TRUE(RegleAppositionRenforcee(&c_, tete, meme)) << int(k.nombre);
    EXPECT_EQ(c_.poids, k.attendu) << int(k.nombre);
  }
}

}  // namespace

namespace {

class AdverbeRestrictif : public essai::FixtureNoeuds {
 protected:
  AdverbeRestrictif() : FixtureNoeuds({"que", "les", "nôtres"}) {}
};

// A restrictive «que» (32) takes a group after it only at the sentence
// start: «… la même école que les nôtres» is a comparison.
TEST_F(AdverbeRestrictif, QueSeulementEnDebutDePhrase) {
  for (int position : {0, 1}) {
    SArbre* que = Noeud({.categorie = 32, .position = position}, 32);
    SArbre* groupe = Noeud({.categorie = 45, .position = 2}, 510);
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.EstModifiableParAdverbe(groupe, que, true), position == 0) << position;
  }
}

class AdverbeRestrictifTel : public essai::FixtureNoeuds {
 protected:
  AdverbeRestrictifTel() : FixtureNoeuds({"villes", "telles", "que", "Paris"}) {}
};

// «tel que» (498 on the pronoun «tel») restricts a group after it, but not
// right after a noun: «des villes telles que Paris» keeps «telles» for the
// noun's epithet.
TEST_F(AdverbeRestrictifTel, PasApresUnNom) {
  SArbre* tel = Noeud({.categorie = 131, .position = 1, .longueur = 2}, 498);
  SArbre* paris = Noeud({.categorie = 68, .position = 3}, 510);
  EXPECT_TRUE(RegleAdverbeDeDegreRestrictif(&c_, paris, tel));
  Noeud({.categorie = 45, .position = 0}, 45);
  EXPECT_FALSE(RegleAdverbeDeDegreRestrictif(&c_, paris, tel));
}

}  // namespace

namespace {

class SujetAdmis : public essai::FixtureNoeuds {
 protected:
  SujetAdmis() : FixtureNoeuds({"ils", "jouent"}) {}
};

// The subject of a verb with a group taken up before it: «nous», «vous», a
// third-person plural pronoun, a plural noun group; not a singular one, nor
// a proper noun, nor an infinitive.
TEST_F(SujetAdmis, SelonLeSujet) {
  struct Cas {
    const char* nom;
    std::uint16_t categorieMot, categorieNoeud;
    NoMotFixe fixe;
    std::uint8_t personnes, nombre, modes;
    bool admis;
  };
  const Cas cas[] = {
      {"nous", 113, 113, 1411, 1, 2, 0, true},      {"ils", 113, 113, 0, 4, 2, 0, true},
      {"il", 113, 113, 0, 4, 1, 0, false},          {"groupe pluriel", 45, 510, 0, 0, 2, 0, true},
      {"groupe singulier", 45, 510, 0, 0, 1, 0, false}, {"nom propre", 68, 68, 0, 0, 1, 0, false},
      {"infinitif", 151, 151, 0, 0, 0, 16, false},
  };
  for (const Cas& k : cas) {
    SArbre* n = Noeud({.categorie = k.categorieMot,
                       .position = 0,
                       .fixe = k.fixe,
                       .genre = 1,
                       .nombre = k.nombre,
                       .modes = k.modes,
                       .personnes = k.personnes},
                      k.categorieNoeud);
    EXPECT_EQ(c_.EstNoeudAdmisCommeDependant(n, nullptr), k.admis) << k.nom;
  }
}

}  // namespace
