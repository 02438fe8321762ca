// The pair tests of appositions on a pronoun or a noun: «un» against the
// number of its apposition, «je» with a noun of function, the demonstrative
// after a verb's subject, and the direct apposition of a noun.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/controles_complements.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

// The trait-442 value of key k is the bit k-1.
ValeurTrait Cle442(std::int64_t k) {
  return ValeurTrait::Liste({{ValeurTrait::Entree::kEntier, k, {}, 0, 0, {}}});
}

class Appositions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
};

// The relation-43 rule refuses when the test holds: «un» with a plural
// apposition, any other head with a singular one.
TEST_F(Appositions, UnAccordeEnNombre) {
  struct Cas {
    NoMotFixe tete;
    std::uint8_t nombre;
    bool refuse;
  };
  const Cas cas[] = {{1385, 2, true}, {1385, 1, false}, {0, 1, true}, {0, 2, false}, {0, 3, false}};
  for (const Cas& k : cas) {
    Lectures l({"x", "y"});
    SArbre* tete = l.Noeud(l.Ajoute({.categorie = 129, .fixe = k.tete}));
    SArbre* appose = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .nombre = k.nombre}));
    EXPECT_EQ(tete->EstUnAccordeEnNombre(appose), k.refuse) << k.tete << " " << int(k.nombre);
  }
}

TEST_F(Appositions, JeAvecApposition) {
  struct Cas {
    const char* nom;
    NoMotFixe tete;
    std::vector<std::uint16_t> infos;
    std::uint8_t nombre;
    int cle442;  // trait-442 key of a determiner 1072 on the apposition (bit k-1); 0: none
    bool admis;
  };
  const Cas cas[] = {
      {"je, directeur", 1409, {1645}, 1, 0, true},
      {"sans information 1645", 1409, {}, 1, 0, false},
      {"pluriel", 1409, {1645}, 2, 0, false},
      {"pas «je»", 0, {1645}, 1, 0, false},
      {"déterminant 1072 marqué (bit 1)", 1409, {1645}, 1, 1, false},
      {"déterminant 1072 marqué (bit 8)", 1409, {1645}, 1, 4, false},
      {"déterminant 1072 non marqué", 1409, {1645}, 1, 2, true},
  };
  for (const Cas& k : cas) {
    Lectures l({"je", "le", "directeur"});
    SArbre* je = l.Noeud(l.Ajoute({.categorie = 113, .fixe = k.tete, .nombre = 1}));
    SArbre* appose = nullptr;
    const Lu lu{.categorie = 45, .position = 2, .infos = k.infos, .nombre = k.nombre};
    if (k.cle442) {
      SArbre* det = l.Noeud(l.Ajoute({.categorie = 53,
                                      .position = 1,
                                      .traits = {1072},
                                      .valeurs = {{442, Cle442(k.cle442)}}}));
      appose = l.Noeud(l.Ajoute(lu), {Gauche(det, 122)});
    } else {
      appose = l.Noeud(l.Ajoute(lu));
    }
    // The semantic number is the one the parser saves on the word.
    je->mot->MetsNombreSauve(1);
    appose->mot->MetsNombreSauve(k.nombre);
    EXPECT_EQ(je->EstJeAvecApposition(appose), k.admis) << k.nom;
  }
}

// «Ils viennent, ceux qui …»: the demonstrative with its relative agrees
// with the verb's subject.
TEST_F(Appositions, PronomDemonstratifAccorde) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;
    std::uint8_t nombre;
    bool relative;
    bool admis;
  };
  const Cas cas[] = {
      {"ceux qui", 121, 2, true, true},
      {"celui qui: nombre du sujet", 121, 1, true, false},
      {"ceux sans relative", 121, 2, false, false},
      {"pas un démonstratif", 129, 2, true, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"ils", "viennent", "ceux", "qui", "savent"});
    SArbre* sujet = l.Noeud(l.Ajoute({.categorie = 113, .genre = 1, .nombre = 2}));
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .nombre = 2}), {Gauche(sujet, 295)});
    SArbre* relative = l.Noeud(l.Ajoute({.categorie = 366, .position = 3, .longueur = 2}));
    const Lu pronom{.categorie = k.categorie, .position = 2, .genre = 1, .nombre = k.nombre};
    SArbre* appose = k.relative ? l.Noeud(l.Ajoute(pronom), {Droite(relative, 271)}) : l.Noeud(l.Ajoute(pronom));
    EXPECT_EQ(verbe->EstPronomDemonstratifAccorde(appose), k.admis) << k.nom;
  }
}

