// The verb-and-subject check of a clause set into a sentence («je pense»,
// «voyez-vous») and the comma-delimitation test it ends with.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/reponses_verbe_sujet.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class VerbeEtSujet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }

  bool Retire(unsigned trait) const {
    TraitsLexicaux bit;
    return c_.traitsAEnlever.Contient(DonneTraitsUnePosition(bit, trait));
  }

  ContexteAnalyse c_{nullptr, nullptr};
};

// The tokens, with commas (category 184) and a «que» (category 170) read
// where they are typed.
void LitPonctuation(Lectures& l, std::initializer_list<const char*> jetons) {
  int i = 0;
  for (const char* j : jetons) {
    if (std::string_view(j) == ",") l.Ajoute({.categorie = 184, .position = i});
    if (std::string_view(j) == "que") l.Ajoute({.categorie = 170, .position = i});
    ++i;
  }
}

// «SUJET pense» with its subject at position p, «penser» holding trait 1288
// (a verb of opinion): the non-strict check decides by the commas around it
// and marks traits 11 and 12 for removal when it accepts; the strict check
// takes no ordinary clause.
class Opinion : public VerbeEtSujet {
 protected:
  bool Accepte(std::initializer_list<const char*> jetons, int p, bool je = true) {
    Lectures l(jetons);
    LitPonctuation(l, jetons);
    SArbre* sujet =
        l.Noeud(l.Ajoute({.categorie = 113, .position = p, .fixe = static_cast<NoMotFixe>(je ? MotFixeJe : 0)}));
    SArbre* verbe =
        l.Noeud(l.Ajoute({.categorie = 151, .position = p + 1, .traits = {1288}, .modes = 1}), {Gauche(sujet, 295)});
    EXPECT_FALSE(c_.EvalueVerbeEtSujet(verbe, false, true)) << p;
    c_.ReinitialiseEtat();
    const bool accepte = c_.EvalueVerbeEtSujet(verbe, false, false);
    EXPECT_EQ(Retire(11) && Retire(12), accepte) << p;
    return accepte;
  }
};

TEST_F(Opinion, EntreVirgules) {
  EXPECT_TRUE(Accepte({"Il", "viendra", ",", "je", "pense", ",", "demain"}, 3));
  EXPECT_FALSE(Accepte({"Il", "viendra", "je", "pense", "demain"}, 2));
  EXPECT_TRUE(Accepte({"je", "pense", ",", "il", "viendra"}, 0));
  // A clause that is the whole sentence is not set into it.
  EXPECT_FALSE(Accepte({"je", "pense"}, 0));
}

// «je» with a verb of opinion needs a comma on one side only; another
// subject on both.
TEST_F(Opinion, UnSeulCoteAvecJe) {
  EXPECT_TRUE(Accepte({"Il", "viendra", ",", "je", "pense", "demain"}, 3));
  EXPECT_FALSE(Accepte({"Marie", "viendra", ",", "il", "pense", "demain"}, 3, false));
  EXPECT_TRUE(Accepte({"Marie", "viendra", ",", "il", "pense", ",", "demain"}, 3, false));
}

// Directly followed by a «que» of category 170: a main clause, not an incise.
TEST_F(Opinion, SuivieDeQue) { EXPECT_FALSE(Accepte({"Il", "dit", ",", "je", "pense", "que", "oui"}, 3)); }

// «voyez-vous» between commas is a parenthetical clause even for the strict
// check; the same words without commas are not.
TEST_F(VerbeEtSujet, VoirAvecVousEntreVirgules) {
  const auto essaie = [this](std::initializer_list<const char*> jetons, int p) {
    Lectures l(jetons);
    LitPonctuation(l, jetons);
    SArbre* vous = l.Noeud(l.Ajoute({.categorie = 113, .position = p + 1, .fixe = MotFixeVousPronPers1415}));
    SArbre* voir =
        l.Noeud(l.Ajoute({.categorie = 151, .position = p, .fixe = MotFixeVoir, .modes = 1}), {Droite(vous, 295)});
    return c_.EvalueVerbeEtSujet(voir, false, true);
  };
  EXPECT_TRUE(essaie({"C'", "est", ",", "voyez", "vous", ",", "simple"}, 3));
  EXPECT_FALSE(essaie({"C'", "est", "voyez", "vous", "simple"}, 2));
}

