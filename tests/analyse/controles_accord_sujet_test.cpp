// Subject-verb agreement and the verb-complement checks of the attachment
// rules, on nodes over readings placed in a sentence.
#include <gtest/gtest.h>

#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coocs_partages.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class ControlesAccordSujet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// Person mismatches the agreement detections need stay attachable (a third
// person of either number, a subject pronoun of another person); what refuses
// is a pairing no correction reads: «on ont», «je avez» without a «vous».
TEST_F(ControlesAccordSujet, PersonneEtNombre) {
  struct Cas {
    const char* sujet;
    Lu lecture;
    const char* verbe;
    Lu forme;
    bool accepte;
    std::uint8_t poids;
  };
  const Lu mange{.categorie = 151, .position = 1, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4};
  const Lu avoir3p{.categorie = 151, .position = 1, .fixe = MotFixeAvoir, .nombre = 2, .modes = 1, .temps = 1,
                   .personnes = 4};
  const Lu avoir2p{.categorie = 151, .position = 1, .fixe = MotFixeAvoir, .nombre = 2, .modes = 1, .temps = 1,
                   .personnes = 2};
  const std::vector<Cas> cas = {
      {"enfants", {.categorie = 45, .position = 0, .nombre = 2, .personnes = 4}, "mange", mange, true, 128},
      {"nous", {.categorie = 113, .position = 0, .fixe = MotFixeNousPronPers1411, .nombre = 2, .personnes = 1},
       "mangeons",
       {.categorie = 151, .position = 1, .nombre = 2, .modes = 1, .temps = 1, .personnes = 1},
       true,
       128},
      {"tu", {.categorie = 113, .position = 0, .fixe = MotFixeTu, .nombre = 1, .personnes = 2}, "mange",
       {.categorie = 151, .position = 1, .nombre = 1, .modes = 1, .temps = 1, .personnes = 1}, true, 128},
      {"qui", {.categorie = 127, .position = 0, .nombre = 2, .personnes = 4}, "mangent",
       {.categorie = 151, .position = 1, .nombre = 2, .modes = 1, .temps = 1, .personnes = 4}, true, 96},
      {"on", {.categorie = 113, .position = 0, .fixe = MotFixeOn, .nombre = 1, .personnes = 4}, "ont",
       avoir3p, false, 128},
      {"je", {.categorie = 113, .position = 0, .nombre = 1, .personnes = 1}, "avez", avoir2p, false, 128},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.sujet);
    c_.ReinitialiseEtat();
    Lectures l({k.sujet, k.verbe});
    SArbre* sujet = l.Noeud(l.Ajoute(k.lecture));
    SArbre* verbe = l.Noeud(l.Ajoute(k.forme));
    EXPECT_EQ(c_.VerifieAccordSujetVerbe(verbe, sujet), k.accepte);
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids);
    }
  }
}

// A plural first-person verb whose subject carries «nous» as its right
// complement («la plupart d'entre nous») agrees; without it, the third-person
// noun does not take a first-person verb.
TEST_F(ControlesAccordSujet, ComplementNousDuSujet) {
  for (bool avecNous : {true, false}) {
    c_.ReinitialiseEtat();
    Lectures l({"plupart", "nous", "partons"});
    SArbre* nous = l.Noeud(l.Ajoute({.categorie = 109, .position = 1, .fixe = MotFixeNousPronPers1397, .nombre = 2,
                                      .personnes = 1}));
    Mot* plupart = l.Ajoute({.categorie = 45, .position = 0, .nombre = 1, .personnes = 4});
    SArbre* sujet = avecNous ? l.Noeud(plupart, {Droite(nous, 92)}) : l.Noeud(plupart);
    SArbre* verbe =
        l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .nombre = 2, .modes = 1, .temps = 1, .personnes = 1}));
    EXPECT_EQ(c_.VerifieAccordSujetVerbe(verbe, sujet), avecNous);
  }
}

// A coordinated subject before the verb is accepted at once, whatever the
// persons of its members.
TEST_F(ControlesAccordSujet, SujetCoordonneAvantLeVerbe) {
  essai::PhraseDeNoeuds g({"Paul", "et", "toi", "partez"});
  SArbre* paul = g.Feuille({.categorie = 68, .position = 0, .nombre = 1, .personnes = 4});
  SArbre* et = g.Feuille({.categorie = 157, .position = 1});
  SArbre* toi = g.Feuille({.categorie = 112, .position = 2, .fixe = MotFixeToiPronPers1402, .nombre = 1,
                           .personnes = 2});
  SArbre* paire = g.Attache(g.Attache(paul, et, 3), toi, 2, 68);
  ASSERT_TRUE(paire->EstCoordination());
  SArbre* verbe =
      g.Feuille({.categorie = 151, .position = 3, .nombre = 2, .modes = 1, .temps = 1, .personnes = 2});
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieAccordSujetVerbe(verbe, paire));
  EXPECT_EQ(c_.poids, 128);
}

// A noun complement before an infinitive is lowered to 90 %, 85 % and 60 %
// (57/128) with the penalise flag only; a participle of mode 32 takes none; after an
// exclamative «que» only an independent statement in a «!» segment passes.
TEST_F(ControlesAccordSujet, ComplementDeVerbe) {
  for (bool penalise : {true, false}) {
    c_.ReinitialiseEtat();
    Lectures l({"demain", "partir"});
    SArbre* complement = l.Noeud(l.Ajoute({.categorie = 45, .position = 0}));
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = 16}));
    EXPECT_TRUE(c_.VerifieComplementDeVerbe(verbe, complement, penalise));
    EXPECT_EQ(c_.poids, penalise ? 57 : 128);
  }
  {
    c_.ReinitialiseEtat();
    Lectures l({"demain", "parti"});
    SArbre* complement = l.Noeud(l.Ajoute({.categorie = 45, .position = 0}));
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 208, .position = 1, .modes = 32}));
    EXPECT_FALSE(c_.VerifieComplementDeVerbe(verbe, complement, true));
  }
  {
    c_.ReinitialiseEtat();
    Lectures l({"que", "demain", "vient"});
    SArbre* que = l.Noeud(l.Ajoute({.categorie = 170, .position = 0, .fixe = MotFixeQueAdvExclam}));
    SArbre* complement = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 1}), {Gauche(que, 70)});
    EXPECT_FALSE(c_.VerifieComplementDeVerbe(verbe, complement, true));
  }
}

}  // namespace
