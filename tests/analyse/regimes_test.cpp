// Government frames of a word: the frame code a preposition selects, and the
// entries of the frame that a complement node fits (construction and
// determiner key, number and gender, region, dependants 150 and 151).
#include <gtest/gtest.h>

#include "analyse/controles_relatives.h"
#include "analyse/predicats_mots_controles.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "../mots/lectures_essai.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;
using Entree = ValeurTrait::Entree;

Entree Code(std::uint16_t c) {
  Entree e;
  e.typeCle = Entree::kCode;
  e.code1 = c;
  return e;
}

struct Regimes : ::testing::Test {
  essai::Lectures phrase{{"de", "le", "souvenir", "de", "enfance", "."}};
  // The noun at position 2 with one entry of frame `cadre` (4145 «de») made
  // of the codes given; number 1 or 2.
  Mot* Nom(std::vector<std::uint16_t> codes, std::uint8_t nombre = 1, std::uint8_t genre = 1,
           std::uint16_t cadre = 4145) {
    Mot* m = phrase.Ajoute(Lu{.categorie = 45, .position = 2, .traits = {cadre}, .genre = genre, .nombre = nombre});
    auto& info = *m->DonneInfoForme()->InfoMot;
    info.IdentDico = rdico::kIdentDicoPlumeralFR;
    std::vector<Entree> liste;
    for (std::uint16_t c : codes) liste.push_back(Code(c));
    info.Attributs.push_back({cadre, 1, ValeurTrait::Liste(std::move(liste))});  // a frame, already read
    return m;
  }
  SArbre* Determinant(std::vector<std::uint16_t> traits, std::uint16_t categorie = 53, std::uint8_t nombre = 1) {
    return phrase.Noeud(phrase.Ajoute(Lu{.categorie = categorie, .position = 1, .traits = traits, .nombre = nombre}));
  }
  SArbre* De() { return phrase.Noeud(phrase.Ajoute(Lu{.categorie = 6, .position = 0, .fixe = MotFixeDePrep})); }
  bool Admet(SArbre* n, int construction = 0) { return n->AdmetRegimeCode(0, De(), false, 0, construction); }
};

}  // namespace

TEST_F(Regimes, CodeChoisiParLaPreposition) {
  Mot* nom = Nom({});
  Mot* de = phrase.Ajoute(Lu{.categorie = 6, .position = 0, .fixe = MotFixeDePrep});
  Mot* a = phrase.Ajoute(Lu{.categorie = 5, .position = 0});
  EXPECT_EQ(nom->DonneCodeRegimePreposition(de), 4145);
  EXPECT_EQ(nom->DonneCodeRegimePreposition(a), 0);  // «à» would select 4138, which the noun lacks
  EXPECT_TRUE(de->EstPrepositionDuRegime(nom, 4145));
  EXPECT_FALSE(a->EstPrepositionDuRegime(nom, 4138));
  // A word without frames admits nothing.
  Mot* sans = phrase.Ajoute(Lu{.categorie = 45, .position = 2});
  EXPECT_FALSE(phrase.Noeud(sans)->AdmetRegimeCode(0, phrase.Noeud(de), false, 0, 0));
}

TEST_F(Regimes, ConstructionEtDeterminant) {
  // Construction 2616 wants a determiner, 2612 refuses one; the key decides
  // which determiner.
  struct Cas {
    std::vector<std::uint16_t> codes;
    bool avecDeterminant;
    std::vector<std::uint16_t> traitsDeterminant;
    bool attendu;
  };
  for (const Cas& c : {Cas{{2616, 1066}, false, {}, false}, Cas{{2616, 1066}, true, {1066}, true},
                       Cas{{2616, 1066}, true, {1064}, false}, Cas{{2612}, false, {}, true},
                       Cas{{2612}, true, {1066}, false}, Cas{{}, false, {}, true}}) {
    Mot* m = Nom(c.codes);
    SArbre* n = c.avecDeterminant ? phrase.Noeud(m, {Gauche(Determinant(c.traitsDeterminant), 122)}) : phrase.Noeud(m);
    EXPECT_EQ(Admet(n), c.attendu) << c.codes.size() << " " << c.avecDeterminant;
  }
  // A construction asked for must match the entry's.
  EXPECT_FALSE(Admet(phrase.Noeud(Nom({2612})), 2616));
  // Syntactic trait 11 and a determiner other than 62: no frame at all.
  SArbre* n = phrase.Noeud(Nom({}), {Gauche(Determinant({1066}), 122)});
  n->traits.Mets(MasqueTrait(11), true);
  EXPECT_FALSE(Admet(n));
}

