// Verb-node reads of the complement checks (clitic pronoun, «il y a»), the
// adverb admitted by region and the refused participial clause.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"

namespace {

using essai::Droite;
using essai::Gauche;

class NoeudsVerbe : public essai::FixtureNoeuds {
 protected:
  NoeudsVerbe() : FixtureNoeuds({"il", "y", "en", "a", "tant"}) {}
};

TEST_F(NoeudsVerbe, PronomClitique) {
  SArbre* verbe = Noeud({.categorie = 151, .position = 3, .modes = 1}, 151);
  struct Cas {
    std::uint16_t categorie;
    bool clitique;
  };
  for (Cas cas : {Cas{108, true}, {146, true}, {147, true}, {148, true}, {149, true}, {150, true}, {113, false},
                  {45, false}, {122, false}}) {
    SArbre* p = Noeud({.categorie = cas.categorie, .position = 1}, cas.categorie);
    EXPECT_EQ(verbe->APronomClitique(p), cas.clitique) << cas.categorie;
  }
  EXPECT_FALSE(verbe->APronomClitique(nullptr));
}

// «il y a», «il y en a»: singular, not the infinitive, masculine «il», and a
// dependant of relation 297 only when it is «en»; then the degree adverbs
// «tant» and «tellement» are refused after it, others not.
TEST_F(NoeudsVerbe, AvoirAvecSujetIl) {
  struct Cas {
    std::uint8_t modes, nombre, genreIl;
    std::uint16_t categorie297;  // 0: none
    bool attendu;
  };
  for (Cas cas : {Cas{1, 1, 1, 0, true}, {1, 1, 1, 146, true}, {1, 1, 1, 148, false}, {16, 1, 1, 0, false},
                  {1, 2, 1, 0, false}, {1, 1, 2, 0, false}}) {
    SArbre* il = Noeud({.categorie = 113, .position = 0, .fixe = MotFixeIl, .genre = cas.genreIl, .nombre = 1}, 113);
    SArbre* y = Noeud({.categorie = 150, .position = 1}, 150);
    SArbre* a = nullptr;
    if (cas.categorie297) {
      SArbre* en = Noeud({.categorie = cas.categorie297, .position = 2}, cas.categorie297);
      a = Noeud({.categorie = 151, .position = 3, .fixe = MotFixeAvoir, .nombre = cas.nombre, .modes = cas.modes}, 151,
                {Gauche(il, 295), Gauche(y, 286), Gauche(en, 297)});
    } else {
      a = Noeud({.categorie = 151, .position = 3, .fixe = MotFixeAvoir, .nombre = cas.nombre, .modes = cas.modes}, 151,
                {Gauche(il, 295), Gauche(y, 286)});
    }
    EXPECT_EQ(a->EstAvoirAvecSujetIl(), cas.attendu)
        << int(cas.modes) << int(cas.nombre) << int(cas.genreIl) << cas.categorie297;
  }
  SArbre* il = Noeud({.categorie = 113, .position = 0, .fixe = MotFixeIl, .genre = 1, .nombre = 1}, 113);
  SArbre* y = Noeud({.categorie = 150, .position = 1}, 150);
  SArbre* a = Noeud({.categorie = 151, .position = 3, .fixe = MotFixeAvoir, .nombre = 1, .modes = 1}, 151,
                    {Gauche(il, 295), Gauche(y, 286)});
  SArbre* tant = Noeud({.categorie = 35, .position = 4, .fixe = MotFixeTant}, 35);
  SArbre* beaucoup = Noeud({.categorie = 35, .position = 4}, 35);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.VerifieAdverbeDeDegre(a, tant, false));
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieAdverbeDeDegre(a, beaucoup, false));
}

int regionEssai = 0;

class AdverbeSelonRegion : public ::testing::Test {
 protected:
  void SetUp() override {
    InstalleLecteurReglagesMots({.region = [](const ContextePerso&) { return regionEssai; }});
  }
  void TearDown() override {
    InstalleLecteurReglagesMots({});
    regionEssai = 0;
  }
  ContextePerso contexte_;
};

