// verbule analyse --json on the built dictionary: «c'est pourquoi» opening a
// clause and «il y a» before a duration parse whole, with the links that
// make them.
#include <gtest/gtest.h>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseConstructions, CEstPourquoiEtIlYADuree) {
  const std::vector<CasLien> cas = {
      {"C'est pourquoi il part.", "est", 170, "pourquoi"},
      {"C'est pourquoi il part.", "part", 102, "est"},
      {"Il est parti il y a deux jours.", "jours", 244, "il y a"},
      {"Il est parti il y a deux jours.", "parti", 62, "jours"},
      {"Elle est arrivée il y a une heure.", "heure", 244, "il y a"},
      // The existential «il y a» keeps its verb.
      {"Il y a un chat dans le jardin.", "a", 297, "chat"},
  };
  VerifieLiens(cas, "constructions");
  std::vector<std::string> phrases;
  for (const CasLien& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "constructions_secours");
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) EXPECT_FALSE(r.segments[i]["secours"].get<bool>()) << cas[i].phrase;
}

}  // namespace
