// A conjunction inside the sentence before its final clause, and the linking
// adverb alone before its clause: readings placed in small sentences.
#include <gtest/gtest.h>

#include <memory>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/sarbre.h"

namespace {

using essai::Lu;

TEST(ConjonctionEnTete, SelonLeMotLaVirguleEtLaProposition) {
  // Tokens: «il dort [,] CONJ X [Y]». The clause starts at 4; `suivi` adds a
  // token after it (the clause then does not end the sentence).
  struct Cas {
    const char* nom;
    NoMotFixe conjonction;
    bool virgule;
    std::uint16_t categorie;
    bool suivi, accepte, virguleVue;
  } cas[] = {
      {"«, et» before a clause 340", MotFixeEt, true, 340, false, true, true},
      {"«, or» before a clause 340", MotFixeOr, true, 340, false, true, true},
      {"«et» without a comma", MotFixeEt, false, 340, false, false, true},
      {"«, et» before a clause 318", MotFixeEt, true, 318, false, false, true},
      {"«mais» without a comma before 318", MotFixeMaisConj, false, 318, false, true, false},
      {"«, mais» before 318", MotFixeMaisConj, true, 318, false, true, true},
      {"«, donc» before 318", MotFixeDoncConj, true, 318, false, true, true},
      {"«mais» before a clause that does not end the sentence", MotFixeMaisConj, true, 318, true, false, true},
      {"«mais» before a finite clause", MotFixeMaisConj, true, 151, false, false, true},
  };
  for (const Cas& c : cas) {
    auto p =
        c.suivi
            ? std::make_unique<essai::PhraseDeRegles>(
                  std::initializer_list<const char*>{"il", "dort", ",", "c", "x", "y"})
            : std::make_unique<essai::PhraseDeRegles>(std::initializer_list<const char*>{"il", "dort", ",", "c", "x"});
    if (c.virgule) p->Feuille({.categorie = 184, .position = 2});
    SArbre* conjonction = p->Feuille({.categorie = 157, .position = 3, .fixe = c.conjonction});
    SArbre* proposition = p->Feuille({.categorie = c.categorie, .position = 4});
    p->Prepare(0);
    bool virgule = false;
    EXPECT_EQ(VerifieConjonctionEnTete(&p->contexte, conjonction, proposition, &virgule), c.accepte) << c.nom;
    EXPECT_EQ(virgule, c.virguleVue) << c.nom;
  }
}

TEST(ConjonctionEnTete, AdverbeDeLiaisonIsole) {
  // A bare adverb of trait 1053 or 1010 inside the sentence; not the first
  // word, not «bon», not with a link of its own.
  essai::PhraseDeRegles p({"alors", "il", "dort", "alors", "bon", "ici"});
  SArbre* verbe = p.Feuille({.categorie = 151, .position = 2});
  EXPECT_TRUE(EstAdverbeTrait1053Isole(verbe, p.Feuille({.categorie = 35, .position = 3, .traits = {1053}})));
  EXPECT_TRUE(EstAdverbeTrait1053Isole(verbe, p.Feuille({.categorie = 35, .position = 3, .traits = {1010}})));
  EXPECT_FALSE(EstAdverbeTrait1053Isole(verbe, p.Feuille({.categorie = 35, .position = 0, .traits = {1053}})));
  EXPECT_FALSE(EstAdverbeTrait1053Isole(verbe, p.Feuille({.categorie = 35, .position = 3})));
  EXPECT_FALSE(EstAdverbeTrait1053Isole(
      verbe, p.Feuille({.categorie = 35, .position = 4, .traits = {1053}, .fixe = MotFixeBonAdv})));
  // With a link of its own.
  SArbre* avecLien = p.AttacheAGauche(p.Feuille({.categorie = 35, .position = 5, .traits = {1053}}),
                                      p.Feuille({.categorie = 35, .position = 4}), 20, 35);
  ASSERT_NE(avecLien, nullptr);
  EXPECT_FALSE(EstAdverbeTrait1053Isole(verbe, avecLien));
}

}  // namespace
