// verbule analyse --json on the built dictionary: a decimal number or one
// written with thousands separators takes its symbol and stays the verb's
// object («12,50 €», «1 250 €», «2,5 %»), and after another object it is the
// verb's complement, as a score is; a first- or second-person pronoun
// beside «être» and its attribute is the attribute's complement carried by
// the verb («Je vous serais reconnaissant», «Il m'est impossible de venir»);
// «mois» without a determiner takes the prepositions that introduce it
// («par mois», «de mois en mois») instead of turning into «moins».
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseMontantsDatifs, NombresAvecSymbole) {
  const std::vector<CasLien> cas = {
      {"Cela coûte 12,50 €.", "12,50", 300, "€"},
      {"Cela coûte 12,50 €.", "coûte", 81, "12,50"},
      {"Cela coûte 1 250 €.", "1 250", 300, "€"},
      {"Cela coûte 1 250 €.", "coûte", 81, "1 250"},
      {"La hausse est de 2,5 %.", "2,5", 300, "%"},
      {"Il a payé 3,20 € pour un café.", "3,20", 300, "€"},
      // Typed against the number and the punctuation sign after it.
      {"Le prix est de 25€.", "25", 300, "€"},
      {"Il coûte 25€, je crois.", "25", 300, "€"},
  };
  VerifieLiens(cas, "analyse_montants_symboles", true);
}

// A verb of price or measure takes an amount as its object at full weight,
// in the first pass.
TEST(AnalyseMontantsDatifs, MontantObjetDUnVerbeDePrix) {
  VerifieArbres({{{"J'ai payé 3,20 €.", "payé", 81, "3,20"}, 128, 0},
                 {{"Cela coûte 3 €.", "coûte", 81, "3"}, 128, 0},
                 {{"Il vaut 3 €.", "vaut", 81, "3"}, 128, 0}},
                "analyse_montants_verbes_prix");
}

// After the verb's object, the price paid or got and the score of a match are
// complements of the verb; without another object the amount stays the object.
// The subject of a passive stands for the object.
TEST(AnalyseMontantsDatifs, PrixEtScoreApresLObjet) {
  const std::vector<CasLien> cas = {
      {"Il l'a payé dix euros.", "payé", 62, "euros"},
      {"Il l'a payé 10 €.", "payé", 62, "10"},
      {"Elle a vendu son vélo cent euros.", "vendu", 62, "euros"},
      {"Il a payé sa place dix euros.", "payé", 81, "place"},
      {"Il a payé dix euros.", "payé", 81, "euros"},
      // A group after the price hangs from the verb, not from the price.
      {"Je l'ai acheté vingt euros chez le libraire.", "acheté", 62, "libraire"},
      {"Nous l'avons loué cent euros par mois.", "loué", 62, "euros"},
      {"Le studio est loué cinq cents euros.", "loué", 62, "euros"},
      {"La maison a été vendue deux cent mille euros.", "vendue", 62, "euros"},
      {"Le studio est loué cinq cents euros charges comprises.", "loué", 62, "euros"},
      {"Lyon a battu Marseille deux buts à un.", "battu", 62, "buts"},
      {"L'équipe de France a remporté le match trois buts à un.", "remporté", 62, "buts"},
      // A score in digits whose second number is the smaller is no range: «à 1» goes to the verb.
      {"Ils ont gagné 3 à 1.", "gagné", 63, "1"},
      {"L'équipe a gagné 5 à 3.", "gagné", 63, "3"},
      {"Il y avait 3 à 4 personnes.", "4", 194, "3"},
  };
  VerifieLiens(cas, "analyse_prix_scores", true);
}

