// The correction actions that give a node's head word another reading: the
// fixed word, its category and the extra step, the guard on typed-missing
// words, the dashes chosen by the settings, and the undo of the evaluation.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../mots/fabrique_mots_test.h"
#include "../mots/lectures_essai.h"
#include "analyse/analyseur.h"
#include "analyse/sarbre.h"
#include "commun/reglages_fr_essai.h"
#include "detections/actions.h"
#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"
#include "mots/mots_fixes.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"

namespace {

namespace pos = reglages_fr::pos;

// The reading of fixed word n as the dictionary would give it: its text,
// category and word number.
Mot* LectureMotFixe(RelaisAnalex& a, int n) {
  const EntreeMotFixe& e = TableMotsFixes[n];
  const std::string texte = kdt::ChaineN(e.texte).PreteUTF8();
  Mot* m = e.categorie == 151
               ? static_cast<Mot*>(essai::Lecture<Mot_Verbe>(&a, texte.c_str(), e.categorie, {}, 0, 1, 0, e.noMot))
               : essai::Lecture<Mot_AvecMorpho>(&a, texte.c_str(), e.categorie, {}, 0, 1, 0, e.noMot);
  m->MetsPourcentage(100);
  return m;
}

class ActionsRemplacements : public essai::AvecReglagesFR {
 protected:
  void SetUp() override { CacheMotsFixes::Cree(perso_, LectureMotFixe); }
  void TearDown() override { LibereCacheMotsFixes(); }
};

TEST_F(ActionsRemplacements, LeMotDeTeteDevientLeMotFixe) {
  struct Cas {
    bool (*action)(CorrectionCandidateFR&);
    NoMotFixe fixe;
    std::uint16_t categorie;
    std::uint8_t nombre;  // after the extra step (0: unchanged)
  };
  const Cas cas[] = {
      {actions::RemplaceParDe, 645, 6, 0},
      {actions::RemplaceParSur, 1472, 4, 0},
      {actions::RemplaceParPointDInterrogation, 1527, 180, 0},
      {actions::RemplaceParMultiplePluriel, 153, 51, 2},
      {actions::RemplaceParPersonnesPluriel, 1183, 45, 2},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"des"}, &perso_);
    Mot* ecrit = l.Ajoute({.categorie = 53, .nombre = 1});
    SArbre* n = l.Noeud(ecrit);
    CorrectionCandidateFR o(n, &Substitue_DesDe);
    ASSERT_TRUE(c.action(o)) << c.fixe;
    ASSERT_NE(n->mot, ecrit) << c.fixe;
    EXPECT_TRUE(n->mot->EstMotFixe(c.fixe)) << c.fixe;
    EXPECT_EQ(n->mot->DonneCategorie(), c.categorie) << c.fixe;
    EXPECT_EQ(o.premierMot, n->mot) << c.fixe;
    EXPECT_EQ(n->mot->DonneDebut(), ecrit->DonneDebut()) << c.fixe;
    if (c.nombre) {
      EXPECT_EQ(n->mot->DonneNombre(), c.nombre) << c.fixe;
    }
    // The undo of the evaluation gives the node its typed reading back.
    EXPECT_EQ(n->mot->RestaureEtatInitial(), ecrit) << c.fixe;
  }
}

TEST_F(ActionsRemplacements, UnMotTapeCommeManquantNEstPasRemplace) {
  essai::Lectures l({"des"}, &perso_);
  Mot* ecrit = l.Ajoute({.categorie = 53, .origine = 10});
  SArbre* n = l.Noeud(ecrit);
  CorrectionCandidateFR o(n, &Substitue_DesDe);
  EXPECT_FALSE(actions::RemplaceParDe(o));
  EXPECT_EQ(n->mot, ecrit);
}

TEST_F(ActionsRemplacements, LeTiretSuitLesReglages) {
  struct Cas {
    bool corriger;
    int liste;
    bool garde;
    NoMotFixe fixe;  // 0: unchanged
  };
  const Cas cas[] = {{false, 1, false, 0}, {true, 1, true, 1531}, {true, 2, true, 1532}, {true, 0, true, 1532}};
  for (const Cas& c : cas) {
    reglages_->Mets(pos::kTypographieCorrTiretListe, c.corriger);
    reglages_->Mets(pos::kTypographieTiretListe, c.liste);
    essai::Lectures l({"-"}, &perso_);
    Mot* ecrit = l.Ajoute({.categorie = 188});
    SArbre* n = l.Noeud(ecrit);
    CorrectionCandidateFR o(n, &Typo_Tiret_Liste);
    EXPECT_EQ(actions::CorrigeTiretListe(o), c.garde) << c.liste;
    if (c.fixe) {
      EXPECT_TRUE(n->mot->EstMotFixe(c.fixe)) << c.liste;
    } else {
      EXPECT_EQ(n->mot, ecrit);
    }
  }
}

TEST_F(ActionsRemplacements, SeDevientLePronomDeLaPersonneDuReferent) {
  essai::Lectures l({"nous", "se", "lavons"}, &perso_);
  SArbre* nous = l.Noeud(l.Ajoute({.categorie = 113, .position = 0, .personnes = 1}));
  SArbre* se = l.Noeud(l.Ajoute({.categorie = 108, .position = 1}));
  CorrectionCandidateFR o(se, &Substitue_SeNous);
  o.noeudReferent = nous;
  EXPECT_TRUE(actions::RemplaceSeParNous(o));
  EXPECT_TRUE(se->mot->EstMotFixe(452));
  // Without a referent node nor text there is nothing to write.
  SArbre* autre = l.Noeud(l.Ajoute({.categorie = 108, .position = 1}));
  CorrectionCandidateFR sans(autre, &Substitue_SeNous);
  EXPECT_FALSE(actions::RemplaceSeParNous(sans));
}

