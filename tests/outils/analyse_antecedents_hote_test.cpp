// verbule analyse --json on the built dictionary: a pronoun's function text
// names the mention it apparently stands for, as the correction links it.
#include <gtest/gtest.h>

#include <string>

#include "analyse_phrases_hote.h"

namespace {

// The function text of the node headed by the form, or "".
std::string Fonction(const nlohmann::json& n, const std::string& forme) {
  if (!n["mot"].is_null() && n["mot"]["forme"] == forme) return n["mot"].value("fonction", "");
  for (const auto& l : n["liens"])
    if (l.contains("noeud"))
      if (std::string f = Fonction(l["noeud"], forme); !f.empty()) return f;
  return "";
}

TEST(AnalyseAntecedents, PronomMisPour) {
  const struct {
    const char* phrase;
    const char* pronom;
    const char* fonction;
  } cas[] = {
      {"Le chat dort. Il mange.", "Il", "sujet de «mange»; apparemment mis pour «Le chat»"},
      {"Paul a appelé Marie. Elle lui a répondu.", "Elle", "sujet de «a répondu»; apparemment mis pour «Marie»"},
      // The mention as typed: no blank after an elision, no comma that sets it off.
      {"L'enfant de l'école dort. Il mange.", "Il", "sujet de «mange»; apparemment mis pour «L’enfant de l’école»"},
      {"Ces fleurs, je les ai cueillies.", "les",
       "complément d’objet direct de «ai cueillies»; apparemment mis pour «Ces fleurs»"},
      // Impersonal «il» stands for nothing.
      {"Le chat dort. Il pleut.", "Il", "sujet de «pleut»"},
  };
  std::vector<std::string> phrases;
  for (const auto& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "antecedents");
  ASSERT_EQ(r.segments.size(), std::size(cas));
  for (std::size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(Fonction(r.segments[i]["arbre"], cas[i].pronom), cas[i].fonction) << cas[i].phrase;
}

}  // namespace
