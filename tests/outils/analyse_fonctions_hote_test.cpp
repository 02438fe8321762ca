// verbule analyse --json on the built dictionary: each word of the chosen
// tree carries the explanation of its function in that tree, compound
// tenses included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

// The function text of the first word typed `forme` in the tree.
std::string Fonction(const nlohmann::json& n, const std::string& forme) {
  if (!n["mot"].is_null() && n["mot"]["forme"] == forme) return n["mot"]["fonction"];
  for (const auto& l : n["liens"])
    if (l.contains("noeud"))
      if (std::string t = Fonction(l["noeud"], forme); !t.empty()) return t;
  return "";
}

TEST(AnalyseFonctions, TextesDesMotsDeLArbreRetenu) {
  const struct {
    const char* phrase;
    const char* forme;
    const char* texte;
  } cas[] = {
      {"Il mange une pomme rouge.", "Il", "sujet de «mange»"},
      {"Il mange une pomme rouge.", "pomme", "complément d’objet direct de «mange»"},
      {"Il mange une pomme rouge.", "rouge", "épithète du nom «pomme»"},
      {"Il mange une pomme rouge.", ".", "marque la fin de la phrase"},
      {"Il mange une pomme rouge.", "mange", "noyau de la proposition"},
      {"Elle est arrivée hier.", "est",
       "auxiliaire du participe passé de «arriver», servant à former le passé composé"},
      {"Les enfants ont été punis.", "ont",
       "auxiliaire de l’auxiliaire «être», servant à former le passé composé passif (ou décrivant un état)"},
      {"Il est content.", "content", "attribut du sujet «il»"},
      // Several trees are accepted; another one reads «brise» as the verb and
      // «la glace» as a noun group: the retained tree's texts show, not the
      // last evaluated.
      {"La petite brise la glace.", "petite", "épithète du nom «brise»"},
      {"La petite brise la glace.", "la", "complément d’objet direct de «glace»"},
      {"La petite brise la glace.", "glace", "noyau de la proposition"},
  };
  std::vector<std::string> phrases;
  for (const auto& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "analyse_fonctions");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i)
    EXPECT_EQ(Fonction(r.segments[i]["arbre"], cas[i].forme), cas[i].texte) << cas[i].phrase;
}

}  // namespace
