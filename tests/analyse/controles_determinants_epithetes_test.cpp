// The epithet checks shared with the determiners: a noun whose reading of
// the other number should take the determiner, the epithet of a bare
// coordination, the third-person pronoun after a noun and a subject that
// agrees with a detached epithet's verb.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_determinants_epithetes.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "arbres_test.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Gauche;
using essai::Lectures;
using essai::Lu;
using essai::PhraseDeNoeuds;
using essai::PhraseDeRegles;

class DeterminantsEpithetes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// «les souris»: the singular reading is refused when a plural reading of the
// same form exists; a noun without such a reading or with a determiner that
// agrees is not refused.
TEST_F(DeterminantsEpithetes, NombreIncompatibleAvecVariante) {
  struct Cas {
    const char* nom;
    std::uint8_t nombreNom, nombreDet;
    bool variante;
    bool refuse;
  };
  const Cas cas[] = {
      {"singulier, variante plurielle", 1, 2, true, true},
      {"sans variante", 1, 2, false, false},
      {"nombres accordés", 2, 2, true, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"les", "souris"});
    SArbre* det = l.Noeud(l.Ajoute({.categorie = 53, .genre = 3, .nombre = k.nombreDet}));
    SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .genre = 2, .nombre = k.nombreNom}));
    if (k.variante) l.Ajoute({.categorie = 45, .position = 1, .genre = 2, .nombre = std::uint8_t(3 - k.nombreNom)});
    EXPECT_EQ(nom->EstNombreIncompatibleAvecVariante(det), k.refuse) << k.nom;
  }
}

// The epithet of a coordination without determiner: kind 4 («et») passes;
// a lone noun, a last member «autre» and a coordination of numbers of
// another kind than 8 do not.
TEST_F(DeterminantsEpithetes, CoordinationSansDeterminant) {
  struct Cas {
    const char* nom;
    Lu premier, dernier;
    bool admis;
  };
  const Cas cas[] = {
      {"robe et manteau", {.categorie = 45}, {.categorie = 45}, true},
      {"dernier membre «autre»", {.categorie = 45}, {.categorie = 45, .fixe = 32}, false},
      {"deux et trois", {.categorie = 69}, {.categorie = 69}, false},
  };
  for (const Cas& k : cas) {
    PhraseDeNoeuds g({"robe", "et", "manteau", "neufs"});
    Lu premier = k.premier, dernier = k.dernier;
    dernier.position = 2;
    SArbre* a = g.Feuille(premier);
    SArbre* et = g.Feuille({.categorie = 157, .position = 1});
    SArbre* paire = g.Attache(g.Attache(a, et, 3), g.Feuille(dernier), 2, 45);
    ASSERT_TRUE(paire->EstCoordination()) << k.nom;
    SArbre* neufs = g.Feuille({.categorie = 51, .position = 3, .genre = 1, .nombre = 2});
    g.contexte.ReinitialiseEtat();
    EXPECT_EQ(g.contexte.EstCoordinationSansDeterminant(paire, neufs), k.admis) << k.nom;
    EXPECT_EQ(g.contexte.poids, 128) << k.nom;
  }
  PhraseDeNoeuds g({"robe", "neuve"});
  SArbre* robe = g.Feuille({.categorie = 45});
  EXPECT_FALSE(g.contexte.EstCoordinationSansDeterminant(robe, g.Feuille({.categorie = 51, .position = 1})));
}

// A pronoun after a noun must be of the third person; a gender clash halves
// the weight before the epithet check decides.
TEST_F(DeterminantsEpithetes, EpitheteDeTroisiemePersonne) {
  Lectures l({"les", "enfants", "eux", "nous"});
  SArbre* enfants = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .genre = 1, .nombre = 2}));
  SArbre* nous = l.Noeud(l.Ajoute({.categorie = 112, .position = 3, .genre = 3, .nombre = 2, .personnes = 2}));
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.VerifieEpitheteDeTroisiemePersonne(enfants, nous, true));
  EXPECT_EQ(c_.poids, 128);
  SArbre* elles = l.Noeud(l.Ajoute({.categorie = 112, .position = 2, .genre = 2, .nombre = 2, .personnes = 4}));
  c_.ReinitialiseEtat();
  c_.VerifieEpitheteDeTroisiemePersonne(enfants, elles, true);
  EXPECT_EQ(c_.poids, 64);
}