TEST_F(Regimes, NombreGenreRegionEtStructure) {
  std::uint8_t nombre = 0, genre = 0, structure = 0;
  auto Detaille = [&](SArbre* n) {
    nombre = genre = structure = 0;
    return n->AdmetRegimeCodeDetaille(4145, De(), false, &nombre, &genre, &structure, 0, 0);
  };
  // Plural expected (10): a singular node fits with the number flag; plural
  // required (4113): it does not fit.
  EXPECT_TRUE(Detaille(phrase.Noeud(Nom({10}))));
  EXPECT_EQ(nombre, 1);
  EXPECT_FALSE(Detaille(phrase.Noeud(Nom({4113}))));
  EXPECT_TRUE(Detaille(phrase.Noeud(Nom({4113}, 2))));
  EXPECT_EQ(nombre, 0);
  // Feminine expected (2242) on a masculine node: the gender flag;
  // masculine required (4115) on a feminine one: no fit.
  EXPECT_TRUE(Detaille(phrase.Noeud(Nom({2242}))));
  EXPECT_EQ(genre, 1);
  EXPECT_FALSE(Detaille(phrase.Noeud(Nom({4115}, 1, 2))));
  // Region 136 counts only in Québec/Canada (not the default region).
  EXPECT_FALSE(Detaille(phrase.Noeud(Nom({136}))));
  // Structure 4123: a right dependant 150 is needed, and marks the structure.
  SArbre* complement = phrase.Noeud(phrase.Ajoute(Lu{.categorie = 45, .position = 4}));
  EXPECT_FALSE(Detaille(phrase.Noeud(Nom({4123}))));
  EXPECT_TRUE(Detaille(phrase.Noeud(Nom({4123}), {Droite(complement, 150)})));
  EXPECT_EQ(structure, 1);
}

TEST_F(Regimes, AvecEtSansCle) {
  SArbre* n = phrase.Noeud(Nom({2616, 1066}));
  EXPECT_TRUE(n->AdmetRegimeAvecCle(4145, false, 0, 0, 1066));
  EXPECT_FALSE(n->AdmetRegimeAvecCle(4145, false, 0, 0, 1064));
  EXPECT_TRUE(n->AdmetRegimeSansCle(4145, 2616, 0, false));
  EXPECT_FALSE(n->AdmetRegimeSansCle(4145, 2612, 0, false));
  EXPECT_FALSE(n->AdmetRegimeSansCle(4151, 0, 0, false));  // the word lacks the frame trait
}

// The word-level test has no node: the determiner and structure conditions
// are not read, the kind, construction and required number are.
TEST_F(Regimes, SansNoeud) {
  Mot* de = phrase.Ajoute(Lu{.categorie = 6, .position = 0, .fixe = MotFixeDePrep});
  Mot* a = phrase.Ajoute(Lu{.categorie = 5, .position = 0});
  const struct {
    std::vector<std::uint16_t> codes;
    int sorte;
    std::uint16_t construction;
    bool attendu;
  } cas[] = {{{2616, 4111}, 5, 2616, true},  // a determined group needs no determiner here
             {{2616, 4111}, 5, 2612, false}, {{4111}, 1, 0, false},  {{4110}, 1, 0, true},
             {{4113}, 0, 0, false},  // plural required of a singular word
             {{2612, 4123}, 0, 2612, true}};
  for (const auto& k : cas) EXPECT_EQ(Nom(k.codes)->AdmetRegimeAvec(4145, de, true, k.sorte, k.construction), k.attendu);
  EXPECT_FALSE(Nom({})->AdmetRegimeAvec(4145, a, true, 0, 0));  // «à» is not the preposition of frame 4145
  EXPECT_FALSE(Nom({})->AdmetRegimeAvec(4138, a, true, 0, 0));  // nor has the word frame 4138
}

