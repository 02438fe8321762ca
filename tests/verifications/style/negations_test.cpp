// The run of negative words after the prism pass: its prism follows the
// strongest negation level of the sentence, and three negative elements
// bring the message.
#include <gtest/gtest.h>

#include <vector>

#include "analyse/analyseur.h"
#include "analyse/analyseur_test_commun.h"
#include "analyse/sarbre.h"
#include "verbule/res_analyse.h"
#include "verifications/prismes/passe_prismes.h"

namespace {

using essai::ParseurEssai;
using essai::RegleEssai;

struct Suite {
  int debut = -1, fin = -1;
  bool message = false;
  int nombre = 0;
};

// The bounds of framework prisms 223 to 225 over the retained tree.
Suite SuiteNegative(ParseurEssai& p, std::uint16_t prisme) {
  ResultatAnalyseur* r = p.Analyse();
  Suite s;
  if (!r->DonneAnalyseRetenue()) return s;
  std::vector<BornePrismeMsg*> bornes;
  PasseResultatPrismes(r->DonneAnalyseRetenue()->arbre, p.contexte(), *r, bornes);
  for (const BornePrismeMsg* b : bornes)
    if (b->DonnePrisme() == IdPrisme(ePrisme{prisme})) {
      ++s.nombre;
      s.debut = b->DonnePremier();
      s.fin = b->DonneFin();
      s.message = b->DonneMsg() != nullptr;
    }
  return s;
}

TEST(SuiteNegative, NiveauSimple) {
  // «il ne dort»: one negated verb, a plain bound from «ne» to the verb.
  ParseurEssai p({"il", "ne", "dort"}, {RegleEssai(151, 20, 203, false), RegleEssai(151, 108, 295, false)});
  p.Lecture("il", 108, 0, 1);
  p.Lecture("ne", 20, 1, 2);
  p.Lecture("dort", 151, 2, 3, 128, {8});
  const Suite s = SuiteNegative(p, 225);
  EXPECT_EQ(s.nombre, 1);
  EXPECT_EQ(s.debut, 1);
  EXPECT_EQ(s.fin, 3);
  EXPECT_FALSE(s.message);
}

TEST(SuiteNegative, TroisElementsDonnentLeMessage) {
  // Three negated nodes: level 3, one message bound over the whole run.
  ParseurEssai p({"jamais", "ne", "dort", "rien"},
                 {RegleEssai(151, 20, 203, false), RegleEssai(151, 21, 26, false), RegleEssai(151, 35, 64, true)});
  p.Lecture("jamais", 21, 0, 1, 128, {8});
  p.Lecture("ne", 20, 1, 2);
  p.Lecture("dort", 151, 2, 3, 128, {8});
  p.Lecture("rien", 35, 3, 4, 128, {8});
  const Suite s = SuiteNegative(p, 223);
  EXPECT_EQ(s.nombre, 1);
  EXPECT_EQ(s.debut, 0);
  EXPECT_EQ(s.fin, 4);
  EXPECT_TRUE(s.message);
  EXPECT_EQ(SuiteNegative(p, 225).nombre, 0);
}

TEST(SuiteNegative, SansNegationRien) {
  ParseurEssai p({"il", "dort"}, {RegleEssai(151, 108, 295, false)});
  p.Lecture("il", 108, 0, 1);
  p.Lecture("dort", 151, 1, 2);
  for (std::uint16_t prisme : {223, 224, 225}) EXPECT_EQ(SuiteNegative(p, prisme).nombre, 0) << prisme;
}

}  // namespace
