// verbule analyse --json and corrige on the built dictionary: a clause whose
// subject is a coordination («le chat et le chien», «ni… ni…») parses whole
// after a colon or a semicolon, and its agreement is checked there; the
// adverbial «le plus souvent» before a complement, «en charge de» after a
// noun, the superlative of «à la mode» and «non plus» after an opening
// adverb keep the sentence whole, and «possible» after «le plus souvent»
// qualifies no noun.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseSujetsCoordonnesApresPonctuation, PhrasesEntieres) {
  VerifieLiens(
      {
          {"Il dort : le chat et le chien sont grands.", "dort", 230, "sont"},
          {"Il a deux enfants : Paul et Marie sont grands.", "a", 230, "sont"},
          {"Le menu est simple : une soupe et un dessert suffisent.", "est", 230, "suffisent"},
          {"Je suis inquiet : ni le chat ni le chien ne sont rentrés.", "suis", 230, "rentrés"},
          {"Il fait beau ; les enfants et leurs parents jouent dehors.", "jouent", 64, "dehors"},
          {"Il arrive, le plus souvent à cause du train.", "arrive", 64, "le plus souvent"},
          {"Nous mangeons dehors, le plus souvent le dimanche.", "mangeons", 64, "le plus souvent"},
          {"Le professeur en charge des élèves arrive.", "arrive", 295, "professeur"},
          {"La personne en charge des inscriptions répondra demain.", "répondra", 295, "personne"},
          {"Il habite à Lyon, la ville la plus à la mode.", "ville", 150, "à la mode"},
          {"Ici non plus, aucune redondance n'est proposée.", "Ici", 135, "non plus"},
          {"Hier non plus, il n'est pas venu.", "Hier", 135, "non plus"},
      },
      "sujets_coordonnes_ponctuation", true);
}

TEST(AnalyseSujetsCoordonnesApresPonctuation, AccordsVerifies) {
  VerifieTrouvees({
      {"Attention : le lait et les œufs est périmés.", {"32-35 est AccordVerbeAvecSujet_P3Plur → sont"}},
      {"Il fait beau ; les enfants et leurs parents joue dehors.",
       {"44-48 joue AccordVerbeAvecSujet_P3Plur → jouent"}},
      {"Il pleut : le match et la fête sont reporté.",
       {"36-43 reporté AccordPartPasseAvecEtreAvecSujet_MascPlur → reportés"}},
      {"Je suis inquiet : ni le chat ni le chien ne sont rentré.",
       {"49-55 rentré AccordPartPasseAvecEtreAvecSujet_MascPlur → rentrés"}},
      {"Le médecin en charge des urgences sont parti.", {"34-38 sont AccordVerbeAvecSujet_P3Sing → est"}},
      {"Le plus souvent, elle arrivent la première.", {"22-30 arrivent AccordVerbeAvecSujet_P3Sing → arrive"}},
      {"Il vient nous voir le plus souvent possible.", {}},
  });
}

}  // namespace
