// verbule analyse --json on the built dictionary: approximations after a
// number or a noun, a conjunction taken up by «ce» and comparative unions,
// with the sentences where those tests refuse.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseConjonctions, PhrasesReelles) {
  const std::vector<CasLien> cas = {
      // «et quelques» adds an indefinite quantity to the number before it.
      {"Il y avait cent et quelques personnes.", "cent", 160, "quelques"},
      {"Il y avait cent et quelques personnes.", "quelques", 165, "et"},
      {"Il a trente ans et quelques.", "ans", 160, "quelques"},
      // «et ce» takes up the clause before it.
      {"Il viendra demain, et ce malgré la pluie.", "ce", 163, "et"},
      {"Il viendra demain, et ce malgré la pluie.", "pluie", 157, "ce"},
      // «plus ou moins» alone; before an adjective the union is refused.
      {"Plus ou moins.", "moins", 164, "ou"},
      {"Il est plus ou moins content.", nullptr, 164, "ou"},
      // No approximation of a noun whose determiner is no number.
      {"Il lit les fichiers mais plus après.", nullptr, 159, "plus"},
      // No noun group after «nous» without its own determiner.
      {"Nous sommes tous représentés.", nullptr, 184, "sommes"},
  };
  VerifieLiens(cas, "analyse_conjonctions");
}

// «maintenant que», «à ceci près que» introduce their clause; «maintenant»
// alone stays the adverb of time.
TEST(AnalyseConjonctions, MaintenantQue) {
  const std::vector<CasLien> cas = {
      {"Maintenant que tout est prêt, nous pouvons partir.", "est", 102, "Maintenant"},
      {"Maintenant que tout est prêt, nous pouvons partir.", "Maintenant", 170, "que"},
      {"Maintenant que tout est prêt, nous pouvons partir.", "pouvons", 62, "est"},
      {"Maintenant que tu es là, on peut commencer.", "es", 102, "Maintenant"},
      {"Maintenant, je pars.", "pars", 64, "Maintenant"},
      {"Le disque sert de volume, à ceci près que son nom peut différer.", "peut", 102, "à ceci près"},
  };
  VerifieLiens(cas, "analyse_maintenant_que", true);
}

// «tandis que» opens a clause of contrast, after a comma, without one, or
// at the start of the sentence.
TEST(AnalyseConjonctions, TandisQue) {
  const std::vector<CasLien> cas = {
      {"Il travaille, tandis que sa sœur dort.", "dort", 102, "tandis"},
      {"Il travaille, tandis que sa sœur dort.", "tandis", 170, "que"},
      {"Il travaille, tandis que sa sœur dort.", "travaille", 62, "dort"},
      {"Il lisait tandis qu'elle écrivait.", "écrivait", 102, "tandis"},
      {"Tandis que les uns travaillent, les autres se reposent.", "travaillent", 102, "Tandis"},
      {"La glace fond à 0 °C, tandis que l'eau bout à 100 °C.", "bout", 102, "tandis"},
  };
  VerifieLiens(cas, "analyse_tandis_que", true);
}

// «pour peu que», «d'autant que», «sinon» open their clause; «d'autant plus… que»
// stays the comparison.
TEST(AnalyseConjonctions, PourPeuQueDAutantQue) {
  const std::vector<CasLien> cas = {
      {"Pour peu qu'il fasse beau, nous partirons.", "fasse", 102, "Pour peu"},
      {"Pour peu qu'il fasse beau, nous partirons.", "Pour peu", 170, "qu’"},
      {"Je reste, d'autant que j'ai du travail.", "ai", 102, "d’autant"},
      {"D'autant que j'ai du travail, je reste.", "ai", 102, "D’autant"},
      {"Il est d'autant plus content qu'il a gagné.", nullptr, 102, "d’autant"},
      // «sinon» opens its clause without a comma; before a group it stays
      // the conjunction of words.
      {"Viens vite sinon je pars.", "pars", 102, "sinon"},
      {"Il faut se dépêcher sinon on va être en retard.", "va", 102, "sinon"},
      {"Il n'aime rien sinon le chocolat.", nullptr, 102, "sinon"},
  };
  VerifieLiens(cas, "analyse_pour_peu_que", true);
}

// «éviter» and «empêcher» take a «que» clause as their direct object.
TEST(AnalyseConjonctions, CompletivesDEviterEtDEmpecher) {
  const std::vector<CasLien> cas = {
      {"Il faut éviter que les données soient perdues.", "éviter", 81, "perdues"},
      {"Pour éviter que les données soient perdues, on copie tout.", "éviter", 81, "perdues"},
      {"Rien n'empêche qu'il parte.", "empêche", 81, "parte"},
  };
  VerifieLiens(cas, "analyse_completives_eviter", true);
}

// «ainsi que» coordinates groups; before a clause it stays the adverb
// «ainsi» and the conjunction «que» (a cleft, a comparison).
TEST(AnalyseConjonctions, AinsiQue) {
  const std::vector<CasLien> cas = {
      {"Il lit les livres ainsi que les journaux.", "journaux", 3, "ainsi que"},
      {"Il lit les livres ainsi que les journaux.", "lit", 81, "journaux"},
      {"Il lit les codes sources des programmes ainsi que les instructions.", "instructions", 3, "ainsi que"},
      {"Les livres, ainsi que les journaux, sont là.", "livres", 285, "journaux"},
      {"Il aime lire ainsi que dessiner.", "dessiner", 3, "ainsi que"},
      {"C'est ainsi que le livre est venu au monde.", nullptr, 3, "ainsi que"},
      {"C'est ainsi que le livre est venu au monde.", "est", 64, "ainsi"},
      {"Il faut agir ainsi que nous l'avons dit.", nullptr, 3, "ainsi que"},
  };
  VerifieLiens(cas, "analyse_ainsi_que", true);
}

}  // namespace
