// The tree checks' look-up of detection types by registry name.
#include <gtest/gtest.h>

#include "analyse/evaluation.h"
#include "detections/gestion_fonctions_fr.h"
#include "detections/types_detection_arbre.h"

namespace {

// Looks up detection types by name once InitialiseDetections() has run, and checks that each
// number agrees with the registry's and that a repeated look-up returns the same pointer. Unknown
// names give null.
TEST(TypesDetectionArbre, RechercheParNomEtNumero) {
  InitialiseDetections();
  const GestionFonctionsFR* registre = GestionFonctionsFR::Commun();
  for (const char* nom : {"AlerteNegIncomplete", "AccordCetArchitecteEstUneBelleFemme", "Substitue_ParPas"}) {
    const TypeDeDetectionFR* type = TypeDetectionArbre(nom);
    ASSERT_NE(type, nullptr) << nom;
    EXPECT_EQ(NumeroDuTypeDetection(type), registre->DonneNumeroDuNom(nom)) << nom;
    EXPECT_EQ(TypeDetectionArbre(nom), type);
  }
  EXPECT_EQ(TypeDetectionArbre("PasUnNomDeDetection"), nullptr);
  EXPECT_EQ(NumeroDuTypeDetection(nullptr), 0u);
  // A non-null address that belongs to no type: it must be compared, never read through.
  int autre = 0;
  EXPECT_EQ(NumeroDuTypeDetection(reinterpret_cast<const TypeDeDetectionFR*>(&autre)), 0u);
}

}  // namespace
