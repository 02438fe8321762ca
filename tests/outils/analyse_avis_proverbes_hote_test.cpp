// verbule on the built dictionary: recurring days as time complements («les
// jours fériés»), «ne dire mot», «faire du bien de» + infinitive, the bare
// attribute «coutume», the verbs of declaring with a bare infinitive, and
// «l'est» with the case of the compass points; a «qui» clause detached from
// «tout», the presentatives with an indirect question, «dire jamais», the
// bare object of «amasser», the bare attribute «or», «et» for «est» in a
// clause after «que».
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(AvisProverbesHote, Liens) {
  const std::vector<CasLien> cas = {
      // Were fallback trees or a false «ait».
      {"Le magasin est fermé les jours fériés.", "fermé", 292, "jours"},
      {"Les bureaux sont fermés les jours fériés.", "fermés", 292, "jours"},
      {"La boutique est ouverte les jours ouvrables.", "ouverte", 292, "jours"},
      {"Le bus ne circule pas les jours fériés.", "circule", 292, "jours"},
      {"Qui ne dit mot consent.", "consent", 295, "dit mot"},
      {"Ça fait du bien de se reposer.", "bien", 94, "reposer"},
      {"Une fois n'est pas coutume.", "est", 50, "coutume"},
      {"Il n'est pas coutume de partir si tôt.", "coutume", 94, "partir"},
      {"Je déclare avoir reçu la somme.", "déclare", 100, "reçu"},
      {"Je soussigné Pierre Martin déclare avoir reçu la somme de cent euros.", "déclare", 100, "reçu"},
      {"Ils pensent partir demain.", "pensent", 100, "partir"},
      {"Il dit être fatigué.", "dit", 100, "fatigué"},
      {"Il signalait avoir été agressé.", "signalait", 100, "agressé"},
      {"Il indique avoir reçu le colis.", "indique", 100, "reçu"},
      {"Le soleil se lève à l'est.", "lève", 63, "est"},
      {"Tout est bien qui finit bien.", "est", 272, "finit"},
      {"Tous sont venus qui voulaient te voir.", "venus", 272, "voulaient"},
      {"Voilà pourquoi il est parti.", "Voilà", 81, "parti"},
      {"Voici comment on prépare une bonne soupe.", "Voici", 81, "prépare"},
      {"Il ne faut jamais dire jamais.", "dire", 81, "jamais"},
      {"Pierre qui roule n'amasse pas mousse.", "amasse", 81, "mousse"},
      {"Tout ce qui brille n'est pas or.", "est", 50, "or"},
      // After a conjugated verb «jamais» completes the «ne».
      {"Il ne dit jamais oui.", "dit", 26, "jamais"},
      // The days counted stay the object.
      {"Il a compté les jours restants.", "compté", 81, "jours"},
  };
  VerifieLiens(cas, "avis_proverbes", true);
}

TEST(AvisProverbesHote, Detections) {
  for (const char* texte :
       {"Le magasin est fermé les jours fériés.", "Qui ne dit mot consent.", "Il ne dit mot.",
        "Ça fait du bien de se reposer.", "Une fois n'est pas coutume.", "Je déclare avoir reçu la somme.",
        "Tout est bien qui finit bien.", "Il ne faut jamais dire jamais.", "Elle ne dit jamais bonjour."})
    EXPECT_TRUE(DetectionsHote(texte).empty()) << texte;
  // The region takes a capital, the direction none.
  for (const char* texte : {"Il vit en Europe de l'Est.", "Le soleil se lève à l'est."})
    EXPECT_TRUE(DetectionsHote(texte).empty()) << texte;
  struct Cas {
    const char* phrase;
    const char* suggestion;
  };
  for (const Cas& c :
       {Cas{"Qui ne dit mot consentent.", "consent"}, Cas{"La piscine est fermé les jours fériés.", "fermée"},
        Cas{"Il affirme avoir vus le voleur.", "vu"}, Cas{"Il habite en Europe de l'est.", "Est"},
        Cas{"Ça fait du bien de se reposé.", "reposer"}, Cas{"Tous sont venu qui voulaient te voir.", "venus"},
        Cas{"Voilà pourquoi elles sont partis.", "parties"}, Cas{"Tout est bien qui finissent bien.", "finit"},
        Cas{"Je sais que le train et en retard.", "est"}, Cas{"Voici pourquoi le train et en retard.", "est"},
        // «bien» takes no bare infinitive: the «prie» typed «pris» is still seen.
        Cas{"Je vous pris de bien vouloir m'excuser.", "prie"}}) {
    const std::vector<DetectionHote> d = DetectionsHote(c.phrase);
    ASSERT_EQ(d.size(), 1u) << c.phrase;
    EXPECT_EQ(d[0].suggestion, c.suggestion) << c.phrase;
  }
}

}  // namespace
