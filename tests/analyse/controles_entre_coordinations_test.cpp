// The checks of a group after «entre», of a head word that may be read as a
// preposition, of a noun complement with an introducer, and of the
// determiner shared by a coordination: refusals and weights on small trees.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_termes_comparaison.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;

class ControlesEntreCoordinations : public essai::FixtureNoeuds {
 protected:
  ControlesEntreCoordinations() : FixtureNoeuds({"a", "b", "c", "d", "e", "f"}) {}

  SArbre* Entre(int position) { return Noeud({.categorie = 4, .position = position, .fixe = MotFixeEntre}, 4); }
  SArbre* Determinant(int position, std::vector<std::uint16_t> traits, std::uint8_t genre, std::uint8_t nombre) {
    return Noeud({.categorie = 53, .position = position, .traits = traits, .genre = genre, .nombre = nombre}, 53);
  }
  SArbre* Nom(int position, std::uint8_t nombre, std::initializer_list<essai::Lien> liens = {},
              std::vector<std::uint16_t> traits = {}, NoMotFixe fixe = 0) {
    return Noeud({.categorie = 45, .position = position, .traits = traits, .fixe = fixe, .genre = 1, .nombre = nombre},
                 45, liens);
  }
};

TEST_F(ControlesEntreCoordinations, GroupeApresEntre) {
  // «entre amis» and «entre les murs»: plural, admitted as they are; «entre la maison» and
  // «entre maison» are refused.
  struct Cas {
    std::uint8_t nombreNom;
    int nombreDet;  // 0: no determiner
    bool admis;
  };
  for (const Cas& k : {Cas{2, 0, true}, Cas{2, 2, true}, Cas{1, 1, false}, Cas{1, 0, false}}) {
    c_.ReinitialiseEtat();
    SArbre* det = k.nombreDet ? Determinant(2, {1066}, 1, static_cast<std::uint8_t>(k.nombreDet)) : nullptr;
    SArbre* groupe = Nom(3, k.nombreNom);
    EXPECT_EQ(c_.VerifieEntreDevantGroupe(groupe, Entre(1), det), k.admis)
        << int(k.nombreNom) << " " << k.nombreDet;
    EXPECT_EQ(c_.poids, 128);
  }
  // Another preposition is not this check's business.
  SArbre* dans = Noeud({.categorie = 4, .position = 1}, 4);
  EXPECT_TRUE(c_.VerifieEntreDevantGroupe(Nom(3, 1), dans, nullptr));
  // The whole introduced-group check refuses «entre» + a singular noun too.
  SArbre* entre = Entre(1);
  EXPECT_FALSE(c_.VerifieGroupeIntroduitParPreposition(Nom(3, 1, {Gauche(entre, 244)}), entre));
}

