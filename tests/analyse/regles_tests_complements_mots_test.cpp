// Rule tests of complements after demonstratives, indefinite pronouns,
// «chacun», plain nouns and nouns of number, and the place-name check, on
// nodes over readings placed in a sentence.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/regles_tests_complements_mots.h"
#include "analyse/regles_tests_modificateurs_correlatifs.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

class ReglesComplementsMots : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// The settings reader of the writer's skill and the standard context, read by
// the gates of the rule tests.
struct Profil {
  int habilete = 1;
  bool standard = true;
};
Profil profil;

class ReglesComplementsDePronoms : public ReglesComplementsMots {
 protected:
  void SetUp() override {
    InstalleLecteurReglagesMots({.region = nullptr,
                                 .pronomsNous = nullptr,
                                 .habilete = [](const ContextePerso&) { return profil.habilete; },
                                 .contexteStandard = [](const ContextePerso&) { return profil.standard; },
                                 .rectificationAvecChoixAmbiguite = nullptr});
  }
  void TearDown() override {
    InstalleLecteurReglagesMots({});
    profil = {};
  }
  ContextePerso perso_;
  ContexteAnalyse cp_{&perso_, nullptr};
};

// «celui de Paul»: a demonstrative ending with its word takes the
// complement; «ce» does not, nor a head already followed by its own
// dependants, nor a complement opened by a left dependant 235.
TEST_F(ReglesComplementsMots, ComplementDuDemonstratif) {
  Lectures l({"celui", "de", "Paul", "ici"});
  SArbre* de = l.Noeud(l.Ajoute({.categorie = 6, .position = 1}));
  SArbre* paul = l.Noeud(l.Ajoute({.categorie = 68, .position = 2}), {Gauche(de, 249)});
  paul->MetsCategorie(404);
  SArbre* celui = l.Noeud(l.Ajoute({.categorie = 121, .position = 0}));
  EXPECT_TRUE(RegleDemonstratifComplement(&c_, celui, paul));
  SArbre* ce = l.Noeud(l.Ajoute({.categorie = 121, .position = 0, .fixe = 1392}));
  EXPECT_FALSE(RegleDemonstratifComplement(&c_, ce, paul));
  SArbre* ici = l.Noeud(l.Ajoute({.categorie = 35, .position = 3}));
  SArbre* suivi = l.Noeud(celui->mot, {Droite(ici, 64)});
  EXPECT_FALSE(RegleDemonstratifComplement(&c_, suivi, paul));
  SArbre* marque = l.Noeud(l.Ajoute({.categorie = 35, .position = 1}));
  SArbre* ouvert = l.Noeud(paul->mot, {Gauche(marque, 235), Gauche(de, 249)});
  ouvert->MetsCategorie(404);
  EXPECT_FALSE(RegleDemonstratifComplement(&c_, celui, ouvert));
}

// A complement of trait 2113 after a noun of number needs a head with only a
// number before it and another reading of category 76; a plain noun takes a
// simple complement only when it has no dependant of its own.
TEST_F(ReglesComplementsMots, ComplementsDeNoms) {
  Lectures l({"deux", "millions", "de", "personnes"});
  SArbre* deux = l.Noeud(l.Ajoute({.categorie = 69, .position = 0}));
  Mot* millions = l.Ajoute({.categorie = 45, .position = 1});
  SArbre* de = l.Noeud(l.Ajoute({.categorie = 6, .position = 2}));
  SArbre* personnes = l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .traits = {2113}}), {Gauche(de, 249)});
  personnes->MetsCategorie(404);
  SArbre* tete = l.Noeud(millions, {Gauche(deux, 215)});
  EXPECT_FALSE(RegleNomComplementTrait2113(&c_, tete, personnes));  // no reading of category 76 yet
  l.Ajoute({.categorie = 76, .position = 1});
  EXPECT_TRUE(RegleNomComplementTrait2113(&c_, tete, personnes));
  SArbre* sansTrait = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}), {Gauche(de, 249)});
  EXPECT_FALSE(RegleNomComplementTrait2113(&c_, tete, sansTrait));

  SArbre* nu = l.Noeud(millions);
  SArbre* simple = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}), {Gauche(de, 249)});
  EXPECT_TRUE(RegleComplementDeNomSimple(&c_, nu, simple));
  EXPECT_FALSE(RegleComplementDeNomSimple(&c_, tete, simple));
}

