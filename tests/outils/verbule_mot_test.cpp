// `verbule mot` on the dictionary built from the lexicon: the phonetic
// transcriptions of the result words, in text and in JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "commun/chemins_test.h"
#include "lance_hote.h"

namespace {

SortieHote Hote(const std::string& arguments, bool avecErreurs = true) {
  return LanceHote(std::string("--donnees '") + kDonneesConstruites + "' mot " + arguments, avecErreurs);
}

TEST(VerbuleMot, Phonetique) {
  const SortieHote texte = Hote("vin");
  ASSERT_EQ(texte.code, 0);
  EXPECT_NE(texte.sortie.find("phonétique : [vɛ̃] vê"), std::string::npos) << texte.sortie;
  const SortieHote json = Hote("--json chanson", false);
  ASSERT_EQ(json.code, 0);
  const auto mots = nlohmann::json::parse(json.sortie);
  ASSERT_FALSE(mots.empty());
  for (const auto& m : mots) {
    ASSERT_EQ(m["phonetique"].size(), 1u) << m.dump();
    EXPECT_EQ(m["phonetique"][0]["code"], "Sâsô");
    EXPECT_EQ(m["phonetique"][0]["transcription"], "ʃɑ̃sɔ̃");
  }
  EXPECT_EQ(Hote("zzzqxw", false).code, 1);
}

}  // namespace