TEST_F(ControlesEntreCoordinations, TeteLisibleCommePreposition) {
  // «suivant» (participle) with a preposition reading over the same span and an object 81 of group 632:
  // 3/32 of the weight, half of it when the link carries the marked flag.
  struct Cas {
    std::uint32_t drapeaux;
    int poids;
  };
  for (const Cas& k : {Cas{0, 12}, Cas{0x20, 64}}) {
    c_.ReinitialiseEtat();
    SArbre* objet = Noeud({.categorie = 45, .position = 3}, 510);
    SArbre* x = Noeud({.categorie = 208, .position = 2}, 208, {Droite(objet, 81, k.drapeaux)});
    l_.Ajoute({.categorie = 4, .position = 2});
    EXPECT_TRUE(PenaliseTeteAmbigue(&c_, x, Nom(0, 1)));
    EXPECT_EQ(c_.poids, k.poids) << k.drapeaux;
  }
  // Without the other reading nothing changes.
  c_.ReinitialiseEtat();
  SArbre* objet = Noeud({.categorie = 45, .position = 5}, 510);
  EXPECT_TRUE(PenaliseTeteAmbigue(&c_, Noeud({.categorie = 208, .position = 4}, 208, {Droite(objet, 81)}), Nom(0, 1)));
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(ControlesEntreCoordinations, ComplementDeNomIntroduit) {
  SArbre* de = Noeud({.categorie = 4, .position = 2}, 4);
  SArbre* complement = Nom(3, 1, {Gauche(de, 244)});
  EXPECT_FALSE(c_.RefuseComplementDeNomIntroduit(Nom(1, 1), complement));
  // «est» read as a noun, a head under a 317, and a complement introduced by «près» after a noun
  // without trait 4051 are refused; with the trait, «près» is admitted. «sans» needs no trait.
  EXPECT_TRUE(c_.RefuseComplementDeNomIntroduit(Nom(1, 1, {}, {}, MotFixeEstN), complement));
  SArbre* marque = Noeud({.categorie = 35, .position = 0}, 35);
  EXPECT_TRUE(c_.RefuseComplementDeNomIntroduit(Nom(1, 1, {Gauche(marque, 317)}), complement));
  SArbre* pres = Noeud({.categorie = 4, .position = 2, .fixe = MotFixePresPrep1467}, 4);
  SArbre* presComplement = Nom(3, 1, {Gauche(pres, 244)});
  EXPECT_TRUE(c_.RefuseComplementDeNomIntroduit(Nom(1, 1), presComplement));
  EXPECT_FALSE(c_.RefuseComplementDeNomIntroduit(Nom(1, 1, {}, {4051}), presComplement));
  SArbre* sans = Noeud({.categorie = 4, .position = 2, .fixe = MotFixeSansPrep}, 4);
  EXPECT_FALSE(c_.RefuseComplementDeNomIntroduit(Nom(1, 1), Nom(3, 1, {Gauche(sans, 244)})));
}

TEST_F(ControlesEntreCoordinations, PoidsDuComplementDeNom) {
  // An introducer of trait 1363: 90 %. «le tout de la maison» (436): halved after «le»; halved
  // again when the complement has syntactic trait 21.
  SArbre* i1363 = Noeud({.categorie = 4, .position = 2, .traits = {1363}}, 4);
  EXPECT_TRUE(PenaliseComplementDeNom(&c_, Nom(1, 1), Nom(3, 1, {Gauche(i1363, 244)})));
  EXPECT_EQ(c_.poids, 115);
  for (bool trait21 : {false, true}) {
    c_.ReinitialiseEtat();
    Determinant(0, {1066}, 1, 1);
    SArbre* de = Noeud({.categorie = 4, .position = 2}, 4);
    SArbre* complement = Noeud({.categorie = 45, .position = 3}, 436, {Gauche(de, 244)});
    if (trait21) complement->MetsTraitSyntaxique(21, true);
    EXPECT_TRUE(PenaliseComplementDeNom(&c_, Nom(1, 1, {}, {}, MotFixeToutN), complement));
    EXPECT_EQ(c_.poids, trait21 ? 32 : 64);
  }
}

TEST_F(ControlesEntreCoordinations, ComplementDeLieuDuNom) {
  // A plain complement 404 keeps the weight; a noun that already has a complement introduced by
  // «dans» quarters it, and so does an epithet that does not end with its word.
  SArbre* de = Noeud({.categorie = 6, .position = 3}, 6);
  SArbre* complement = Noeud({.categorie = 45, .position = 4}, 404, {Gauche(de, 244)});
  EXPECT_TRUE(c_.PenaliseComplement404DeNom(Nom(0, 1), complement));
  EXPECT_EQ(c_.poids, 128);
  SArbre* dans = Noeud({.categorie = 4, .position = 1, .fixe = MotFixeDans}, 4);
  SArbre* lieu = Noeud({.categorie = 45, .position = 2}, 404, {Gauche(dans, 244)});
  EXPECT_TRUE(c_.PenaliseComplement404DeNom(Nom(0, 1, {Droite(lieu, 92)}), complement));
  EXPECT_EQ(c_.poids, 32);
  c_.ReinitialiseEtat();
  SArbre* suite = Noeud({.categorie = 35, .position = 2}, 35);
  SArbre* epithete = Noeud({.categorie = 51, .position = 1}, 51, {Droite(suite, 20)});
  EXPECT_TRUE(c_.PenaliseComplement404DeNom(Nom(0, 1, {Droite(epithete, 150)}), complement));
  EXPECT_EQ(c_.poids, 32);
}

TEST_F(ControlesEntreCoordinations, ComplementPronominalDuNom) {
  // A personal pronoun ending with its word after a noun inside the sentence is refused unless the
  // noun carries the lexical trait 89; one that does not end with its word costs 25 %.
  SArbre* de = Noeud({.categorie = 6, .position = 2}, 6);
  SArbre* lui = Noeud({.categorie = 109, .position = 3}, 633, {Gauche(de, 244)});
  EXPECT_FALSE(c_.VerifieComplement633DeNom(Nom(1, 1), lui));
  SArbre* nom89 = Nom(1, 1);
  nom89->mot->MetsTraitsLexicaux(MasqueTrait(89), true);
  EXPECT_TRUE(c_.VerifieComplement633DeNom(nom89, lui));
  EXPECT_EQ(c_.poids, 128);
  SArbre* meme = Noeud({.categorie = 35, .position = 4}, 35);
  SArbre* luiMeme = Noeud({.categorie = 109, .position = 3}, 633, {Gauche(de, 244), Droite(meme, 20)});
  EXPECT_TRUE(c_.VerifieComplement633DeNom(Nom(1, 1), luiMeme));
  EXPECT_EQ(c_.poids, 96);
  // «chaque» as the complement's determiner: 85 %.
  c_.ReinitialiseEtat();
  SArbre* chaque = Noeud({.categorie = 53, .position = 3, .fixe = MotFixeChaque}, 53);
  SArbre* jour = Noeud({.categorie = 45, .position = 4}, 633, {Gauche(de, 244), Gauche(chaque, 122)});
  EXPECT_TRUE(c_.VerifieComplement633DeNom(Nom(1, 1), jour));
  EXPECT_EQ(c_.poids, 108);
}

TEST_F(ControlesEntreCoordinations, TermeCompareApresUnGroupe) {
  // A modifier after a pronoun group 120 unless it is an adjective; «chacun» takes none; a
  // masculine «un» right before «peu» takes none either.
  SArbre* tous = Noeud({.categorie = 112, .position = 0}, 120);
  EXPECT_FALSE(tous->AdmetModifieurApres(Noeud({.categorie = 51, .position = 1}, 51)));
  EXPECT_TRUE(tous->AdmetModifieurApres(Noeud({.categorie = 35, .position = 1}, 35)));
  SArbre* peu = Noeud({.categorie = 35, .position = 1, .fixe = MotFixePeuAdv}, 35);
  EXPECT_FALSE(Noeud({.categorie = 129, .position = 0, .fixe = MotFixeChacun}, 129)->AdmetModifieurApres(peu));
  EXPECT_TRUE(Noeud({.categorie = 129, .position = 0, .traits = {2537}}, 129)->AdmetModifieurApres(peu));
  SArbre* un = Noeud({.categorie = 71, .position = 0, .fixe = MotFixeUnNumCard, .genre = 1}, 71);
  EXPECT_FALSE(un->AdmetModifieurApres(peu));

  // The compared term: an adjective of trait 1003 is refused, a plain adverb admitted; a 510 group
  // right after a number is refused.
  SArbre* tete = Nom(0, 1);
  EXPECT_FALSE(c_.VerifieTermeDeComparaison(Noeud({.categorie = 51, .position = 2, .traits = {1003}}, 51), tete));
  EXPECT_TRUE(c_.VerifieTermeDeComparaison(Noeud({.categorie = 35, .position = 2}, 35), tete));
  EXPECT_EQ(c_.poids, 128);
  SArbre* nombre = Noeud({.categorie = 69, .position = 1}, 69);
  EXPECT_FALSE(c_.VerifieTermeDeComparaison(Noeud({.categorie = 45, .position = 2, .nombre = 2}, 510), nombre));
}

TEST_F(ControlesEntreCoordinations, AdverbeDeTrait2537) {
  // «près» takes a bare 137 complement only inside a group 286.
  SArbre* pres = Noeud({.categorie = 35, .position = 0, .traits = {2537}, .fixe = MotFixePresAdv}, 35);
  EXPECT_FALSE(EstAdverbeTrait2537(pres, false));
  EXPECT_TRUE(EstAdverbeTrait2537(pres, true));
}

TEST_F(ControlesEntreCoordinations, NombreAvantNom) {
  auto trois = [&](int position) {
    SArbre* n = Noeud({.categorie = 71, .position = position}, 71);
    n->mot->MetsValeurNumerique(3);
    return n;
  };
  // A plain noun keeps its weight; «trois postes» is refused; a singular noun of inflection
  // information 1664 after a number other than one: 60 %.
  EXPECT_TRUE(c_.VerifieNombreAvantNom(Nom(1, 2), trois(0)));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_FALSE(c_.VerifieNombreAvantNom(Nom(1, 2, {}, {}, MotFixePoste), trois(0)));
  SArbre* n1664 = Noeud({.categorie = 45, .position = 1, .infos = {1664}, .genre = 1, .nombre = 1}, 45);
  EXPECT_TRUE(c_.VerifieNombreAvantNom(n1664, trois(0)));
  EXPECT_EQ(c_.poids, 76);
  // An epithet of trait 975 after a cardinal: 35 %.
  c_.ReinitialiseEtat();
  SArbre* epithete = Noeud({.categorie = 51, .position = 3, .traits = {975}}, 51);
  EXPECT_TRUE(c_.VerifieNombreAvantNom(Nom(2, 2, {Droite(epithete, 150)}), trois(1)));
  EXPECT_EQ(c_.poids, 44);
}

TEST_F(ControlesEntreCoordinations, FinLargeEtComplementDeLieu) {
  // Parenthetical, fixed and marked links and right dependants 321 or 25 may follow the word.
  for (std::uint32_t drapeau : {kLienIncident, kLienFige, 0x20u}) {
    SArbre* apres = Noeud({.categorie = 35, .position = 2}, 35);
    EXPECT_TRUE(Nom(1, 1, {Droite(apres, 150, drapeau)})->FinitAvecSonMotOuMarque()) << drapeau;
  }
  SArbre* r321 = Noeud({.categorie = 35, .position = 2}, 35);
  EXPECT_TRUE(Nom(1, 1, {Droite(r321, 321)})->FinitAvecSonMotOuMarque());
  SArbre* epithete = Noeud({.categorie = 51, .position = 2}, 51);
  EXPECT_FALSE(Nom(1, 1, {Droite(epithete, 150)})->FinitAvecSonMotOuMarque());

  // A time or place noun with a complement 92 of category 404, or with only an introducer and a
  // determiner; not with an epithet, nor without trait 1163 or 1164.
  SArbre* lieu = Noeud({.categorie = 45, .position = 4}, 404);
  EXPECT_TRUE(Nom(1, 1, {Droite(lieu, 92)}, {1163})->EstNomAvecComplementDeLieu());
  EXPECT_TRUE(Nom(1, 1, {}, {1164})->EstNomAvecComplementDeLieu());
  SArbre* adjectif = Noeud({.categorie = 51, .position = 2}, 51);
  EXPECT_FALSE(Nom(1, 1, {Droite(adjectif, 150)}, {1163})->EstNomAvecComplementDeLieu());
  EXPECT_FALSE(Nom(1, 1)->EstNomAvecComplementDeLieu());
}

// «les chats et chien»: a plural determiner before a coordination whose last member is singular.
TEST(ControlesDeterminantCoordination, DeterminantPlurielDevantUnDernierMembreSingulier) {
  struct Cas {
    std::uint8_t nombrePremier;
    int poids;
  };
  // Nothing follows the last member: 65 % when a member is plural, unchanged when all are singular.
  for (const Cas& k : {Cas{2, 83}, Cas{1, 128}}) {
    essai::PhraseDeNoeuds p({"les", "chats", "et", "chien"});
    SArbre* les = p.Feuille({.categorie = 53, .position = 0, .traits = {1066}, .genre = 3, .nombre = 2});
    SArbre* premier = p.Feuille({.categorie = 45, .position = 1, .genre = 1, .nombre = k.nombrePremier});
    SArbre* et = p.Feuille({.categorie = 157, .position = 2});
    SArbre* dernier = p.Feuille({.categorie = 45, .position = 3, .genre = 1, .nombre = 1});
    SArbre* coordination = p.Attache(p.Attache(premier, et, 3), dernier, 2, 45);
    ASSERT_TRUE(coordination->EstCoordination());
    p.contexte.ReinitialiseEtat();
    p.contexte.PenaliseDeterminantDeCoordination(coordination, les);
    EXPECT_EQ(p.contexte.poids, k.poids) << int(k.nombrePremier);
  }
}

}  // namespace