// A clause already validated (syntactic trait 98) passes at once, unmarked.
TEST_F(VerbeEtSujet, DejaValidee) {
  Lectures l({"Il", "dort"});
  SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = 1}));
  verbe->MetsTraitSyntaxique(98, true);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.EvalueVerbeEtSujet(verbe, false, true));
  EXPECT_FALSE(Retire(11));
}

// Within a scope the answers are kept by node and mode: asked again on a
// reset rule state, a kept acceptance writes its removals again, and the
// strict refusal stays apart from it. The node changed meanwhile (trait 98
// would pass it) shows the kept answer; an inner scope asks anew, and the
// outer one is given back when it closes.
TEST_F(VerbeEtSujet, ReponsesGardeesLeTempsDUneEtendue) {
  const std::initializer_list<const char*> jetons = {"Il", "viendra", ",", "je", "pense", ",", "demain"};
  Lectures l(jetons);
  LitPonctuation(l, jetons);
  SArbre* sujet = l.Noeud(l.Ajoute({.categorie = 113, .position = 3, .fixe = MotFixeJe}));
  SArbre* verbe =
      l.Noeud(l.Ajoute({.categorie = 151, .position = 4, .traits = {1288}, .modes = 1}), {Gauche(sujet, 295)});
  ASSERT_EQ(c_.reponsesVerbeEtSujet, nullptr);
  {
    ReponsesVerbeEtSujet gardees(&c_);
    EXPECT_EQ(c_.reponsesVerbeEtSujet, &gardees);
    for (int tour = 0; tour < 2; ++tour) {  // computed, then kept
      if (tour == 1) verbe->MetsTraitSyntaxique(98, true);
      c_.ReinitialiseEtat();
      EXPECT_FALSE(c_.EvalueVerbeEtSujet(verbe, false, true)) << tour;
      EXPECT_FALSE(Retire(11)) << tour;
      EXPECT_TRUE(c_.EvalueVerbeEtSujet(verbe, false, false)) << tour;
      EXPECT_TRUE(Retire(11) && Retire(12)) << tour;
    }
    {
      ReponsesVerbeEtSujet interieures(&c_);
      EXPECT_TRUE(c_.EvalueVerbeEtSujet(verbe, false, true));
    }
    EXPECT_EQ(c_.reponsesVerbeEtSujet, &gardees);
    EXPECT_FALSE(c_.EvalueVerbeEtSujet(verbe, false, true));
    EXPECT_TRUE(c_.EvalueVerbeEtSujet(verbe, true, true));  // with propagation: never kept
  }
  EXPECT_EQ(c_.reponsesVerbeEtSujet, nullptr);
  EXPECT_TRUE(c_.EvalueVerbeEtSujet(verbe, false, true));
}

TEST_F(VerbeEtSujet, DelimiteParVirgules) {
  Lectures l({"a", ",", "b", "c", ",", "d"});
  LitPonctuation(l, {"a", ",", "b", "c", ",", "d"});
  SArbre* milieu = l.Noeud(l.Ajoute({.categorie = 151, .position = 2}));
  SArbre* apresVirgule = l.Noeud(l.Ajoute({.categorie = 151, .position = 3}));
  SArbre* debut = l.Noeud(l.Ajoute({.categorie = 151, .position = 0}));
  EXPECT_FALSE(c_.EstDelimiteParVirgules(milieu, false));  // «b» has a comma before only
  EXPECT_TRUE(c_.EstDelimiteParVirgules(milieu, true));
  EXPECT_TRUE(c_.EstDelimiteParVirgules(apresVirgule, true));
  EXPECT_TRUE(c_.EstDelimiteParVirgules(debut, false));  // the sentence's start and a comma after
  milieu->MetsTraitSyntaxique(20, true);                 // closing mark on the right
  EXPECT_TRUE(c_.EstDelimiteParVirgules(milieu, false));
  apresVirgule->MetsCategorie(341);
  EXPECT_TRUE(c_.EstDelimiteParVirgules(apresVirgule, false));

  Lectures seule({"Il", "dort"});
  SArbre* il = seule.Noeud(seule.Ajoute({.categorie = 113, .position = 0}));
  SArbre* phrase = seule.Noeud(seule.Ajoute({.categorie = 151, .position = 1}), {Gauche(il, 295)});
  EXPECT_FALSE(c_.EstDelimiteParVirgules(phrase, true));
}

}  // namespace
