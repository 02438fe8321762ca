// verbule analyse --json on the built dictionary: links of time landmarks
// with an hour, participle introducers, addresses, «sans … aucun», fronted
// interrogatives, elements highlighted by «c'est … que» and «de» groups after
// a verb; and refusals.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseRattachements, LiensEtRefus) {
  const std::vector<CasLien> cas = {
      // An hour after a determined day.
      {"Le lundi à 10 heures, nous partons.", "lundi", 111, "heures"},
      {"La table à 10 heures.", nullptr, 111, "heures"},  // «table» is no time landmark
      // «ni» introducing the first of two coordinated participles.
      {"Il n'a ni mangé ni bu.", "mangé", 4, "ni"},
      // A comma between the subject and its verb leaves the subject link.
      {"Le chat, dort sur le canapé.", "dort", 295, "chat"},
      // A town after a street, with its postal code.
      {"12 rue de la Paix, 75002 Paris", "rue", 5, "Paris"},
      {"Il habite au 12 rue de la Paix, Paris.", "rue", 205, "12"},
      // «aucun» after a noun introduced by «sans», not after another preposition.
      {"Il est parti sans raison aucune.", "raison", 8, "aucune"},
      {"Il est parti pour raison aucune.", nullptr, 8, "aucune"},
      // A fronted interrogative pronoun before an inverted subject and an infinitive.
      {"Que veux-tu manger ?", "veux", 10, "Que"},
      // «c'est … que» highlighting the object; not after an impersonal «il».
      {"C'est Paul que je vois.", "est", 11, "vois"},
      {"Il est temps que je parte.", nullptr, 11, "parte"},
      // A «de» group after the verb is its adverbial complement (69) only at a cost:
      // «des amis» is the object, and «s'agir de» takes its complement with its relative.
      {"Il a des amis fidèle.", "a", 81, "amis"},
      {"Il a des amis fidèle.", nullptr, 69, "amis"},
      {"Il s'agit d'un élément logiciel dont la vocation première est de servir de filtre.", "agit", 85, "élément"},
  };
  VerifieLiens(cas, "analyse_rattachements");
}

}  // namespace
