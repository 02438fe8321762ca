// verbule analyse --json on the built dictionary: «c'est pourquoi» opening a
// clause, «il y a» before a duration and «être» with «de» + infinitive parse
// whole, with the links that make them.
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

// «de» + infinitive as the attribute of «être», whatever the subject: no
// noun group «de» + participle, no adjective «est», no fallback.
TEST(AnalyseConstructions, AttributDeInfinitifDEtre) {
  const std::vector<CasLien> cas = {
      {"Le mieux est de partir.", "est", 50, "partir"},
      {"Mon rêve est de voyager.", "est", 50, "voyager"},
      {"L'idée est de partir tôt.", "est", 50, "partir"},
      {"Le plus simple est de demander.", "est", 50, "demander"},
      {"C'est à toi de jouer.", "est", 50, "jouer"},
      // An adjective with its own «de» + infinitive keeps it.
      {"Il est important de partir.", "important", 91, "partir"},
  };
  VerifieLiens(cas, "attribut_de_infinitif");
  std::vector<std::string> phrases;
  for (const CasLien& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "attribut_de_infinitif_secours");
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) EXPECT_FALSE(r.segments[i]["secours"].get<bool>()) << cas[i].phrase;
}

}  // namespace
