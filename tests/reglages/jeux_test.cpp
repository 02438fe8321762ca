// Settings sets: sizes, conditional values as they are applied, and text form.
#include <gtest/gtest.h>

#include <string>

#include "reglages/conditions_jeux.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"

using namespace reglages_fr;
using jeux_de_reglages::ValeurAbstraite;

namespace {

// The sets are lists of elements, each tying a setting to a fixed or conditional value. Conditions
// read the settings when the value is asked for, so the tests first move region, ability or
// options and only then read or apply a set.
class Jeux : public ::testing::Test {
 protected:
  ContextePerso contexte;
  ReglagesFR reglages{contexte};
  // Read-only pointer to the global settings of the context. The tests change options and panel
  // identifiers through contexte.DonneReglagesGlobaux(), and the sets obtained with this pointer
  // reflect those changes.
  const ReglagesGlobaux* globaux = contexte.DonneReglagesGlobaux();

  // Finds the element of a setting and evaluates it in the present state. A missing element
  // records a failure, because the empty value returned then is also a legitimate result that
  // several checks expect.
  ValeurAbstraite ValeurDe(const ReglagesMonolingues::Jeu& jeu, PositionReglage p) {
    for (const auto& e : jeu)
      if (e.DonneReglage() == reglages.Donne(p)) return e.DonneExpression();
    ADD_FAILURE() << "pas d’élément pour " << int(p.panneau) << "," << p.index;
    return ValeurAbstraite();
  }
};

// The tests below tell these sliders apart by index alone, which holds only while the six share
// one panel.
const PositionReglage kCurseursRegionaux[6] = {
    pos::kRegionalismesAlerterBelgique, pos::kRegionalismesAlerterFrance,   pos::kRegionalismesAlerterQuebec,
    pos::kRegionalismesAlerterSuisse,   pos::kRegionalismesAlerterAntilles, pos::kRegionalismesAlerterAutres,
};

TEST_F(Jeux, Tailles) {
  // A null root asks for the sets of the whole module, one per panel, in the order of the table
  // below.
  auto ensemble = reglages.DonneJeuxParPanneau(globaux, nullptr);
  const std::uint8_t panneaux[] = {3, 0, 1, 4, 5, 6, 9, 8, 10};
  // These sizes add up to 148. The initial set starts with 13 elements of its own, and 13 + 148
  // gives the 161 checked further down.
  const std::size_t tailles[] = {21, 17, 7, 14, 8, 7, 38, 21, 15};
  ASSERT_EQ(ensemble.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    // The first member is the panel identifier, 0 as long as none has been registered.
    EXPECT_EQ(ensemble[i].first, 0);
    EXPECT_EQ(ensemble[i].second.size(), tailles[i]);
    for (const auto& e : ensemble[i].second) EXPECT_EQ(e.DonneReglage()->DonneId().Panneau(), panneaux[i]);
  }
  // A given root narrows the result to one set. Root 8 gives 38 elements, the size that the table
  // above pairs with panel 9.
  auto espacements = reglages.DonneJeuxParPanneau(globaux, reglages.DonneRacinePanneau(8));
  ASSERT_EQ(espacements.size(), 1u);
  EXPECT_EQ(espacements[0].second.size(), 38u);
  // A setting that is not a panel root gives an empty list, not an error.
  EXPECT_TRUE(reglages.DonneJeuxParPanneau(globaux, reglages.Donne(pos::kAuteurRegion)).empty());

  auto initial = reglages.DonneJeuInitial(globaux);
  ASSERT_EQ(initial.size(), 161u);
  const PositionReglage premiers[] = {pos::kAuteurHabilete, pos::kAuteurRegion, pos::kPronomsGenreJe};
  // Ability and region lead the initial set, and conditions of other elements depend on them, as
  // the false friends below do.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(initial[i].DonneReglage(), reglages.Donne(premiers[i]));
  EXPECT_EQ(initial[12].DonneReglage(), reglages.Donne(pos::kPhonetiquePrononciation));
  // Index 13 is the first element after the 13 leading ones. It belongs to panel 3, which also
  // opens the list of sets by panel.
  EXPECT_EQ(initial[13].DonneReglage()->DonneId().Panneau(), 3u);
  EXPECT_EQ(reglages.DonneJeuMaximal(globaux).size(), 140u);
  EXPECT_EQ(reglages.DonneJeuMinimal(globaux).size(), 83u);
  EXPECT_EQ(reglages.DonneJeuIntermediaire(globaux).size(), 139u);
  EXPECT_EQ(reglages.DonneJeuTolerant(globaux).size(), 106u);

  // A panel whose root the framework knows gets its identifier.
  contexte.DonneReglagesGlobaux()->MetsIdPanneau(nullptr, 7);
  EXPECT_EQ(reglages.DonneJeuxParPanneau(globaux, nullptr)[0].first, 7);
}

TEST_F(Jeux, ValeursAuConstruire) {
  // The initial set, applied by the constructor.
  EXPECT_EQ(reglages.Entier(pos::kAuteurHabilete), 1);
  EXPECT_EQ(reglages.Entier(pos::kGuillemetsDeuxiemeRang), 2);
  EXPECT_EQ(reglages.Entier(pos::kEspacementsEspaceAvantDeuxPoints), 2);
  EXPECT_EQ(reglages.Entier(pos::kConfusionsAlerterHomonymes), 2);  // option without bit 2
  EXPECT_EQ(reglages.Entier(pos::kExpressionsAnglaisesAlerterFauxAmis), 0);
  EXPECT_FALSE(reglages.Booleen(pos::kExpressionsAnglaisesRemplacerAnglicismes));
  EXPECT_TRUE(reglages.Booleen(pos::kReglRapidesHiatus));
  EXPECT_FALSE(reglages.Booleen(pos::kGeneralAlerteIdentAlphanum));
  // The six sliders at 0 match what the next test obtains for region 0.
  for (PositionReglage p : kCurseursRegionaux) EXPECT_EQ(reglages.Entier(p), 0);
}

TEST_F(Jeux, ConditionsSelonRegionEtHabilete) {
  // Asks for the set again at each use. Root 1 is the author's panel, yet applying its set moves
  // the regional sliders.
  auto auteur = [&] { return reglages.DonneJeuxParPanneau(globaux, reglages.DonneRacinePanneau(1)); };
  reglages.Mets(pos::kAuteurRegion, std::int32_t{3});
  jeux_de_reglages::AppliqueEnsembleJeuDeReglages(auteur());
  // In this test region 1 goes with Belgium, 2 with France, 3 with Quebec and 4 with Switzerland,
  // while 0 matches none of the sliders. Region 3 therefore puts the Quebec slider at 1 and the
  // other five at 0.
  for (PositionReglage p : kCurseursRegionaux)
    EXPECT_EQ(reglages.Entier(p), p.index == pos::kRegionalismesAlerterQuebec.index ? 1 : 0);
  reglages.Mets(pos::kAuteurRegion, std::int32_t{0});
  jeux_de_reglages::AppliqueEnsembleJeuDeReglages(auteur());
  for (PositionReglage p : kCurseursRegionaux) EXPECT_EQ(reglages.Entier(p), 0);

  // Maximal: 2 on the author's region, the empty value elsewhere.
  reglages.Mets(pos::kAuteurRegion, std::int32_t{2});
  auto maximal = reglages.DonneJeuMaximal(globaux);
  for (PositionReglage p : kCurseursRegionaux) {
    ValeurAbstraite v = ValeurDe(maximal, p);
    if (p.index == pos::kRegionalismesAlerterFrance.index)
      EXPECT_EQ(v, ValeurAbstraite(2));
    else
      EXPECT_TRUE(v.EstVide());
  }
  // Intermediate: the author's region and every slider already at 2.
  reglages.Mets(pos::kAuteurRegion, std::int32_t{1});
  reglages.Mets(pos::kRegionalismesAlerterSuisse, std::int32_t{2});
  reglages.Mets(pos::kRegionalismesAlerterFrance, std::int32_t{1});
  auto intermediaire = reglages.DonneJeuIntermediaire(globaux);
  for (PositionReglage p : kCurseursRegionaux) {
    ValeurAbstraite v = ValeurDe(intermediaire, p);
    // Belgium is the author's region and Switzerland stands at 2, so both get 1. France stands at
    // 1, which is not enough, and gets the empty value.
    bool un = p.index == pos::kRegionalismesAlerterBelgique.index || p.index == pos::kRegionalismesAlerterSuisse.index;
    EXPECT_EQ(v, un ? ValeurAbstraite(1) : ValeurAbstraite());
  }
  // Applied only after the values have been read. Applying lowers the Swiss slider from 2 to 1,
  // and its condition, evaluated again, would no longer hold.
  jeux_de_reglages::AppliqueJeuDeReglages(intermediaire);
  EXPECT_EQ(reglages.Entier(pos::kRegionalismesAlerterFrance), 1);  // the empty value leaves it

  // False friends of the vocabulary set: F1.
  struct Cas {
    // Outside region 3 the value is 0 whatever the ability. In region 3 it is 2 for ability 0 and
    // 1 for the abilities above.
    int region, habilete, attendu;
  } fauxAmis[] = {{2, 0, 0}, {3, 0, 2}, {3, 1, 1}, {3, 2, 1}};
  for (const Cas& c : fauxAmis) {
    reglages.Mets(pos::kAuteurRegion, std::int32_t{c.region});
    reglages.Mets(pos::kAuteurHabilete, std::int32_t{c.habilete});
    auto vocabulaire = reglages.DonneJeuxParPanneau(globaux, reglages.DonneRacinePanneau(5));
    EXPECT_EQ(ValeurDe(vocabulaire[0].second, pos::kExpressionsAnglaisesAlerterFauxAmis), ValeurAbstraite(c.attendu))
        << c.region << " " << c.habilete;
  }
  // Space before the colon: 5 for Switzerland, 2 elsewhere, 4 in the tolerant set.
  for (int region : {4, 2}) {
    reglages.Mets(pos::kAuteurRegion, std::int32_t{region});
    const ValeurAbstraite attendu(region == 4 ? 5 : 2);
    EXPECT_EQ(ValeurDe(reglages.DonneJeuMaximal(globaux), pos::kEspacementsEspaceAvantDeuxPoints), attendu);
    EXPECT_EQ(ValeurDe(reglages.DonneJeuIntermediaire(globaux), pos::kEspacementsEspaceAvantDeuxPoints), attendu);
    EXPECT_EQ(ValeurDe(reglages.DonneJeuTolerant(globaux), pos::kEspacementsEspaceAvantDeuxPoints), ValeurAbstraite(4));
  }
}

TEST_F(Jeux, OptionDuContexte) {
  // The value is 2 when bit 2 is absent or the ability is 0, and 1 otherwise. Only the first row
  // has the bit together with ability 1, so it alone expects 1.
  struct Cas {
    bool bit2;
    int habilete, attendu;
  } cas[] = {{true, 1, 1}, {false, 1, 2}, {true, 0, 2}};
  for (const Cas& c : cas) {
    contexte.DonneReglagesGlobaux()->MetsOptions(c.bit2 ? 2 : 0);
    reglages.Mets(pos::kAuteurHabilete, std::int32_t{c.habilete});
    jeux_de_reglages::AppliqueEnsembleJeuDeReglages(
        reglages.DonneJeuxParPanneau(globaux, reglages.DonneRacinePanneau(5)));
    for (PositionReglage p : {pos::kConfusionsAlerterHomonymes, pos::kConfusionsAlerterParonymes,
                              pos::kConfusionsAlerterSemantiques, pos::kConfusionsAlerterDiverses})
      EXPECT_EQ(reglages.Entier(p), c.attendu) << c.bit2 << " " << c.habilete;
  }
  // Options still hold 2 from the last row. Removing the option altogether is not standard either;
  // the context becomes standard only when the option is present with value 0.
  EXPECT_FALSE(reglages.EstContexteStandard());
  contexte.DonneReglagesGlobaux()->RetireOptions();
  EXPECT_FALSE(reglages.EstContexteStandard());
  auto vocabulaire = reglages.DonneJeuxParPanneau(globaux, reglages.DonneRacinePanneau(5));
  EXPECT_EQ(ValeurDe(vocabulaire[0].second, pos::kConfusionsAlerterHomonymes), ValeurAbstraite(2));
  contexte.DonneReglagesGlobaux()->MetsOptions(0);
  EXPECT_TRUE(reglages.EstContexteStandard());
}

// The second settings mode is the option value 2 exactly; the standard
// context and a context without option setting are never in it.
TEST_F(Jeux, ModeReglages2) {
  // The values 6 and 3 contain bit 2 and still give false, since the mode compares the whole
  // value. The confusion sliders, by contrast, test that bit with a mask.
  const struct {
    int options;
    bool attendu;
  } cas[] = {{2, true}, {0, false}, {6, false}, {3, false}};
  for (const auto& c : cas) {
    contexte.DonneReglagesGlobaux()->MetsOptions(c.options);
    EXPECT_EQ(contexte.EstModeReglages2(), c.attendu) << c.options;
  }
  contexte.DonneReglagesGlobaux()->RetireOptions();
  EXPECT_FALSE(contexte.EstModeReglages2());
  contexte.DonneReglagesGlobaux()->MetsOptions(0);
}

// Compares the text form character by character, commas and line breaks included. A conditional
// element ends with a comma after its brace, a fixed one with the line break alone.
TEST_F(Jeux, FormeTexte) {
  const std::string quebec = "\"reglages.regionalismes.alerterQuebec\": ";
  auto maximal = reglages.DonneJeuMaximal(globaux);
  std::string texteR2, texteO;
  // If the element were missing, the string would stay empty and the comparison below would fail.
  for (const auto& e : maximal)
    if (e.DonneReglage() == reglages.Donne(pos::kRegionalismesAlerterQuebec)) texteR2 = e.DonneTexte();
  // There is no valeurSiFaux line because this condition has no other branch; when it is false the
  // element gives the empty value.
  EXPECT_EQ(texteR2, quebec +
                         "{\noperateur: \"Si\",\nexpression: {\noperateur: \"EstEgal\",\nreglage: "
                         "\"reglages.auteur.region\",\nvaleur: 3,\n},\nvaleurSiVrai: 2\n},\n");
  auto vocabulaire = reglages.DonneJeuxParPanneau(globaux, reglages.DonneRacinePanneau(5))[0].second;
  for (const auto& e : vocabulaire)
    if (e.DonneReglage() == reglages.Donne(pos::kConfusionsAlerterHomonymes)) texteO = e.DonneTexte();
  // The option is written by its identity, IdReglage(0, 0, 0), in the place where other settings
  // show their key. Read as a rule: 2 if the masked bit is absent or the ability is 0, else 1.
  EXPECT_EQ(texteO,
            "\"reglages.confusions.alerterHomonymes\": {\noperateur: \"Si\",\nexpression: {\noperateur: \"Ou\",\n"
            "expressions: [\n{\noperateur: \"Non\",\nexpression: {\noperateur: \"EtBinaire\",\nreglage: "
            "\"IdReglage(0, 0, 0)\",\nmasque: 2,\n},\n},\n{\noperateur: \"EstEgal\",\nreglage: "
            "\"reglages.auteur.habilete\",\nvaleur: 0,\n},\n],\n},\nvaleurSiVrai: 2\nvaleurSiFaux: 1\n},\n");
  for (const auto& e : vocabulaire) {
    if (e.DonneReglage() == reglages.Donne(pos::kExpressionsAnglaisesAlerterFauxAmis)) {
      // The false friends take one of three values, so the other branch of the first condition
      // holds a second one.
      EXPECT_NE(e.DonneTexte().find("valeurSiFaux: {\noperateur: \"Si\",\n"), std::string::npos) << e.DonneTexte();
    }
  }
  // A fixed element.
  EXPECT_EQ(maximal.front().DonneTexte(), "\"reglages.niveaux.alerterNiveauxDeLangue\": true\n");
}

// A condition that counts its evaluations.
struct Compteur {
  // A pointer, so that copies of the condition, such as the one stored in OpOu, go on counting in
  // the same variable.
  int* appels;
  bool valeur;
};
// The OpOu template finds this overload through the namespace of its argument, so the function has
// to stay in the namespace of Compteur.
bool Evalue(const Compteur& c) {
  ++*c.appels;
  return c.valeur;
}

TEST(Conditions, OuCourtCircuitEtCopies) {
  using namespace logique_declarative;
  int premier = 0, second = 0;
  OpOu<Compteur, Compteur> ou(Compteur{&premier, true}, Compteur{&second, false});
  EXPECT_TRUE(Evalue(ou));
  EXPECT_EQ(premier, 1);
  // The first operand is true, so the second must not be evaluated at all.
  EXPECT_EQ(second, 0);
  // Changes the copy held by OpOu, not the temporary it was built from. With the first operand
  // false, the second is evaluated once and decides the result.
  ou.expressions.first.valeur = false;
  EXPECT_FALSE(Evalue(ou));
  EXPECT_EQ(second, 1);

  ContextePerso contexte;
  ReglagesFR reglages(contexte);
  Reglage* region = reglages.Donne(pos::kAuteurRegion);
  // The element lives on the heap so that it can be destroyed before its copy is used.
  auto element = std::make_unique<jeux_de_reglages::ElementJeuDeReglages>(
      ElementConditionnel(reglages.Donne(pos::kAuteurHabilete), Si(jeux_de_reglages::EstEgal(region, 3), 2, 0)));
  jeux_de_reglages::ElementJeuDeReglages copie = *element;
  const std::string texte = element->DonneTexte();
  // From here the copy must stand alone. Its condition still refers to the region setting, which
  // belongs to reglages and is alive until the end of the test.
  element.reset();
  EXPECT_EQ(copie.DonneExpression(), ValeurAbstraite(0));
  region->MetsValeur(std::int32_t{3});  // evaluated anew at each call
  EXPECT_EQ(copie.DonneExpression(), ValeurAbstraite(2));
  // The text describes the condition, not its present result, so it stays the same although the
  // value has gone from 0 to 2.
  EXPECT_EQ(copie.DonneTexte(), texte);
  EXPECT_EQ(texte.rfind("\"reglages.auteur.habilete\": {\noperateur: \"Si\",\n", 0), 0u);
}

}  // namespace
