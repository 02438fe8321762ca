// The complement a condition code names, the arguments of a verb by number,
// and the small node tests of the sentence-position family.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_relations_positions.h"
#include "constantes/table_mots_fixes.h"

namespace {

using Phrase = essai::PhraseDeRegles;

TEST(ComplementSelonCode, RelationCategorieEtIntroducteur) {
  // Head «x» with one right dependant of relation r and category k, its
  // introducer (244) the fixed word i when given.
  struct Cas {
    std::uint16_t code, relation, categorie;
    NoMotFixe introducteur;
    std::uint8_t modes;
    bool trouve;
  };
  for (const Cas& k : {
           Cas{2536, 89, 404, 0, 0, true},
           Cas{2536, 89, 405, 0, 0, false},
           Cas{2536, 91, 404, 0, 0, false},                 // another relation
           Cas{2537, 89, 409, 0, 0, true},                  // a member of group 635
           Cas{2565, 89, 436, MotFixePourPrep, 0, true},    // group 636 after «pour»
           Cas{2565, 89, 436, MotFixeDans, 0, false},       // … not after «dans»
           Cas{2548, 89, 436, MotFixeDans, 0, true},
           Cas{2525, 91, 151, 0, 16, true},                 // an infinitive
           Cas{2525, 91, 151, 0, 1, false},
           Cas{2999, 89, 404, 0, 0, false},                 // no such code
       }) {
    Phrase p({"x", "pour", "y"});
    SArbre* y = p.Feuille({.categorie = k.categorie, .position = 2, .modes = k.modes});
    if (k.introducteur) y = p.AttacheAGauche(y, p.Noeud(4, 1, {}, k.introducteur), 244, k.categorie);
    SArbre* x = p.Attache(p.Noeud(151, 0), y, k.relation, 151);
    EXPECT_EQ(x->TrouveComplementSelonCode(k.code, nullptr) != nullptr, k.trouve) << k.code << " " << k.categorie;
  }
  // 2455: the clitic «y» of the parent of an attribute (relation 50).
  Phrase p({"y", "est", "bon"});
  SArbre* est = p.AttacheAGauche(p.Noeud(151, 1), p.Noeud(150, 0), 85, 151);
  SArbre* bon = p.Noeud(51, 2);
  Maman parent{nullptr, est, 0, 0, 0};
  Maman lien{&parent, bon, 50, 0, 0};
  EXPECT_NE(bon->TrouveComplementSelonCode(2455, &lien), nullptr);
  lien.relation = 51;
  EXPECT_EQ(bon->TrouveComplementSelonCode(2455, &lien), nullptr);
}

TEST(ArgumentsDuVerbe, ParNumeroDArgument) {
  // «mange pomme à midi avec soin»: the object by number 1, the complements
  // of relations 57 to 60 counted for numbers 6, 12 and 13.
  Phrase p({"mange", "pomme", "midi", "soin"});
  SArbre* v = p.Noeud(151, 0);
  v = p.Attache(v, p.Noeud(45, 1), 81, 151);
  SArbre* midi = p.Noeud(406, 2);
  v = p.Attache(v, midi, 58, 151);
  SArbre* soin = p.Noeud(406, 3);
  v = p.Attache(v, soin, 60, 151);
  std::uint16_t sortie = 99;
  SArbre* objet = DonneArgumentDuVerbe(v, &p.contexte, 1, nullptr, &sortie, 0, 0, 0);
  ASSERT_NE(objet, nullptr);
  EXPECT_EQ(objet->DonneDebut(), 1);
  EXPECT_EQ(sortie, 1);
  EXPECT_EQ(DonneArgumentDuVerbe(v, &p.contexte, 6, nullptr, &sortie, 1, 0, 0), midi);
  EXPECT_EQ(DonneArgumentDuVerbe(v, &p.contexte, 12, nullptr, &sortie, 2, 0, 0), soin);
  EXPECT_EQ(DonneArgumentDuVerbe(v, &p.contexte, 13, nullptr, &sortie, 3, 0, 0), nullptr);
  EXPECT_EQ(DonneArgumentDuVerbe(v, &p.contexte, 2, nullptr, &sortie, 0, 0, 0), nullptr);  // no attribute
  EXPECT_EQ(DonneArgumentDuVerbe(v, &p.contexte, 15, nullptr, &sortie, 0, 0, 0), nullptr);

  // Copies keep the node's number; another node of the same span does not.
  midi->numero = 5;
  SArbre* copie = new (&p.tas) SArbre(&p.contexte, *midi, &p.tas, false, true);
  EXPECT_TRUE(EstMemeIdentifiant(midi, copie));
  soin->numero = 6;
  EXPECT_FALSE(EstMemeIdentifiant(midi, soin));
  EXPECT_FALSE(EstMemeIdentifiant(midi, nullptr));
}

}  // namespace
