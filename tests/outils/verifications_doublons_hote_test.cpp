// A word typed twice as a user meets it: `verbule corrige` reports the
// second occurrence with a suggestion that removes it, and leaves alone
// the repetitions that French makes on purpose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lance_hote.h"

namespace {

struct Vue {
  std::string nom;
  int debut, fin;
  std::string message;
  bool supprime;  // the suggestion removes the words
};

// The repetition findings of the text.
std::vector<Vue> Doublons(const std::string& texte) {
  const SortieHote s = LanceHote(
      std::string("--donnees ") + kDonneesConstruites + " corrige --json --temps-illimite \"" + texte + "\"", false);
  EXPECT_EQ(s.code, 0) << s.sortie;
  std::vector<Vue> r;
  const auto j = nlohmann::json::parse(s.sortie, nullptr, false);
  if (j.is_discarded()) return r;
  for (const auto& d : j["detections"])
    if (d["nom"].get<std::string>().starts_with("MotsSuperflus_Doublon"))
      r.push_back({d["nom"], d["debut_utf16"], d["fin_utf16"], d["message"],
                   d["suggestions"].size() == 1 && d["suggestions"][0].get<std::string>().empty()});
  return r;
}

TEST(DoublonsHote, LeSecondMotEstSignale) {
  struct Cas {
    const char* texte;
    const char* nom;
    int debut, fin;
    const char* message;
  };
  const char* repetes = "Ces mots semblent être répétés involontairement.";
  const Cas cas[] = {
      {"Le le chat dort.", "MotsSuperflus_Doublon", 3, 5, repetes},
      {"Il est est parti.", "MotsSuperflus_Doublon", 7, 10, repetes},
      {"Je je pense.", "MotsSuperflus_Doublon", 3, 5, repetes},
      {"Il faut que que tu viennes.", "MotsSuperflus_Doublon", 12, 15, repetes},
      {"Lorsque que il pleut, je reste.", "MotsSuperflus_Doublon_Que", 8, 11,
       "Le «que» répète la terminaison de la conjonction «lorsque»."},
  };
  for (const Cas& k : cas) {
    const std::vector<Vue> v = Doublons(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, k.nom) << k.texte;
    EXPECT_EQ(v[0].debut, k.debut) << k.texte;
    EXPECT_EQ(v[0].fin, k.fin) << k.texte;
    EXPECT_EQ(v[0].message, k.message) << k.texte;
    EXPECT_TRUE(v[0].supprime) << k.texte;
  }
}

// A passage of two or three words typed twice: the last word of the second
// occurrence gets the alert, without a suggestion.
TEST(DoublonsHote, PassageRepete) {
  struct Cas {
    const char* texte;
    int debut, fin;
  };
  for (const Cas& k : {Cas{"Il parle de la de la maison.", 18, 20}, Cas{"Il est allé à la à la gare.", 19, 21}}) {
    const std::vector<Vue> v = Doublons(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, "MotsSuperflus_Doublon_Alerte") << k.texte;
    EXPECT_EQ(v[0].debut, k.debut) << k.texte;
    EXPECT_EQ(v[0].fin, k.fin) << k.texte;
    EXPECT_FALSE(v[0].supprime) << k.texte;
  }
  for (const char* texte : {"C'est de plus en plus dur.", "Il marche pas à pas.", "Nous nous sommes vus."})
    EXPECT_TRUE(Doublons(texte).empty()) << texte;
}

TEST(DoublonsHote, RepetitionsVoulues) {
  for (const char* texte :
       {"Nous nous levons tôt.", "Vous vous trompez.", "Il est très très grand.", "Elle l'a fait elle-même.",
        "Elle elle-même viendra.", "Ils partent à Bora-Bora.", "Il a beaucoup beaucoup mangé.", "Le chat dort."})
    EXPECT_TRUE(Doublons(texte).empty()) << texte;
}

}  // namespace