// Trait 1451 on a single word anywhere; trait 1037 without 1036 outside
// France only.
TEST_F(AdverbeSelonRegion, TraitsEtRegion) {
  struct Cas {
    std::vector<std::uint16_t> traits;
    const char* forme;
    int region;
    bool attendu;
  };
  const std::vector<Cas> table = {
      {{1451}, nullptr, 2, true},      {{1451}, "peu à peu", 2, false}, {{1451}, "peu à peu", 3, false},
      {{1451, 1037}, "peu à peu", 3, true}, {{1037}, nullptr, 3, true},  {{1037}, nullptr, 2, false},
      {{1037, 1036}, nullptr, 3, false}, {{}, nullptr, 3, false},
  };
  for (const Cas& cas : table) {
    regionEssai = cas.region;
    essai::Lectures l({"davantage"}, &contexte_);
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 35, .position = 0, .traits = cas.traits, .forme = cas.forme}));
    EXPECT_EQ(n->EstAdverbeSelonRegion(), cas.attendu) << (cas.forme ? cas.forme : "-") << " " << cas.region;
  }
}

class Participiale : public essai::FixtureNoeuds {
 protected:
  Participiale() : FixtureNoeuds({"le", "cela", "ici", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"}) {}
  // A participle on a token of its own, with another reading of category
  // `autre` (0: none) over it.
  SArbre* Participe(std::vector<std::uint16_t> traits, NoMotFixe fixe = 0, std::uint16_t autre = 0,
                    std::initializer_list<essai::Lien> liens = {}) {
    ++position_;
    if (autre) l_.Ajoute({.categorie = autre, .position = position_});
    return Noeud({.categorie = 151, .position = position_, .traits = traits, .fixe = fixe, .modes = 32}, 151, liens);
  }
  int position_ = 2;
};

// True refuses: a bare participle that also reads as an adjective, a bare
// «étant», a bare transitive verb, «suivant»; a complemented or intransitive
// one goes through.
TEST_F(Participiale, RefusDeLaProposition) {
  SArbre* ici = Noeud({.categorie = 35, .position = 2}, 35);
  SArbre* cela = Noeud({.categorie = 122, .position = 1, .fixe = MotFixeCela}, 122);
  struct Cas {
    const char* nom;
    SArbre* v;
    bool refuse;
  };
  const std::vector<Cas> table = {
      {"adjective reading", Participe({}, 0, 51), true},
      {"adjective reading, complemented", Participe({}, 0, 51, {Droite(ici, 50)}), false},
      {"bare être", Participe({}, MotFixeEtreV), true},
      {"bare transitive", Participe({2681}), true},
      {"transitive with 2684", Participe({2681, 2684}), false},
      {"transitive with a complement", Participe({2681}, 0, 0, {Droite(ici, 50)}), false},
      {"intransitive", Participe({}), false},
      {"suivant", Participe({}, MotFixeSuivre), true},
  };
  for (const Cas& cas : table) {
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.VerifieVerbeAvecPronomDemonstratif(cas.v), cas.refuse) << cas.nom;
    EXPECT_EQ(c_.poids, 128) << cas.nom;
  }
  // «être» before «cela», when asked, is judged as any other verb.
  SArbre* etant = Participe({}, MotFixeEtreV);
  EXPECT_TRUE(c_.VerifieVerbeAvecPronomDemonstratif(etant, cela, false, false));
  EXPECT_FALSE(c_.VerifieVerbeAvecPronomDemonstratif(etant, cela, false, true));
  // The adjective reading with a right dependant 57 is refused with the flag only.
  SArbre* avec57 = Participe({}, 0, 51, {Droite(ici, 57)});
  EXPECT_FALSE(c_.VerifieVerbeAvecPronomDemonstratif(avec57));
  EXPECT_TRUE(c_.VerifieVerbeAvecPronomDemonstratif(avec57, nullptr, true));
}

// A probable noun whose only dependant is a masculine object «le»: 75 % and
// let through without the flag; with it, judged as a verb.
TEST_F(Participiale, NomProbableAvecObjetLe) {
  SArbre* le = Noeud({.categorie = 148, .position = 0, .genre = 1}, 148);
  SArbre* v = Participe({2681}, 0, 45, {Gauche(le, 81)});
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.VerifieVerbeAvecPronomDemonstratif(v));
  EXPECT_EQ(c_.poids, 96);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.VerifieVerbeAvecPronomDemonstratif(v, nullptr, true));
  EXPECT_EQ(c_.poids, 128);
  SArbre* la = Noeud({.categorie = 148, .position = 0, .genre = 2}, 148);
  SArbre* f = Participe({2681}, 0, 45, {Gauche(la, 81)});
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.VerifieVerbeAvecPronomDemonstratif(f));
  EXPECT_EQ(c_.poids, 128);
}

}  // namespace
