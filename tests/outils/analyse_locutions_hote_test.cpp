// verbule analyse --json on the built dictionary: the word that completes a
// locution (relation 170) in the trees of real sentences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseLocutions, LeMotQuiCompleteLaLocution) {
  struct Cas {
    const char* phrase;
    const char* tete;
    int relation;
    const char* dependant;
  };
  // The exclamative «que» takes its «de» (relation 170). «à ce que»: the words
  // of the locutions «à ce» and «ce que» may be read apart, and the clause
  // after «que» reaches its verb.
  const std::vector<Cas> cas = {{"Il veille à ce que le serveur réponde.", "réponde", 103, "que"},
                                {"Que de monde !", "Que", 170, "de"}};
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "locutions");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i)
    EXPECT_TRUE(ALien(r.segments[i]["arbre"], cas[i].tete, cas[i].relation, cas[i].dependant))
        << cas[i].phrase << "\n"
        << r.segments[i]["arbre"].dump();
}

// «malgré tout» is an adverbial locution: the infinitive keeps its object
// pronoun and takes the locution as a modifier (relation 64), where reading
// «tout» as the pronoun after «malgré» turned «l'installer» into a noun.
TEST(AnalyseLocutions, MalgreToutAdverbial) {
  const std::vector<CasLien> cas = {
      {"Il veut l'installer malgré tout.", "installer", 64, "malgré tout"},
      {"Il veut l'installer malgré tout.", "installer", 81, "l’"},
      {"Il est venu malgré tout le monde.", "venu", 62, "monde"},
  };
  VerifieLiens(cas, "locutions_malgre", true);
}

// Adverbial locutions the lexicon lacks: «bout à bout», «en bonne et due
// forme», «par conséquent» and «au préalable» complete their verb (64), «en particulier» focuses the noun group it
// heads (21) as «notamment» does, and at the head of the sentence it completes
// the verb.
TEST(AnalyseLocutions, LocutionsAdverbialesAjoutees) {
  const std::vector<CasLien> cas = {
      {"Les disques sont mis bout à bout.", "mis", 64, "bout à bout"},
      {"Il installe un serveur en bonne et due forme.", "installe", 64, "en bonne et due forme"},
      {"Il aime les fruits, en particulier les pommes.", "pommes", 21, "en particulier"},
      {"Il aime les fruits, en particulier ceux qui sont rouges.", "fruits", 285, "ceux"},
      {"En particulier, les pommes sont bonnes.", "sont", 64, "En particulier"},
      // «par conséquent», where «par» was read as the noun «part».
      {"Par conséquent, il partira.", "partira", 64, "Par conséquent"},
      {"Il est malade, par conséquent il reste.", "reste", 64, "par conséquent"},
      // «au préalable», where «préalable» was a noun that the participle after it qualified.
      {"Il faut au préalable installer le paquet.", "faut", 64, "au préalable"},
      {"La sortie a été au préalable redirigée.", nullptr, 150, "redirigée"},
  };
  VerifieLiens(cas, "locutions_ajoutees", true);
}

// «tant que» of duration is a conjunctive locution: it introduces its clause
// (102) after a comma and an adverb, where only the correlative «tant … que»
// was read; the correlative stays when «tant» stands apart from «que».
TEST(AnalyseLocutions, TantQueConjonctif) {
  const std::vector<CasLien> cas = {
      {"Il est content, du moins tant que tout fonctionne.", "fonctionne", 102, "tant"},
      {"Il reste, surtout tant qu'il pleut.", "pleut", 102, "tant"},
      {"Tant que tu es là, je reste.", "es", 102, "Tant"},
      {"Il a tant mangé qu'il est malade.", "mangé", 65, "tant"},
      {"Il travaille en tant que professeur.", nullptr, 102, "tant"},
  };
  VerifieLiens(cas, "locutions_tant_que", true);
}

// «tellement» heading a clause gives its cause (102), after the clause or
// before it; before an adjective or a participle it stays the adverb of degree.
TEST(AnalyseLocutions, TellementCausal) {
  const std::vector<CasLien> cas = {
      {"Il pleurait tellement il était triste.", "était", 102, "tellement"},
      {"J'ai lu ce roman en une seule nuit tellement il était passionnant.", "lu", 62, "était"},
      {"Tellement il était fatigué, il s'est endormi.", "fatigué", 102, "Tellement"},
      {"Il est tellement gentil.", nullptr, 102, "tellement"},
      {"Il a tellement mangé qu'il est malade.", nullptr, 102, "tellement"},
  };
  VerifieLiens(cas, "locutions_tellement", true);
}

// «même» focuses the group it heads (21), as «surtout» does.
TEST(AnalyseLocutions, MemeFocalisant) {
  const std::vector<CasLien> cas = {
      {"Tous les enfants sont venus, même les plus petits.", "petits", 21, "même"},
      {"Tout le monde a ri, même le professeur.", "professeur", 21, "même"},
  };
  VerifieLiens(cas, "focalisation_meme", true);
}

}  // namespace
