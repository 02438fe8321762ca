// The style highlights of real sentences through «verbule analyse --json»:
// near futures with their rewording, weak verbs, heavy words and
// constructions, repetitions, the run of negative words and overloaded
// groups; and the detections of the correction do not depend on them.
#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

// The style highlight of the prism over that text, or null.
const nlohmann::json* Trouve(const nlohmann::json& segment, int prisme, const std::string& texte) {
  for (const auto& s : segment["style"])
    if (s["prisme"] == prisme && s["texte"] == texte) return &s;
  return nullptr;
}

TEST(StyleHote, SuggestionsEtSurlignages) {
  struct Cas {
    const char* phrase;
    int prisme;
    const char* texte;
    const char* suggestion;  // null: a plain highlight; "" no suggestion
  };
  const std::vector<Cas> cas = {
      {"Il va partir demain.", 236, "va partir", "partira"},
      {"Je vais arriver bientôt.", 236, "Je vais arriver", "J’arriverai"},
      {"Nous allons le lui dire.", 236, "allons le lui dire", "le lui dirons"},
      {"Chacun va devoir partir.", 236, "va devoir", "devra"},
      {"Je vais partir et revenir.", 236, "vais partir et revenir", ""},
      {"Ledit contrat est signé.", 234, "Ledit", "ce"},
      {"Vous pouvez venir et/ou appeler.", 234, "et/ou", "ou"},
      {"Nonobstant la pluie, il sort.", 234, "Nonobstant", "malgré"},
      {"Il a dit que c'est très très bien.", 234, "très", "(supprimer)"},
      {"La maison qui est construite est belle.", 234, "qui est", "(supprimer)"},
      {"Pierre a une voiture rouge.", 244, "a une voiture", nullptr},
      {"Il est grand.", 247, "est grand", nullptr},
      {"Ce n'est pas impossible.", 248, "Ce n'est", nullptr},
      {"Le livre de la fille du voisin de mon ami de Paris est beau.", 253,
       "Le livre de la fille du voisin de mon ami de Paris", nullptr},
      {"Il y a des gens qui pensent que tu as raison.", 219, "Il y a", nullptr},
      {"Il faut partir.", 219, "Il faut", nullptr},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const AnalysesHote r = AnalysePhrasesEnJson(phrases, "style");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const nlohmann::json* s = Trouve(r.segments[i], cas[i].prisme, cas[i].texte);
    ASSERT_NE(s, nullptr) << cas[i].phrase << "\n" << r.segments[i]["style"].dump();
    if (!cas[i].suggestion) {
      EXPECT_FALSE(s->contains("message")) << cas[i].phrase;
      continue;
    }
    ASSERT_TRUE(s->contains("message")) << cas[i].phrase;
    EXPECT_EQ((*s)["suggestion"], cas[i].suggestion) << cas[i].phrase;
  }
  // The plural near future emphasises each verb; the overloaded group its expansions.
  const nlohmann::json* pluriel = Trouve(r.segments[4], 236, "vais partir et revenir");
  ASSERT_NE(pluriel, nullptr);
  EXPECT_EQ((*pluriel)["extraits"], nlohmann::json({"partir", "revenir", "vais"}));
  EXPECT_NE((*pluriel)["message"].get<std::string>().find("les verbes surlignés"), std::string::npos);
  const nlohmann::json* groupe = Trouve(r.segments[13], 253, "Le livre de la fille du voisin de mon ami de Paris");
  ASSERT_NE(groupe, nullptr);
  EXPECT_GE((*groupe)["extraits"].size(), 3u);
  // The repetition marks the second occurrence only.
  int tres = 0;
  for (const auto& s : r.segments[8]["style"]) tres += s["prisme"] == 234;
  EXPECT_EQ(tres, 1);
  EXPECT_EQ(Trouve(r.segments[8], 234, "très")->at("debut"), 7);
  // An impersonal «il y a» is no weak «avoir».
  for (const auto& s : r.segments[14]["style"])
    EXPECT_FALSE((s["prisme"] == 245 || s["prisme"] == 244) && s["debut"] <= 2 && s["fin"] > 2) << s.dump();
}

TEST(StyleHote, SansSurlignageDeStyle) {
  // «aller» + infinitive outside the present, and a lone «avoir».
  const AnalysesHote r = AnalysePhrasesEnJson({"Il allait partir.", "Le chat dort."}, "style_sans");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), 2u);
  for (const auto& s : r.segments[0]["style"]) EXPECT_NE(s["prisme"], 236) << s.dump();
  EXPECT_TRUE(r.segments[1]["style"].empty()) << r.segments[1]["style"].dump();
}

}  // namespace
