// The agreement-feature filter of the confusion relations: the answer and
// the feature name by relation code, in test and message mode, and the
// region exit of relations 3160 and 3162.
#include "analyse/confusions_selon_accord.h"

#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/sarbre.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"

namespace {

using essai::Gauche;
using essai::Lectures;

int regionEssai = 0;

class ConfusionsSelonAccord : public ::testing::Test {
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

struct Reponse {
  bool admise, restreint;
  const char* nom;  // null: left as it was
};

Reponse Demande(SArbre* n, std::uint16_t code, bool message) {
  bool restreint = true;
  const char* nom = nullptr;
  const bool admise = n->ConfusionAdmiseSelonAccord(code, &restreint, &nom, message);
  return {admise, restreint, nom};
}

// An adjective that varies in gender, feminine plural.
TEST_F(ConfusionsSelonAccord, ParCodeEtMode) {
  Lectures l({"belles"}, &contexte_);
  SArbre* n = l.Noeud(l.Ajoute({.categorie = 51, .position = 0, .genre = 2, .nombre = 2}));
  const struct {
    std::uint16_t code;
    bool message;
    Reponse attendue;
  } cas[] = {
      {75, false, {true, true, "féminin"}},   {75, true, {true, true, "féminin"}},
      {83, false, {false, false, nullptr}},   {83, true, {true, false, nullptr}},
      {84, false, {true, true, "pluriel"}},   {91, false, {false, true, "masculin pluriel"}},
      {91, true, {true, true, "masculin pluriel"}}, {93, false, {false, false, nullptr}},
      {93, true, {true, true, "singulier"}},  {74, false, {true, false, nullptr}},
      {73, false, {false, true, nullptr}},    {73, true, {true, true, nullptr}},
      {3774, false, {false, false, nullptr}}, {3774, true, {false, false, nullptr}},
      {3775, false, {false, false, nullptr}}, {3775, true, {false, false, nullptr}},
      {79, true, {false, false, nullptr}},
  };
  for (const auto& c : cas) {
    const Reponse r = Demande(n, c.code, c.message);
    EXPECT_EQ(r.admise, c.attendue.admise) << c.code << " " << c.message;
    EXPECT_EQ(r.restreint, c.attendue.restreint) << c.code << " " << c.message;
    EXPECT_EQ(std::string(r.nom ? r.nom : "-"), std::string(c.attendue.nom ? c.attendue.nom : "-"))
        << c.code << " " << c.message;
  }
}

// A node of undetermined number: the singular relation asks its determiner,
// and fails without one.
TEST_F(ConfusionsSelonAccord, NombreIndetermineSelonLeDeterminant) {
  Lectures l({"le", "livre"}, &contexte_);
  SArbre* seul = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .genre = 1, .nombre = 3}));
  EXPECT_FALSE(Demande(seul, 93, false).admise);
  for (std::uint8_t nombre : {1, 2}) {
    SArbre* det = l.Noeud(l.Ajoute({.categorie = 53, .position = 0, .genre = 1, .nombre = nombre}));
    SArbre* livre = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .genre = 1, .nombre = 3}), {Gauche(det, 122)});
    EXPECT_EQ(Demande(livre, 93, false).admise, nombre == 1);
    EXPECT_FALSE(Demande(livre, 93, false).restreint);
  }
}

// Relation 3160 in the Québec/Canada region is false and leaves the outputs
// as the caller set them; elsewhere it holds for a word without trait 284.
TEST_F(ConfusionsSelonAccord, RegionQuebecCanada) {
  Lectures l({"mot"}, &contexte_);
  SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .position = 0, .genre = 1, .nombre = 1}));
  for (std::uint16_t code : {3160, 3162}) {
    regionEssai = 3;
    bool restreint = true;
    const char* nom = "avant";
    EXPECT_FALSE(n->ConfusionAdmiseSelonAccord(code, &restreint, &nom, false)) << code;
    EXPECT_TRUE(restreint);
    EXPECT_STREQ(nom, "avant");
    regionEssai = 1;
    EXPECT_TRUE(n->ConfusionAdmiseSelonAccord(code, &restreint, &nom, false)) << code;
    EXPECT_FALSE(restreint);
  }
}

}  // namespace