TEST_F(Appositions, AppositionNominaleAdmise) {
  {
    // «l'an trois mois»-like: «an» with a «mois» group determined by a number.
    Lectures l({"an", "trois", "mois"});
    SArbre* an = l.Noeud(l.Ajoute({.categorie = 45, .fixe = 744}));
    SArbre* trois = l.Noeud(l.Ajoute({.categorie = 71, .position = 1}));
    SArbre* mois = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .fixe = 1102}), {Gauche(trois, 122)});
    EXPECT_TRUE(EstAppositionNominaleAdmise(an, mois));
    SArbre* nu = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .fixe = 1102}));
    EXPECT_FALSE(EstAppositionNominaleAdmise(an, nu));
  }
  {
    // An apposition of trait 1137 with its determiner only; the same word
    // with an epithet is not admitted directly.
    Lectures l({"le", "mot", "le", "chat", "noir"});
    SArbre* mot = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
    SArbre* det = l.Noeud(l.Ajoute({.categorie = 53, .position = 2}));
    SArbre* noir = l.Noeud(l.Ajoute({.categorie = 51, .position = 4}));
    EXPECT_TRUE(EstAppositionNominaleAdmise(
        mot, l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .traits = {1137}}), {Gauche(det, 122)})));
    EXPECT_FALSE(EstAppositionNominaleAdmise(
        mot, l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .traits = {1137}}), {Gauche(det, 122), Droite(noir, 150)})));
    EXPECT_FALSE(
        EstAppositionNominaleAdmise(mot, l.Noeud(l.Ajoute({.categorie = 45, .position = 3}), {Gauche(det, 122)})));
  }
}

// An hour apposed after a time: with an epithet after it, or a «de» group of
// a cardinal point; another complement or another relation does not do.
TEST_F(Appositions, HeureAvecComplement) {
  Lectures l({"heure", "de", "l'", "Est", "locale"});
  Mot* heure = l.Ajoute({.categorie = 45, .fixe = 995});
  SArbre* locale = l.Noeud(l.Ajoute({.categorie = 51, .position = 4}));
  SArbre* est = l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .traits = {996}}));
  est->MetsCategorie(406);
  SArbre* paris = l.Noeud(l.Ajoute({.categorie = 68, .position = 3}));
  paris->MetsCategorie(406);
  SArbre* la = l.Noeud(l.Ajoute({.categorie = 53, .position = 2}));
  const struct {
    const char* nom;
    SArbre* arbre;
    bool attendu;
  } cas[] = {
      {"heure locale", l.Noeud(heure, {Droite(locale, 150)}), true},
      {"heure de l'Est", l.Noeud(heure, {Droite(est, 92)}), true},
      {"heure de Paris", l.Noeud(heure, {Droite(paris, 92)}), false},
      {"sans dépendant", l.Noeud(heure), false},
      {"une épithète, puis un autre lien", l.Noeud(heure, {Gauche(la, 122), Droite(locale, 150)}), false},
  };
  for (const auto& k : cas) EXPECT_EQ(k.arbre->EstHeureAvecComplement(), k.attendu) << k.nom;
}

}  // namespace

// An apposition admitted at its link: relation 212 always; a node with an
// apposition of its own; not a node of information 1774; without an epithet
// and none of those, not at all.
TEST_F(Appositions, AppositionAdmiseAuLien) {
  Lectures l({"le", "roi", "Henri", "IV"});
  SArbre* henri = l.Noeud(l.Ajoute({.categorie = 68, .position = 2}));
  Maman mere{.noeud = henri};
  Maman a212{.mere = &mere, .noeud = l.Noeud(l.Ajoute({.categorie = 45, .position = 1})), .relation = 212};
  EXPECT_TRUE(a212.EstAppositionAdmise(nullptr, false));
  SArbre* iv = l.Noeud(l.Ajoute({.categorie = 68, .position = 3}));
  Maman avecApposition{.mere = &mere,
                       .noeud = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Droite(iv, 209)}),
                       .relation = 92};
  EXPECT_TRUE(avecApposition.EstAppositionAdmise(nullptr, false));
  Maman sansEpithete{.mere = &mere, .noeud = l.Noeud(l.Ajoute({.categorie = 45, .position = 1})), .relation = 92};
  EXPECT_FALSE(sansEpithete.EstAppositionAdmise(nullptr, true));
  Maman info1774{.mere = &mere,
                 .noeud = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .infos = {1774}}), {Droite(iv, 150)}),
                 .relation = 92};
  EXPECT_FALSE(info1774.EstAppositionAdmise(nullptr, true));
}

// «très bon» + a noun that takes it (trait 1122), the wish without a
// determiner («Très bon anniversaire !»): not without «très», not after a
// determiner, not for a noun without the trait.
TEST_F(Appositions, AdjectifAppreciatif) {
  const struct {
    bool tres, determinant;
    std::vector<std::uint16_t> traitsNom;
    bool attendu;
  } cas[] = {{true, false, {1122}, true}, {false, false, {1122}, false}, {true, true, {1122}, false},
             {true, false, {}, false}};
  for (const auto& k : cas) {
    Lectures l({"un", "très", "bon", "anniversaire"});
    if (k.determinant) l.Ajoute({.categorie = 53, .position = 0});
    SArbre* tres = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .fixe = 438}));
    Mot* bon = l.Ajoute({.categorie = 51, .position = 2, .fixe = 42});
    SArbre* adjectif = k.tres ? l.Noeud(bon, {Gauche(tres, 25)}) : l.Noeud(bon);
    SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .traits = k.traitsNom}));
    EXPECT_EQ(nom->EstAdjectifAppreciatifDeNom(adjectif, false), k.attendu) << k.tres << k.determinant;
  }
}