// The cents after the unit of an amount go to the unit, also a hyphenated numeral; a number that
// quantifies a noun of its own stays out of the amount.
TEST(AnalyseMontantsDatifs, CentimesApresLUnite) {
  const std::vector<CasLien> cas = {
      {"Ça coûte trois euros cinquante.", "euros", 45, "cinquante"},
      {"Ça coûte trois euros cinquante.", "coûte", 81, "euros"},
      {"Le pain coûte un euro vingt.", "euro", 45, "vingt"},
      {"Ça fait douze euros quatre-vingt-dix.", "euros", 45, "quatre-vingt-dix"},
      {"Ça coûte 3 euros 50.", "euros", 45, "50"},
      {"Ça coûte trois euros cinquante centimes.", nullptr, 45, "cinquante"},
  };
  VerifieLiens(cas, "analyse_montants_centimes", true);
}

// An amount in words after «de» is the attribute of «être», as a measure is, in the first pass;
// after a noun «de» stays its preposition.
TEST(AnalyseMontantsDatifs, MontantAttributApresDe) {
  VerifieArbres({{{"Le prix est de dix euros.", "est", 50, "euros"}, 128, 0},
                 {{"Le prix est d'environ dix euros.", "est", 50, "euros"}, 128, 0},
                 {{"Le loyer est de cinq cents euros par mois.", "est", 50, "euros"}, 128, 0},
                 {{"Une robe de dix euros.", "robe", 92, "euros"}, 128, 0}},
                "analyse_montants_attributs");
}

// «cher» after a verb of price is its adverb in the first pass, at full
// weight, whatever the subject, tense or negation, also after the object,
// where its adjective reading would disagree with the noun; «mauvais» is the
// adverb of «sentir», at the weight of any manner adverb after a verb.
TEST(AnalyseMontantsDatifs, AdjectifEnAdverbeApresLeVerbe) {
  VerifieArbres({{{"Ces robes coûtent cher.", "coûtent", 64, "cher"}, 128, 0},
                 {{"Elles ont payé cher leur erreur.", "payé", 64, "cher"}, 128, 0},
                 {{"Ça ne coûte pas cher.", "coûte", 64, "cher"}, 128, 0},
                 {{"Cette maison vaut cher.", "vaut", 64, "cher"}, 128, 0},
                 {{"Il vend cher ses tableaux.", "vend", 64, "cher"}, 128, 0},
                 {{"Il a payé sa voiture cher.", "payé", 64, "cher"}, 128, 0},
                 {{"J'ai payé mes chaussures cher.", "payé", 64, "cher"}, 128, 0},
                 {{"Ces chaussettes sentent mauvais.", "sentent", 64, "mauvais"}, 102, 0}},
                "analyse_adjectifs_en_adverbes");
}

TEST(AnalyseMontantsDatifs, PronomDeLAttributPorteParEtre) {
  const std::vector<CasLien> cas = {
      {"Je vous serais reconnaissant.", "serais", 179, "vous"},
      {"Je vous serais reconnaissant de votre réponse.", "serais", 50, "reconnaissant"},
      {"Je vous serais reconnaissante de me répondre.", "serais", 179, "vous"},
      // «suis» is «être», not «suivre» with «vous» as its object.
      {"Je vous suis reconnaissant.", "suis", 50, "reconnaissant"},
      {"Il m'est impossible de venir.", "est", 179, "m’"},
      {"Il nous est difficile de répondre.", "est", 50, "difficile"},
      // Without an attribute the verb still takes «vous» as its object.
      {"Je vous suis dans la rue.", "suis", 81, "vous"},
  };
  VerifieLiens(cas, "analyse_datifs_attribut", true);
}

TEST(AnalyseMontantsDatifs, MoisIntroduitSansDeterminant) {
  const std::vector<CasLien> cas = {
      {"Il gagne mille euros par mois.", "euros", 92, "mois"},
      {"Le loyer est de 750 euros par mois.", "euros", 92, "mois"},
      {"Le loyer augmente de mois en mois.", "mois", 92, "mois"},
  };
  VerifieLiens(cas, "analyse_mois_introduit", true);
}

}  // namespace