// «quelque chose de beau»: refused at the highest writing skill and outside
// the standard context; an adjectival complement (252) keeps syntactic trait
// 18 of the dependent down.
TEST_F(ReglesComplementsDePronoms, IndefiniAvecAdjectif) {
  Lectures l({"quelque", "chose", "de", "beau"});
  SArbre* pronom = l.Noeud(l.Ajoute({.categorie = 131, .position = 0, .longueur = 2, .traits = {1347}}));
  SArbre* beau = l.Noeud(l.Ajoute({.categorie = 51, .position = 3}));
  beau->MetsCategorie(631);
  cp_.ReinitialiseEtat();
  EXPECT_TRUE(RegleIndefiniAvecAdjectif(&cp_, pronom, beau));
  profil.habilete = 2;
  cp_.ReinitialiseEtat();
  EXPECT_FALSE(RegleIndefiniAvecAdjectif(&cp_, pronom, beau));
  profil = {.habilete = 1, .standard = false};
  EXPECT_FALSE(RegleIndefiniAvecAdjectif(&cp_, pronom, beau));
  profil = {};

  EXPECT_FALSE(cp_.traitsABloquer.Bit(18));
  beau->MetsCategorie(252);
  cp_.ReinitialiseEtat();
  pronom->MetsTraitSyntaxique(17, true);
  EXPECT_TRUE(RegleIndefiniAvecAdjectif(&cp_, pronom, beau));
  EXPECT_TRUE(cp_.traitsABloquer.Bit(18));
  // At the highest skill the bit is not set: the gate comes first.
  profil.habilete = 2;
  cp_.ReinitialiseEtat();
  EXPECT_FALSE(RegleIndefiniAvecAdjectif(&cp_, pronom, beau));
  EXPECT_FALSE(cp_.traitsABloquer.Bit(18));
  profil = {};

  // Without trait 1347 (nor 2212) the pronoun takes no complement; «autre» is never one.
  SArbre* nu = l.Noeud(l.Ajoute({.categorie = 131, .position = 0, .longueur = 2}));
  EXPECT_FALSE(RegleComplementDePronom(&cp_, nu, beau));
  SArbre* autre = l.Noeud(l.Ajoute({.categorie = 51, .position = 3, .fixe = 32}));
  EXPECT_FALSE(RegleComplementDePronom(&cp_, pronom, autre));
}

// «chacun de vous», «la plupart de ses amis»: a head with trait 2537 takes a
// noun-group complement but «chacun» never one of category 404; «la plupart»
// takes an undetermined one.
TEST_F(ReglesComplementsMots, ComplementDePronomIndefini) {
  Lectures l({"chacun", "de", "vous"});
  SArbre* de = l.Noeud(l.Ajoute({.categorie = 6, .position = 1}));
  SArbre* chacun = l.Noeud(l.Ajoute({.categorie = 129, .position = 0, .traits = {2537}, .fixe = 1502}));
  SArbre* vous = l.Noeud(l.Ajoute({.categorie = 110, .position = 2, .nombre = 2}), {Gauche(de, 249)});
  vous->MetsCategorie(406);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleComplementDePronomIndefini(&c_, chacun, vous));
  vous->MetsCategorie(404);
  EXPECT_FALSE(RegleComplementDePronomIndefini(&c_, chacun, vous));
  SArbre* plupart = l.Noeud(l.Ajoute({.categorie = 129, .position = 0, .fixe = 1509}));
  EXPECT_FALSE(RegleComplementDePronomIndefini(&c_, plupart, vous));
  vous->MetsCategorie(406);
  EXPECT_TRUE(RegleComplementDePronomIndefini(&c_, plupart, vous));
  // «chacun» with a singular complement needs its determiner.
  SArbre* seul = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .nombre = 1}), {Gauche(de, 249)});
  seul->MetsCategorie(406);
  EXPECT_FALSE(RegleComplementDePronomIndefini(&c_, chacun, seul));
}

// «chacun pour soi.»: «chacun» opening the sentence takes a complement
// closed by the sentence's sign (result 470), not one followed by another
// word. Our lexicon has one word for both «tour»: the pronoun's own test
// refuses it only in a feminine group, so «chacun son tour» is taken.
TEST_F(ReglesComplementsMots, ChacunComplement) {
  for (bool fin : {true, false}) {
    Lectures l({"chacun", "pour", "soi", fin ? "." : "ici"});
    if (fin) l.Ajoute({.categorie = 180, .position = 3, .traits = {1232}});
    SArbre* chacun = l.Noeud(l.Ajoute({.categorie = 129, .position = 0, .fixe = 1502}));
    SArbre* pour = l.Noeud(l.Ajoute({.categorie = 4, .position = 1}));
    SArbre* soi = l.Noeud(l.Ajoute({.categorie = 109, .position = 2}), {Gauche(pour, 244)});
    soi->MetsCategorie(436);
    c_.ReinitialiseEtat();
    EXPECT_EQ(RegleChacunComplement(&c_, chacun, soi), fin) << fin;
    if (fin) {
      EXPECT_EQ(c_.categorieResultat, 470);
      // «tour» of both genders («Chacun son tour.») is taken; the feminine one alone is refused.
      for (std::uint8_t genre : {3, 2}) {
        SArbre* son = l.Noeud(l.Ajoute({.categorie = 53, .position = 1, .traits = {1072}, .genre = genre}));
        SArbre* tour =
            l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .fixe = 1320, .genre = genre}), {Gauche(son, 122)});
        tour->MetsCategorie(510);
        c_.ReinitialiseEtat();
        EXPECT_EQ(RegleChacunComplement(&c_, chacun, tour), genre == 3) << int(genre);
      }
    }
  }
}

