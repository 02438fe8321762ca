// The missing «ne» on a verb: the detection type follows the register and the
// setting; with the setting off it is still raised, of a type without a
// correction (flag word 1).
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "commun/reglages_fr_essai.h"
#include "detections/gestion_fonctions_fr.h"
#include "detections/type_detection.h"
#include "mots/occurrence_detection.h"
#include "reglages/positions_reglages.h"

namespace {

class NeManquant : public essai::AvecReglagesFR, protected essai::ArbresDeRegles {};

TEST_F(NeManquant, TypeSelonRegistreEtReglage) {
  InitialiseDetections();
  c_.contextePerso = &perso_;
  const struct {
    bool reglage, courant;
    const char* nom;
    std::uint32_t drapeaux;
  } cas[] = {{true, true, "MotsManquants_Ne", 0},
             {true, false, "MotsManquants_Ne_Fam", 0},
             {false, true, "MotsManquants_Ne_MalgreReglageTolerance", kDrapeauSansCorrection},
             {false, false, "MotsManquants_Ne_Fam_MalgreReglageTolerance", kDrapeauSansCorrection}};
  for (const auto& k : cas) {
    reglages_->Mets(reglages_fr::pos::kGeneralNeManquant, k.reglage);
    SArbre* vient = Noeud("vient", 151, 0, 1);
    Maman racine{nullptr, vient, 0};
    c_.SignaleNeManquant(&racine, vient, k.courant, true);
    const auto& raisees = vient->mot->Detections(0).empty() ? vient->mot->Detections(1) : vient->mot->Detections(0);
    ASSERT_EQ(raisees.size(), 1u) << k.nom;
    const OccurrenceDetection& o = *raisees.front();
    const GestionFonctionsFR* registre = GestionFonctionsFR::Commun();
    EXPECT_EQ(registre->DonneNumero(o.typeDeDetection), registre->DonneNumeroDuNom(k.nom)) << k.nom;
    EXPECT_EQ(LisTypeDeDetection(o.typeDeDetection).drapeaux, k.drapeaux) << k.nom;
  }
}

}  // namespace
