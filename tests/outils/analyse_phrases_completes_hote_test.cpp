// verbule corrige on the built dictionary: everyday correct sentences that
// must parse into a complete tree with no finding: a thing called by «ô»
// (a calling interjection makes a vocative of any noun), an elliptic member
// after a negated compound tense («…, et moi non plus»), a product in «fois»
// after its verb («Combien font trois fois quatre ?»), the emphatic
// «moi-même», «toi-même», «vous-même» after the verb or as subject, and an indirect
// question after a verb of checking («contrôler quel…»).
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(AnalysePhrasesCompletes, VocatifApresO) {
  VerifieTrouvees({
      {"Ô temps, suspends ton vol !", {}},
      {"Ô nuit, suspends ton vol !", {}},
      {"Ô temps, suspendez votre vol !", {}},
      {"Ô temps !", {}},
      {"Ô rage, ô désespoir !", {}},
      {"Ô mer, reste calme !", {}},
      {"Ô Pierre, viens !", {}},
      {"Ô mes amis, écoutez-moi !", {}},
      // A determined thing too, after «ô» or another calling interjection.
      {"Ô ma patrie !", {}},
      {"Ô mon Dieu, viens !", {}},
      {"Merci mon Dieu !", {}},
      {"Bonjour la compagnie.", {}},
      {"Merci, mon Dieu !", {}},
      {"Merci, mon ami !", {}},
  });
}

TEST(AnalysePhrasesCompletes, EllipseApresTempsCompose) {
  VerifieTrouvees({
      {"Il n’est pas venu, et moi non plus.", {}},
      {"Il n’a pas mangé, et moi non plus.", {}},
      {"Elle n’est pas venue, et toi non plus.", {}},
      {"Ils n’ont pas compris, et nous non plus.", {}},
      {"Il n’a rien vu, et moi non plus.", {}},
      {"Il ne vient pas, et moi non plus.", {}},
  });
}

TEST(AnalysePhrasesCompletes, ProduitApresLeVerbe) {
  VerifieTrouvees({
      {"Combien font trois fois quatre ?", {}},
      {"Combien font 3 fois 4 ?", {}},
      {"Combien valent deux fois trois ?", {}},
      {"Ça fait trois fois quatre.", {}},
      {"Je calcule trois fois quatre.", {}},
      {"Je l’ai vu trois fois.", {}},
  });
}

TEST(AnalysePhrasesCompletes, PronomsDInsistance) {
  VerifieTrouvees({
      {"Vous devrez pratiquer vous-même.", {}},
      {"Vous pratiquerez vous-même.", {}},
      {"Tu dois pratiquer toi-même.", {}},
      {"Je le ferai moi-même.", {}},
      // As subjects, «vous-même» and «nous-même» take the verb of «vous», «nous».
      {"Vous-même l’avez dit.", {}},
      {"Nous-même l’avons dit.", {}},
  });
}

TEST(AnalysePhrasesCompletes, InterrogativeIndirecteApresUnVerbeDeControle) {
  VerifieTrouvees({
      {"Lancer la commande pour contrôler quel en sera l’impact.", {}},
      {"Contrôlez quel sera l’impact.", {}},
      {"Testez quel réglage convient.", {}},
      {"Évaluez quelle solution est la meilleure.", {}},
      {"Contrôlez la pression des pneus.", {}},
  });
}

}  // namespace
