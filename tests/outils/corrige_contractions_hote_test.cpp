// verbule corrige on the built dictionary: a contracted article («au», «aux»,
// «du», «des») is read as a preposition and an article; a finding on either
// covers the typed token, and the determiner's agreement suggests the
// contracted form again. Correct contractions get nothing and do not fall back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

TEST(CorrigeContractions, LeJetonTapeEtSaFormeContractee) {
  struct Cas {
    const char* phrase;
    const char* attendu;
  };
  for (const Cas& c : std::vector<Cas>{
           {"Je pense au vacances.", "9-11 au AccordDetNom_DetAuFemPlur → aux"},
           {"Il parle aux garçon sage.", "9-12 aux AccordDetNom_DetAuSing → au"},
           // Before a vowel the article would elide onto the noun: no suggestion over the token.
           {"Il parle aux enfant sage.", "9-12 aux AccordDetNom_DetAuSing → "},
           {"Le nom du fichiers est long.", "7-9 du AccordDetNom_DetAuPlur → des"},
           {"Je vais à le marché.", "8-12 à le AccordContractionRequise → au"},
       }) {
    bool echec = false;
    EXPECT_EQ(TrouveesEnClair(c.phrase, &echec), std::vector<std::string>{c.attendu}) << c.phrase;
  }
}

TEST(CorrigeContractions, LesContractionsJustesNeRecoiventRien) {
  for (const char* phrase :
       {"Il parle aux gens qui l’écoutent.", "Il permet aux programmes qui tournent de faire des choses.",
        "Le nom du fichier est long.", "Je vais au marché.", "Au début, il pleuvait.", "Des pommes tombent.",
        "Il mange du pain.", "La liste des paquets est longue."}) {
    bool echec = false;
    EXPECT_EQ(TrouveesEnClair(phrase, &echec), std::vector<std::string>{}) << phrase;
    EXPECT_FALSE(echec) << phrase;
  }
}

}  // namespace
