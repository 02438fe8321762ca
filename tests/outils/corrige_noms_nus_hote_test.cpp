// verbule corrige and analyse on the built dictionary: the nouns French does
// not take bare as an object or attribute (trait 4992 of the lexicon build)
// are no such object or attribute, so «ça» before them competes as «sa»;
// the bare nouns French does use still parse whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

// Typographic apostrophes: the host quotes the text.
TEST(CorrigeNomsNus, CaPourSaDevantUnNomJamaisNu) {
  VerifieTrouvees({
      // «mère» was the bare object of «ai», with «vu ça» as a prepositional group.
      {"J’ai vu ça mère hier.", {"8-10 ça Conf_Pron_Ca_D_Son → sa"}},
      {"Il a oublié ça voiture chez moi.", {"12-14 ça Conf_Pron_Ca_D_Son → sa"}},
      // «tête» is taken bare by «tenir» only.
      {"Tu as vu ça tête ?", {"9-11 ça Conf_Pron_Ca_D_Son → sa"}},
      {"J’ai vu sa mère hier.", {}},
  });
}

// Whether each sentence's retained tree is the fallback.
void VerifieSecours(const std::vector<std::string>& phrases, bool secours) {
  const auto r = AnalysePhrasesEnJson(phrases, "noms_nus");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i)
    EXPECT_EQ(r.segments[i]["secours"].get<bool>(), secours) << phrases[i] << "\n" << r.segments[i].dump();
}

TEST(CorrigeNomsNus, NomsNusDuFrancaisAnalysesEntiers) {
  VerifieSecours(
      {
          // Professions, persons, a complement, set phrases, prepositions, coordination.
          "Il est médecin depuis dix ans.",
          "Il est devenu père l'an dernier.",
          "Il a été victime d'un accident.",
          "Il est synonyme de paix.",
          "C'est dommage.",
          "J'ai faim et j'ai peur.",
          "Fais attention à la marche.",
          "Le toit a pris feu cette nuit.",
          "Il ne tient pas compte de nos conseils.",
          "Il lui a tenu tête.",
          "Il s'est rendu compte de son erreur.",
          "Nous sommes venus en voiture.",
          "Elle boit un verre d'eau.",
          "Frères et sœurs sont venus.",
          "Les trois frères partirent chercher fortune.",
          "Il a trouvé refuge chez son frère.",
          "Nous accusons réception de votre commande.",
          "Toute commande passée sur le site vaut acceptation des conditions générales.",
          "Nous espérons que vous avez fait bon voyage.",
          "Faites bon voyage !",
      },
      false);
}

TEST(CorrigeNomsNus, ObjetEtAttributNusRefuses) {
  VerifieSecours({"J'ai mère.", "Il était voiture.", "Je cherche travail.", "J'ai préparé voyage."}, true);
}

}  // namespace
