// The settings gates of the writer profile through the installed settings
// reader: skill, region and the standard context.
#include <gtest/gtest.h>

#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_reglages_espaces.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"

namespace {

// Runs the profile predicates against settings the tests control. SetUp installs a reader whose
// lambdas ignore the context they receive and read one shared variable, so a test changes the
// profile by assigning that variable, with no new installation. The first test walks a table that
// way; the second removes the reader to reach the fallback values. The rows place minimum skill at
// 0, maximum at 2, and Québec at region 3.
struct Reglages {
  int habilete = 1, region = 0;
  bool standard = true, rectification = false;
};
Reglages reglages;

class ProfilAuteur : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambdas need no capture because the settings variable has static storage; they read it
    // at call time, so later assignments are seen at once.
    InstalleLecteurReglagesMots(
        {.region = [](const ContextePerso&) { return reglages.region; },
         .pronomsNous = nullptr,
         .habilete = [](const ContextePerso&) { return reglages.habilete; },
         .contexteStandard = [](const ContextePerso&) { return reglages.standard; },
         .rectificationAvecChoixAmbiguite = [](const ContextePerso&) { return reglages.rectification; }});
  }
  void TearDown() override {
    InstalleLecteurReglagesMots({});
    // Restores the member initializers (skill 1, region 0, standard true, rectification false), so
    // values left by the last table row do not reach the next test.
    reglages = {};
  }
  ContextePerso contexte_;
};

TEST_F(ProfilAuteur, PortesSelonHabileteRegionEtContexte) {
  using Porte = bool (*)(const ContextePerso*);
  struct Cas {
    const char* nom;
    Porte porte;
    // Filled in the order skill, region, standard, rectification. Rows giving three values leave
    // rectification false.
    Reglages r;
    bool attendu;
  };
  const Cas cas[] = {
      {"pas max", EstHabiletePasMax, {1, 0, true}, true},
      {"pas max", EstHabiletePasMax, {2, 0, true}, false},
      {"pas max, standard", EstHabiletePasMaxEtOptionSansBit2, {0, 0, true}, true},
      {"pas max, standard", EstHabiletePasMaxEtOptionSansBit2, {0, 0, false}, false},
      {"selon option", EstHabiletePasMaxOuMinSelonOption, {0, 0, false}, true},
      {"selon option", EstHabiletePasMaxOuMinSelonOption, {1, 0, false}, false},
      {"selon option", EstHabiletePasMaxOuMinSelonOption, {2, 0, true}, false},
      {"min", EstHabileteMin, {0, 0, true}, true},
      {"max", EstHabileteMax, {2, 0, true}, true},
      {"sauf Québec hors standard", EstHabiletePasMaxSaufQuebecHorsStandard, {1, 3, false}, false},
      {"sauf Québec hors standard", EstHabiletePasMaxSaufQuebecHorsStandard, {1, 3, true}, true},
      {"Québec et pas max", EstRegionQuebecCanadaEtHabiletePasMax, {1, 3, true}, true},
      {"Québec et pas max", EstRegionQuebecCanadaEtHabiletePasMax, {2, 3, true}, false},
      {"autre région", EstRegionAutreEtHabiletePasMax, {1, 2, false}, true},
      {"autre région", EstRegionAutreEtHabiletePasMax, {1, 2, true}, false},
      {"autre région", EstRegionAutreEtHabiletePasMax, {1, 0, false}, false},
      {"max hors standard", EstHabileteMaxHorsContexteStandard, {2, 0, false}, true},
      {"max hors standard", EstHabileteMaxHorsContexteStandard, {2, 0, true}, false},
      {"min hors standard", EstHabileteMinHorsContexteStandard, {0, 0, false}, true},
      {"min hors standard", EstHabileteMinHorsContexteStandard, {0, 0, true}, false},
      {"Québec", EstRegionQuebecCanada, {1, 3, true}, true},
      {"hors Québec", EstRegionAutreQueQuebecCanada, {1, 3, true}, false},
      {"rectification", EstRectificationFrancaisAvecChoixAmbiguite, {1, 0, true, true}, true},
  };
  for (const Cas& c : cas) {
    // Must come before the call: the context stays the same for all rows, and only this assignment
    // makes the answers differ.
    reglages = c.r;
    EXPECT_EQ(c.porte(&contexte_), c.attendu)
        << c.nom << " habileté " << c.r.habilete << " région " << c.r.region << " standard " << c.r.standard;
  }
}

// Without a reader, the declared defaults: middle skill, no region, a
// standard context.
TEST_F(ProfilAuteur, ValeursParDefautSansLecteur) {
  // Replaces the reader SetUp has just installed, so the predicates below no longer consult the
  // shared settings.
  InstalleLecteurReglagesMots({});
  EXPECT_TRUE(EstHabiletePasMax(&contexte_));
  EXPECT_TRUE(EstHabiletePasMaxEtOptionSansBit2(&contexte_));
  EXPECT_FALSE(EstHabileteMin(&contexte_));
  EXPECT_FALSE(EstRegionQuebecCanada(&contexte_));
  EXPECT_FALSE(EstRectificationFrancaisAvecChoixAmbiguite(&contexte_));
  // A null context is accepted here and gives the same answer as a real one.
  EXPECT_TRUE(EstHabiletePasMax(nullptr));
}

}  // namespace