TEST_F(ActionsRemplacements, LesCalquesNeSontRemplacesQueSelonLesReglages) {
  for (bool remplacer : {false, true}) {
    reglages_->Mets(pos::kExpressionsAnglaisesAlerterCalques, true);
    reglages_->Mets(pos::kExpressionsAnglaisesRemplacerCalques, remplacer);
    essai::Lectures l({"assistance"}, &perso_);
    Mot* ecrit = l.Ajoute({.categorie = 45});
    SArbre* n = l.Noeud(ecrit);
    CorrectionCandidateFR o(n, &Substitue_Assistant_Aide);
    EXPECT_TRUE(actions::RemplaceParAide(o));
    EXPECT_EQ(n->mot != ecrit, remplacer);
    if (remplacer) {
      EXPECT_TRUE(n->mot->ATraitLexical41());
    }
  }
}

// «deux cent mille» written in digits takes the reading of a number and the
// triad separator of the settings; without a number phrase nothing changes.
TEST_F(ActionsRemplacements, LeNombreEnLettresDevientUnNombreEnChiffres) {
  Analyseur analyseur(perso_);
  essai::Arbres a;
  Mot* deux = a.Lecture("deux", 71, 0);
  deux->MetsValeurNumerique(2);
  Mot* cent = a.Lecture("cent", 71, 1);
  cent->MetsValeurNumerique(100);
  Mot* mille = a.Lecture("mille", 71, 2);
  mille->MetsValeurNumerique(1000);
  SArbre* lettres = a.Noeud(mille, {essai::Gauche(a.Noeud(cent, {essai::Gauche(a.Noeud(deux), 202)}), 202)});
  const struct {
    int triades;
    const char* attendu;
  } cas[] = {{0, "200 000"}, {1, "200,000"}, {3, "200'000"}};
  for (const auto& c : cas) {
    reglages_->Mets(pos::kTypographieNombresTriades, c.triades);
    essai::Lectures l({"deux", "mille"}, &perso_);
    Mot* ecrit = l.Ajoute({.categorie = 71});
    SArbre* n = l.Noeud(ecrit);
    SArbre* fin = l.Noeud(l.Ajoute({.categorie = 71, .position = 1}));
    ecrit->MetsNoeudSuivant(fin);
    CorrectionCandidateFR o(n, fin, &Substitue_NombreEnLettresParNombreEnChiffres, 0, &analyseur.DonneContexte());
    o.noeudReferent = lettres;
    EXPECT_TRUE(actions::RemplaceNombreEnLettresParChiffres(o)) << c.triades;
    ASSERT_NE(n->mot, ecrit) << c.triades;
    EXPECT_TRUE(n->mot->EstMotFixe(MotFixeZzchiffrecard)) << c.triades;
    EXPECT_EQ(n->mot->DonneCategorie(), 69) << c.triades;
    EXPECT_EQ(n->mot->DonneTexteAffiche(nullptr).PreteUTF8(), c.attendu) << c.triades;
    EXPECT_TRUE(fin->mot->ATraitLexical16()) << c.triades;  // the words after it are covered
  }
  essai::Lectures l({"deux"}, &perso_);
  SArbre* n = l.Noeud(l.Ajoute({.categorie = 71}));
  CorrectionCandidateFR sans(n, &Substitue_NombreEnLettresParNombreEnChiffres, 0, &analyseur.DonneContexte());
  EXPECT_FALSE(actions::RemplaceNombreEnLettresParChiffres(sans));
}

}  // namespace

// «deux cents (250)»: the digits repeat the number phrase wrongly and take
// its digits; digits that agree, a decimal form or a word form are left.
TEST(ActionsNombres, LeNombreEnChiffresPrendLesChiffresDuNombreEnLettres) {
  ContextePerso contexte;
  Analyseur analyseur(contexte);
  essai::Arbres a;
  Mot* deux = a.Lecture("deux", 71, 0);
  deux->MetsValeurNumerique(2);
  Mot* cents = a.Lecture("cents", 71, 1);
  cents->MetsValeurNumerique(100);
  SArbre* lettres = a.Noeud(cents, {essai::Gauche(a.Noeud(deux), 202)});
  struct Cas {
    const char* chiffres;
    bool change;
  };
  for (const Cas& c : {Cas{"250", true}, Cas{"200", false}, Cas{"2,5", false}, Cas{"deux", false}}) {
    SArbre* n = a.Feuille(c.chiffres, 69, 3);
    CorrectionCandidateFR o(n, &Substitue_NombreIncoherent, 0, &analyseur.DonneContexte());
    o.noeudReferent = lettres;
    EXPECT_EQ(actions::RemplaceNombreIncoherent(o), c.change) << c.chiffres;
    EXPECT_EQ(n->mot->DonneChaine().PreteUTF8(), c.change ? "200" : c.chiffres);
  }
  EXPECT_TRUE(cents->ATraitLexical52());  // set on the phrase's head word
}
