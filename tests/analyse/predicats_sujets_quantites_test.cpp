// Person and number between subjects and verbs, quantity expressions, the
// chain of link records and the «en» complements of place, on hand-made
// nodes.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_antecedents_ne_manquant.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

// A reading whose kept gender and number are its own (the semantic features).
Mot* Lecture(Lectures& l, const Lu& lu) {
  Mot* m = l.Ajoute(lu);
  m->MetsGenreSauve(m->DonneGenreMorpho());
  m->MetsNombreSauve(m->DonneNombreMorpho());
  return m;
}

class SujetsQuantites : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// «nous» with a first-person plural verb, «on» with a plural-meaning first
// person, a mismatch of persons, and the 96/128 of two genders in the
// third person even when accepted.
TEST_F(SujetsQuantites, AccordPersonne) {
  const struct {
    Lu sujet, verbe;
    bool penalise, accord;
    std::uint8_t poids;
  } cas[] = {
      {{.categorie = 113, .fixe = MotFixeNousPronPers1397, .nombre = 2, .personnes = 1},
       {.categorie = 151, .position = 1, .nombre = 2, .modes = 1, .personnes = 1},
       false, true, 128},
      {{.categorie = 113, .fixe = MotFixeOn, .nombre = 1, .personnes = 4},
       {.categorie = 151, .position = 1, .nombre = 2, .modes = 1, .personnes = 1},
       false, true, 128},
      {{.categorie = 113, .nombre = 1, .personnes = 2},
       {.categorie = 151, .position = 1, .nombre = 1, .modes = 1, .personnes = 4},
       false, false, 128},
      {{.categorie = 45, .genre = 2, .nombre = 1, .personnes = 4},
       {.categorie = 151, .position = 1, .genre = 1, .nombre = 1, .modes = 1, .personnes = 4},
       true, true, 96},
      {{.categorie = 131, .genre = 1, .nombre = 1, .personnes = 4},
       {.categorie = 151, .position = 1, .genre = 1, .nombre = 1, .modes = 1, .personnes = 4},
       false, false, 128},
  };
  for (const auto& k : cas) {
    Lectures l({"s", "v"});
    SArbre* s = l.Noeud(Lecture(l, k.sujet));
    SArbre* v = l.Noeud(Lecture(l, k.verbe));
    c_.poids = 128;
    EXPECT_EQ(c_.DonneAccordPersonne(s, v, k.penalise, false), k.accord) << k.sujet.categorie;
    EXPECT_EQ(c_.poids, k.poids) << k.sujet.categorie;
  }
}

// A second verb of the third person alone never disagrees.
TEST_F(SujetsQuantites, VerbesDiscordants) {
  Lectures l({"a", "b"});
  SArbre* v1 = l.Noeud(l.Ajoute({.categorie = 151, .nombre = 1, .modes = 1, .personnes = 1}));
  SArbre* impersonnel = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .nombre = 1, .modes = 1, .personnes = 4}));
  SArbre* deuxieme = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .nombre = 1, .modes = 1, .personnes = 2}));
  EXPECT_FALSE(c_.VerbesDiscordants(v1, impersonnel));
  EXPECT_TRUE(c_.VerbesDiscordants(v1, deuxieme));
  EXPECT_TRUE(c_.VerbesDiscordants(v1, nullptr));
}

// «nombre» without a complement is a quantity expression complete by
// itself; «huit jours en» and «quinze jours en», not «dix».
TEST_F(SujetsQuantites, ExpressionsDeQuantite) {
  Lectures l({"le", "nombre"});
  SArbre* nombre = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .traits = {1421}, .fixe = MotFixeNombre}));
  SArbre* complement = nombre;
  bool sans = false;
  EXPECT_TRUE(nombre->EstExpressionDeQuantite(&complement, &sans, false, false));
  EXPECT_EQ(complement, nullptr);
  EXPECT_TRUE(sans);
  SArbre* simple = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  EXPECT_FALSE(simple->EstExpressionDeQuantite(&complement, &sans, false, false));
  for (const auto& [valeur, jours] : {std::pair{8, true}, {15, true}, {10, false}}) {
    Lectures m({"x", "jours", "en"});
    SArbre* en = m.Noeud(m.Ajoute({.categorie = 5, .position = 2, .fixe = MotFixeEnPrep}));
    Mot* x = m.Ajoute({.categorie = 71});
    x->MetsValeurNumerique(valeur);
    SArbre* n = m.Noeud(x, {Droite(en, 244)});
    EXPECT_EQ(n->EstHuitOuQuinzeJoursEn(), jours) << valeur;
  }
}

// The chain walk with no further step looks at the record itself only;
// the root has no ascendant.
TEST_F(SujetsQuantites, LigneeEtAntecedent) {
  Lectures l({"il", "part"});
  SArbre* il = l.Noeud(l.Ajoute({.categorie = 113}));
  SArbre* part = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}), {Gauche(il, 295)});
  part->MetsTraitSyntaxique(8, true);
  Maman racine{nullptr, part, 0};
  Maman sujet{&racine, il, 295};
  const auto trait8 = [](SArbre* n) { return n->ATraitSyntaxique(8); };
  EXPECT_EQ(TrouveNoeudDansLignee(&sujet, trait8, false, 0), nullptr);
  EXPECT_EQ(TrouveNoeudDansLignee(&sujet, trait8, false, 1), part);
  EXPECT_EQ(TrouveNoeudDansLignee(&sujet, trait8, true, 0), part);
  EXPECT_TRUE(sujet.AAscendantTraitSyntaxique(8));
  EXPECT_FALSE(racine.AAscendantTraitSyntaxique(8));
  // A link of relation 50 is no adverbial link whatever the word.
  Maman attribut{&racine, il, 50};
  EXPECT_FALSE(attribut.EstLienAdverbialAdmis());
  Maman adverbe{&racine, il, 57};
  EXPECT_TRUE(adverbe.EstLienAdverbialAdmis());
}

// «en» + a proper noun: a country (1811) sets the out byte at full weight,
// a town (1524) is accepted at 108/128.
TEST_F(SujetsQuantites, ComplementEnDePays) {
  const struct {
    std::uint16_t info;
    bool accepte;
    std::uint8_t pays, poids;
  } cas[] = {{1811, true, 1, 128}, {1524, true, 0, 108}, {1645, false, 0, 128}};
  for (const auto& k : cas) {
    Lectures l({"en", "France"});
    SArbre* en = l.Noeud(l.Ajoute({.categorie = 5, .fixe = MotFixeEnPrep}));
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 68, .position = 1, .infos = {k.info}, .genre = 2, .nombre = 1}),
                        {Gauche(en, 244)});
    std::uint8_t pays = 0;
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueComplementPrepositionnelMot(n, en, true, false, &pays), k.accepte) << k.info;
    EXPECT_EQ(pays, k.pays) << k.info;
    EXPECT_EQ(c_.poids, k.poids) << k.info;
  }
}

}  // namespace