// «deux de mes amis»: a numeral takes a noun-group complement unless the
// group is put in paired marks, opened by a left dependent 235, or the
// numeral already has a complement 49 or an epithet other than «seul».
TEST_F(ReglesComplementsMots, ComplementDeNumeral) {
  Lectures l({"deux", "de", "mes", "amis", "seuls"});
  SArbre* de = l.Noeud(l.Ajoute({.categorie = 6, .position = 1}));
  SArbre* mes = l.Noeud(l.Ajoute({.categorie = 53, .position = 2, .nombre = 2}));
  SArbre* amis = l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .nombre = 2}), {Gauche(de, 249), Gauche(mes, 122)});
  amis->MetsCategorie(406);
  SArbre* deux = l.Noeud(l.Ajoute({.categorie = 71, .position = 0}));
  deux->MetsCategorie(582);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleComplementDeNumeral(&c_, deux, amis));
  EXPECT_EQ(c_.poids, 128);
  SArbre* seuls = l.Noeud(l.Ajoute({.categorie = 51, .position = 4, .fixe = 223}));
  SArbre* autre = l.Noeud(l.Ajoute({.categorie = 51, .position = 4}));
  EXPECT_TRUE(RegleComplementDeNumeral(&c_, l.Noeud(deux->mot, {Droite(seuls, 98)}), amis));
  EXPECT_FALSE(RegleComplementDeNumeral(&c_, l.Noeud(deux->mot, {Droite(autre, 98)}), amis));
  amis->MetsTraitSyntaxique(21, true);
  EXPECT_FALSE(RegleComplementDeNumeral(&c_, deux, amis));
}

// A place name: a town name (information 1524) passes, unless it is also a
// company name of the human class (1645 and 1532), which passes at 90 % with
// weighting only; a capitalised common noun passes at 75 %; traits 1183 and
// 1184, a lower-case noun and a right dependent 56 refuse.
TEST_F(ReglesComplementsMots, NomDeLieu) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;
    std::vector<std::uint16_t> infos, traits;
    const char* texte;
    bool pondere, admis;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"ville", 68, {1524}, {}, "Lyon", true, true, 128},
      {"ville et société", 68, {1524, 1645, 1532}, {}, "Lyon", true, true, 115},
      {"ville et société sans poids", 68, {1524, 1645, 1532}, {}, "Lyon", false, false, 128},
      {"nom propre sans classe", 68, {}, {}, "Lyon", true, false, 128},
      {"nom en capitale", 45, {}, {}, "Bourg", true, true, 96},
      {"nom en minuscule", 45, {}, {}, "bourg", true, false, 128},
      {"trait 1183", 68, {1524}, {1183}, "Lyon", true, false, 128},
  };
  for (const Cas& k : cas) {
    Lectures l({k.texte, "(", "x", ")"});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = k.categorie, .position = 0, .traits = k.traits, .infos = k.infos}));
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.VerifieNomDeLieu(n, k.pondere), k.admis) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
  Lectures l({"Lyon", "(", "x", ")"});
  SArbre* parenthese = l.Noeud(l.Ajoute({.categorie = 35, .position = 2}));
  SArbre* ville = l.Noeud(l.Ajoute({.categorie = 68, .position = 0, .infos = {1524}}), {Droite(parenthese, 56)});
  EXPECT_FALSE(c_.VerifieNomDeLieu(ville, true));
  // A postal code before the town keeps it a place name; a «de» before it
  // only after «ville».
  Lectures p({"75002", "Paris", "de", "Paris"});
  SArbre* code = p.Noeud(p.Ajoute({.categorie = 69, .position = 0}));
  SArbre* de = p.Noeud(p.Ajoute({.categorie = 6, .position = 2}));
  EXPECT_TRUE(c_.VerifieNomDeLieu(
      p.Noeud(p.Ajoute({.categorie = 68, .position = 1, .infos = {1524}}), {Gauche(code, 82)}), false));
  EXPECT_FALSE(c_.VerifieNomDeLieu(
      p.Noeud(p.Ajoute({.categorie = 68, .position = 3, .infos = {1524}}), {Gauche(de, 249)}), false));

  // A district and its town: two place names, neither of trait 1415.
  Lectures q({"Croix-Rousse", "Lyon"});
  SArbre* quartier = q.Noeud(q.Ajoute({.categorie = 68, .position = 0, .infos = {1524}}));
  SArbre* lyon = q.Noeud(q.Ajoute({.categorie = 68, .position = 1, .infos = {1524}}));
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleQuartierNomPropre(&c_, lyon, quartier));
  SArbre* marque = q.Noeud(q.Ajoute({.categorie = 68, .position = 1, .traits = {1415}, .infos = {1524}}));
  EXPECT_FALSE(RegleQuartierNomPropre(&c_, marque, quartier));
  // Another reading of trait 1415 over the town is enough to refuse.
  EXPECT_FALSE(RegleQuartierNomPropre(&c_, lyon, quartier));
}

}  // namespace