// The nouns that take no epithet after them: «°», a noun that also reads as
// a sure comparative adverb, a period noun with a complement 45, a noun with
// a left dependant 317, «un peu de» with its complement; a plain noun, a
// doubtful adverb reading and a period noun alone take one.
TEST_F(DeterminantsEpithetes, NomSansEpithete) {
  struct Cas {
    const char* nom;
    Lu lu;
    Lu autre;                // another reading of the noun's token (category 0: none)
    std::uint16_t relation;  // a dependant of that relation (0: none); 317 on the left
    bool refuse;
  };
  const Cas cas[] = {
      {"nom simple", {.categorie = 45}, {}, 0, false},
      {"«°»", {.categorie = 45, .fixe = 10}, {}, 0, true},
      {"aussi adverbe comparatif", {.categorie = 45}, {.categorie = 36}, 0, true},
      {"adverbe comparatif douteux", {.categorie = 45}, {.categorie = 36, .origine = 3}, 0, false},
      {"période avec complément 45", {.categorie = 45, .infos = {1711}}, {}, 45, true},
      {"période seule", {.categorie = 45, .infos = {1711}}, {}, 0, false},
      {"dépendant gauche 317", {.categorie = 45}, {}, 317, true},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles g({"x", "nom", "y"});
    Lu lu = k.lu;
    lu.position = 1;
    SArbre* nom = g.Feuille(lu);
    if (k.autre.categorie) {
      Lu autre = k.autre;
      autre.position = 1;
      g.lectures.Ajoute(autre);
    }
    if (k.relation == 317)
      nom = g.AttacheAGauche(nom, g.Feuille({.categorie = 35}), 317, 45);
    else if (k.relation)
      nom = g.Attache(nom, g.Feuille({.categorie = 45, .position = 2}), k.relation, 45);
    ASSERT_TRUE(nom) << k.nom;
    EXPECT_EQ(nom->EstNomSansEpithete(), k.refuse) << k.nom;
  }
  // «un peu (de) sel»: the masculine singular determiner before «peu» refuses.
  for (const bool determine : {true, false}) {
    PhraseDeRegles g({"un", "peu", "sel"});
    if (determine) g.Feuille({.categorie = 53, .traits = {1064}, .genre = 1, .nombre = 1});
    SArbre* peu = g.Feuille({.categorie = 45, .position = 1, .fixe = 1185});
    SArbre* sel = g.Feuille({.categorie = 45, .position = 2});
    sel->MetsCategorie(404);
    peu = g.Attache(peu, sel, 92, 45);
    ASSERT_TRUE(peu);
    EXPECT_EQ(peu->EstNomSansEpithete(), determine) << determine;
  }
}

// An adjective before a period noun after a determiner: «les derniers
// (jours)», «les toutes premières (heures)» pass; a bare one, one after an
// indefinite singular determiner and an ordinal of category 73 do not.
TEST_F(DeterminantsEpithetes, OrdinalOuApresDeterminant) {
  struct Cas {
    const char* nom;
    std::vector<Lu> avant;  // the readings before the adjective, one a token
    std::uint16_t categorie;
    bool admis;
  };
  const Cas cas[] = {
      {"les derniers", {{.categorie = 53, .traits = {1072}, .nombre = 2}}, 51, true},
      {"des derniers (1068 pluriel)", {{.categorie = 53, .traits = {1068}, .nombre = 2}}, 51, true},
      {"un dernier (1068 singulier)", {{.categorie = 53, .traits = {1068}, .nombre = 1}}, 51, false},
      {"les toutes premières",
       {{.categorie = 53, .traits = {1072}, .nombre = 2}, {.categorie = 51, .position = 1, .genre = 3}},
       51,
       true},
      {"sans déterminant", {{.categorie = 45}}, 51, false},
      {"ordinal 73", {{.categorie = 53, .traits = {1072}, .nombre = 2}}, 73, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"x", "y", "z"});
    for (const Lu& a : k.avant) l.Ajoute(a);
    const int position = static_cast<int>(k.avant.size());
    SArbre* adjectif = l.Noeud(l.Ajoute({.categorie = 51, .position = position}));
    adjectif->MetsCategorie(k.categorie);
    EXPECT_EQ(EstOrdinalOuApresDeterminant(adjectif), k.admis) << k.nom;
  }
}

// The subject of a detached epithet's verb: a third-person noun agrees, «on»
// does not; a proper noun agrees unless the epithet is a group 471.
TEST_F(DeterminantsEpithetes, SujetAccordeAvecEpithete) {
  Lectures l({"Paul", "on", "chat", "content"});
  SArbre* adjectif = l.Noeud(l.Ajoute({.categorie = 51, .position = 3}));
  SArbre* chat = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .genre = 1, .nombre = 1, .personnes = 4}));
  EXPECT_TRUE(chat->EstSujetAccordeAvecEpithete(adjectif));
  SArbre* on = l.Noeud(l.Ajoute({.categorie = 113, .position = 1, .fixe = 1413, .personnes = 4}));
  EXPECT_FALSE(on->EstSujetAccordeAvecEpithete(adjectif));
  SArbre* paul = l.Noeud(l.Ajoute({.categorie = 68, .genre = 1, .nombre = 1, .personnes = 4}));
  EXPECT_TRUE(paul->EstSujetAccordeAvecEpithete(adjectif));
  adjectif->MetsCategorie(471);
  EXPECT_FALSE(paul->EstSujetAccordeAvecEpithete(adjectif));
}

}  // namespace