// «en» + a bare noun («en ville») or a determined group: frame 4129, asked
// of the preposition «en» only.
TEST_F(Regimes, AvecEn) {
  SArbre* en = phrase.Noeud(phrase.Ajoute(Lu{.categorie = 4, .position = 0, .fixe = MotFixeEnPrep}));
  SArbre* nu = phrase.Noeud(Nom({2612}, 1, 2, 4129));
  EXPECT_TRUE(nu->AdmetRegimeEn2612(en));
  EXPECT_FALSE(nu->AdmetRegimeEn2616(en));
  SArbre* determine = phrase.Noeud(Nom({2616}, 1, 2, 4129), {Gauche(Determinant({1066}), 122)});
  EXPECT_TRUE(determine->AdmetRegimeEn2616(en));
  EXPECT_FALSE(determine->AdmetRegimeEn2612(en));
  EXPECT_FALSE(nu->AdmetRegimeEn2612(De()));  // another preposition
  EXPECT_FALSE(nu->AdmetRegimeEn2612(nullptr));
  EXPECT_FALSE(phrase.Noeud(Nom({2612}))->AdmetRegimeEn2612(en));  // a frame of «de» only
}

// The frame test the lexical passes ask after a preposition: the frame given,
// or (0) the one the preposition selects, with the kind and construction.
TEST_F(Regimes, TesteCooccurrence) {
  Mot* en = phrase.Ajoute(Lu{.categorie = 4, .position = 0, .fixe = MotFixeEnPrep});
  Mot* de = phrase.Ajoute(Lu{.categorie = 6, .position = 0, .fixe = MotFixeDePrep});
  Mot* nu = Nom({2612, 4111}, 1, 1, 4129);
  const struct {
    std::uint16_t code;
    Mot* preposition;
    std::uint16_t construction;
    bool attendu;
  } cas[] = {{4129, en, 2612, true},  {0, en, 2612, true},   {4129, en, 2616, false},
             {4129, de, 2612, false}, {0, de, 2612, false},  {0, nullptr, 2612, false}};
  for (const auto& k : cas)
    EXPECT_EQ(nu->TesteCooccurrence(k.code, k.preposition, 1, 5, k.construction), k.attendu)
        << k.code << " " << k.construction;
}

// A noun after «avec» whose «avec» frame (4151) has an entry of kind 5
// without determiner.
TEST_F(Regimes, NomAvecRegimeAvec) {
  Mot* tete = phrase.Ajoute(Lu{.categorie = 45, .position = 2});
  EXPECT_FALSE(EstNomAvecRegimeAvec(Nom({2612, 4111}, 1, 1, 4151)));  // no «avec» before it yet
  phrase.Ajoute(Lu{.categorie = 5, .position = 1, .fixe = MotFixeAvecPrep});
  EXPECT_TRUE(EstNomAvecRegimeAvec(Nom({2612, 4111}, 1, 1, 4151)));
  EXPECT_FALSE(EstNomAvecRegimeAvec(Nom({2616, 4111}, 1, 1, 4151)));  // another construction
  EXPECT_FALSE(EstNomAvecRegimeAvec(Nom({2612, 4111})));              // a «de» frame only
  EXPECT_FALSE(EstNomAvecRegimeAvec(tete));                           // no frame
}
