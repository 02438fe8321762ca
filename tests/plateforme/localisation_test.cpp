/*
 * Looks up messages by language, domain and French source text, the text doubling as key and as
 * fallback. The catalogs must be registered by Initialise first, and Termine closes the shared
 * instance at the end.
 */
#include "verbule/localisation.h"

#include <gtest/gtest.h>

#include "module/verbule_fr.h"
#include "verbule/contexte_perso.h"

namespace {

TEST(Localisation, CataloguesEmbarques) {
  ContextePerso contexte;
  // Initialise registers the embedded catalogs; a missing entry falls back to French.
  VerbuleFR::Commun()->Initialise(contexte);
  EXPECT_EQ(Localisation::Traduis("en", "VerbFR", "Erreur ONNX").PreteUTF8(), "ONNX error");
  EXPECT_EQ(Localisation::Traduis("en_CA", "VerbFR", "Erreur ONNX").PreteUTF8(), "ONNX error");
  EXPECT_EQ(Localisation::Traduis("fr", "VerbFR", "Erreur ONNX").PreteUTF8(), "Erreur ONNX");
  EXPECT_EQ(Localisation::Traduis("en", "VerbFR", "texte absent").PreteUTF8(), "texte absent");
  // The domain is part of the key: a known text under another domain stays French.
  EXPECT_EQ(Localisation::Traduis("en", "AutreDomaine", "Erreur ONNX").PreteUTF8(), "Erreur ONNX");
  EXPECT_GE(Localisation::NbMessages("fr", "VerbFR"), 2u);
  EXPECT_EQ(Localisation::CodeCatalogue("en_CA"), "En_CA");
  // A language without a catalog gets the French one.
  EXPECT_EQ(Localisation::CodeCatalogue("de"), "Fr");
  VerbuleFR::Commun()->Termine();
}

}  // namespace
