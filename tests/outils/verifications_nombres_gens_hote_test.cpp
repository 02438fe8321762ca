// Word checks of the last evaluation walk on sentences as a user types
// them: the hyphen between two numbers below one hundred, «gens» counted
// by a number, and the correct sentences that must stay quiet (the
// feminine pronoun «tout» among them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

TEST(NombresGensHote, DetectionsSurDesPhrasesFautives) {
  struct Cas {
    const char* texte;
    const char* nom;
    const char* extrait;  // the words the detection spans
    const char* message;
  };
  const char* infA100 = "Le trait d’union est requis puisque «deux» et le nombre qui le précède sont tous les "
                        "deux inférieurs à cent.";
  const Cas cas[] = {
      {"Il a vingt deux ans.", "TDURequis_DansNombre_InfA100", "vingt deux", infA100},
      // The number below one hundred inside a larger number.
      {"Il y a deux mille vingt deux personnes.", "TDURequis_DansNombre_InfA100", "vingt deux", infA100},
      // The multiplier of «vingt».
      {"Il a quatre vingts ans.", "TDURequis_DansNombre_InfA100", "quatre vingts", nullptr},
      {"Trois gens sont venus.", "Substitue_GensPersonnesSansQuelques", "gens",
       "Le nom «gens» est toujours de nombre indéterminé. Ici, il faut plutôt utiliser le nom «personnes»."},
  };
  for (const Cas& k : cas) {
    const std::vector<DetectionHote> v = DetectionsHote(k.texte, {"TDU", "Substitue"});
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, k.nom) << k.texte;
    EXPECT_EQ(v[0].texte, k.extrait) << k.texte;
    if (k.message) {
      EXPECT_EQ(v[0].message, k.message) << k.texte;
    }
  }
  // «gens» counted by a number is replaced.
  const std::vector<DetectionHote> gens = DetectionsHote("Trois gens sont venus.", {"Substitue"});
  ASSERT_EQ(gens.size(), 1u);
  EXPECT_EQ(gens[0].suggestion, "personnes");
}

// Hyphens written, numbers from one hundred, «et» between the numbers,
// «gens» without a number: nothing to say.
TEST(NombresGensHote, PhrasesCorrectesSansDetection) {
  const std::vector<std::string> phrases = {
      "Il a vingt-deux ans.",          "Il a quatre-vingt-dix ans.", "Il a cent deux ans.",
      "Il a trois cents ans.",         "Il a vingt et un ans.",      "Les gens sont venus.",
      "Elles sont toutes venues.",     "Deux mille personnes sont venues.",
      // An indefinite pronoun in the feminine singular that is not «tout».
      "La priorité none désigne l’ensemble vide (aucune des priorités) et peut servir pour exclure un "
      "sous-système d’un ensemble de messages.",
  };
  const auto v = DetectionsHoteParParagraphe(phrases, {"TDU", "Substitue", "AccordPronTout"});
  for (std::size_t i = 0; i < phrases.size() && i < v.size(); ++i) EXPECT_TRUE(v[i].empty()) << phrases[i];
}

}  // namespace
