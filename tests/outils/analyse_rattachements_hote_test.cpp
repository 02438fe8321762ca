// verbule analyse --json on the built dictionary: links of time landmarks
// with an hour, participle introducers, addresses, «sans … aucun», fronted
// interrogatives and elements highlighted by «c'est … que»; and refusals.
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
      // A town after a street, with its postal code.
      {"12 rue de la Paix, 75002 Paris", "rue", 5, "Paris"},
      // «aucun» after a noun introduced by «sans», not after another preposition.
      {"Il est parti sans raison aucune.", "raison", 8, "aucune"},
      {"Il est parti pour raison aucune.", nullptr, 8, "aucune"},
      // A fronted interrogative pronoun before an inverted subject and an infinitive.
      {"Que veux-tu manger ?", "veux", 10, "Que"},
      // «c'est … que» highlighting the object; not after an impersonal «il».
      {"C'est Paul que je vois.", "est", 11, "vois"},
      {"Il est temps que je parte.", nullptr, 11, "parte"},
  };
  VerifieLiens(cas, "analyse_rattachements");
}

}  // namespace
