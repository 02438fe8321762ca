// The correction actions on words: hyphens, contraction, elision and joins,
// each applied to two small readings.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "detections/actions.h"
#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"

namespace {

using essai::Lu;

constexpr std::uint32_t kTraitDUnion = 1u << 4;
constexpr std::uint32_t kElide = 1u << 2;

TEST(ActionsMots, LeTraitDUnionNeSeRemplaceQuEntreDeuxMotsAdjacents) {
  struct Cas {
    bool (*action)(CorrectionCandidateFR&);
    int positionSecond;
    bool garde;
    int blancs;
  };
  const Cas cas[] = {
      {actions::RemplaceTraitDUnionParEspace, 1, true, 1},
      {actions::SoudeSansTraitDUnion, 1, true, 0},
      {actions::RemplaceTraitDUnionParEspace, 2, false, 3},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"extra", "et", "fort"});
    Mot* premier = l.Ajoute({.categorie = 35, .position = 0});
    premier->MetsEspaceApres(3, 0);
    Mot* second = l.Ajoute({.categorie = 51, .position = c.positionSecond, .morpho = kTraitDUnion});
    CorrectionCandidateFR o(premier, second, &TDUDeTrop_AdvOrdinaire);
    EXPECT_EQ(c.action(o), c.garde) << c.positionSecond;
    EXPECT_EQ(premier->DonneDrapeauxMorpho30(), c.blancs);
    EXPECT_EQ(second->EstDrapeauMorpho4(), !c.garde);
    EXPECT_FALSE(o.etat & EtatJointAGauche);
  }
}

TEST(ActionsMots, UnPronomQuiAvaitSonTraitDUnionResteJointAGauche) {
  essai::Lectures l({"le", "toi"});
  Mot* pronom = l.Ajoute({.categorie = 146, .position = 0, .morpho = kTraitDUnion});
  Mot* suivant = l.Ajoute({.categorie = 146, .position = 1, .morpho = kTraitDUnion});
  CorrectionCandidateFR o(pronom, suivant, &TDUDeTrop_AdvOrdinaire);
  EXPECT_TRUE(actions::SoudeSansTraitDUnion(o));
  EXPECT_TRUE(o.etat & EtatJointAGauche);
}

TEST(ActionsMots, ElisionEtCapitale) {
  essai::Lectures l({"le", "arbre"});
  Mot* le = l.Ajoute({.categorie = 53, .position = 0});
  CorrectionCandidateFR elide(le, &AccordElisionRequiseCa);
  EXPECT_TRUE(actions::Elide(elide));
  EXPECT_TRUE(le->EstDrapeauMorpho2());
  CorrectionCandidateFR fixe(le, &AccordMotSuivantModifiay_PasEuphonie);
  EXPECT_TRUE(actions::NElidePasFixe(fixe));
  EXPECT_FALSE(le->EstDrapeauMorpho2());
  EXPECT_EQ(fixe.etat & (EtatJointADroite | EtatHorsGroupe), EtatJointADroite | EtatHorsGroupe);
  CorrectionCandidateFR majuscule(le, &Casse_CorrigeArcDeTriomphe_Majus);
  EXPECT_TRUE(actions::CorrigeEnMajuscule(majuscule));
  EXPECT_TRUE(le->EstDrapeauMorpho3());
  EXPECT_TRUE(actions::CorrigeEnMinuscule(majuscule));
  EXPECT_FALSE(le->EstDrapeauMorpho3());
}

TEST(ActionsMots, LeDollarSEnleveDuCoteDuNomDeLaMonnaie) {
  struct Cas {
    bool monnaieAvant, monnaieApres, garde;
    std::uint32_t cote;
  };
  const Cas cas[] = {
      {true, true, true, EtatJointAGauche},
      {false, true, true, EtatJointADroite},
      {false, false, false, 0},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"dollars", "$", "CAD"});
    const auto traits = [](bool monnaie) {
      return monnaie ? std::vector<std::uint16_t>{3723} : std::vector<std::uint16_t>{};
    };
    SArbre* avant = l.Noeud(l.Ajoute({.categorie = 45, .position = 0, .traits = traits(c.monnaieAvant)}));
    SArbre* dollar = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
    SArbre* apres = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .traits = traits(c.monnaieApres)}));
    dollar->mot->MetsNoeudPrecedent(avant);
    dollar->mot->MetsNoeudSuivant(apres);
    avant->mot->MetsNoeudSuivant(dollar);
    CorrectionCandidateFR o(dollar, &MotsSuperflus_SymboleDollar_CAD);
    EXPECT_EQ(actions::SupprimeSymboleDollar(o), c.garde) << c.monnaieAvant << c.monnaieApres;
    EXPECT_EQ(o.etat & (EtatJointAGauche | EtatJointADroite), c.cote);
  }
}

}  // namespace
