// Complements after a noun or a verb: the right complement «entre» + pronoun,
// «aussi»/«itou»/«avec» after their head, and the street names of the
// address check, on hand-made nodes.
#include <gtest/gtest.h>

#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_adjectifs_groupes_nominaux.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

class ComplementsAdresses : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// The complement is handed out even when it is not «entre» + plural pronoun.
TEST_F(ComplementsAdresses, ComplementDroitEntrePronom) {
  for (NoMotFixe introducteur : {NoMotFixe(MotFixeEntre), NoMotFixe(0)}) {
    Lectures l({"choix", "entre", "eux"});
    SArbre* i = l.Noeud(l.Ajoute({.categorie = 5, .position = 1, .fixe = introducteur}));
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 109, .position = 2, .nombre = 2}), {Gauche(i, 244)});
    d->MetsCategorie(406);
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45}), {Droite(d, 92)});
    SArbre* sortie = nullptr;
    EXPECT_EQ(ArbreDonneComplementDroit(n, &sortie), introducteur != 0);
    EXPECT_EQ(sortie, d);
  }
}

// «aussi» and «itou» cost 70 % without a comma after them, «avec» 85 % more;
// after «autre» they need the comma (or the sentence end).
TEST_F(ComplementsAdresses, AussiItouAvec) {
  const struct {
    NoMotFixe tete, adverbe;
    bool virgule, admis;
    std::uint8_t poids;
  } cas[] = {{0, MotFixeAussi, true, true, 128},       {0, MotFixeAussi, false, true, 89},
             {0, MotFixeItou, true, true, 128},        {0, MotFixeAvecAdv, true, true, 108},
             {MotFixeAutreN, MotFixeAussi, false, false, 128}, {MotFixeAutreN, MotFixeAussi, true, true, 128},
             {0, 0, true, false, 128}};
  for (const auto& k : cas) {
    Lectures l({"moi", "aussi", k.virgule ? "," : "et", "x"});
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 45, .fixe = k.tete}));
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .fixe = k.adverbe}));
    l.Ajoute({.categorie = k.virgule ? std::uint16_t(184) : std::uint16_t(157), .position = 2});
    l.Ajoute({.categorie = 45, .position = 3});
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueAussiItouAvec(h, d, false), k.admis) << k.tete << " " << k.adverbe << k.virgule;
    EXPECT_EQ(c_.poids, k.poids) << k.tete << " " << k.adverbe << k.virgule;
  }
}

// «Grande Allée» with its capitals is a street of its own; «grande allée»
// is not, and a word without street trait never is.
TEST_F(ComplementsAdresses, GrandeAllee) {
  const struct {
    const char *grande, *allee;
    std::vector<std::uint16_t> traits;
    bool adresse;
  } cas[] = {{"Grande", "Allée", {1183}, true}, {"grande", "allée", {1183}, false}, {"Grande", "Allée", {}, false}};
  for (const auto& k : cas) {
    Lectures l({k.grande, k.allee});
    SArbre* g = l.Noeud(l.Ajoute({.categorie = 51, .fixe = MotFixeGrand}));
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .traits = k.traits, .fixe = MotFixeAllee}),
                        {Gauche(g, 151)});
    EXPECT_EQ(a->EstGrandeAllee(), k.grande[0] == 'G') << k.grande;
    EXPECT_EQ(c_.EvalueAdresse(a, false, false), k.adresse) << k.grande << k.traits.size();
    EXPECT_EQ(c_.EvalueComplementDeQuantite(a, false, false), k.adresse) << k.grande << k.traits.size();
  }
}

}  // namespace
