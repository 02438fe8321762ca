// A word typed twice as a user meets it: `verbule corrige` reports the
// second occurrence with a suggestion that removes it, and leaves alone
// the repetitions that French makes on purpose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lance_hote.h"

namespace {

// The repetition findings of the text.
std::vector<DetectionHote> Doublons(const std::string& texte) {
  return DetectionsHote(texte, {"MotsSuperflus_Doublon"});
}

// The suggestion removes the words.
bool Supprime(const DetectionHote& d) { return d.nbSuggestions == 1 && d.suggestion.empty(); }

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
    const std::vector<DetectionHote> v = Doublons(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, k.nom) << k.texte;
    EXPECT_EQ(v[0].debut, k.debut) << k.texte;
    EXPECT_EQ(v[0].fin, k.fin) << k.texte;
    EXPECT_EQ(v[0].message, k.message) << k.texte;
    EXPECT_TRUE(Supprime(v[0])) << k.texte;
  }
}

// A passage of two or three words typed twice: the last word of the second
// occurrence gets the alert, without a suggestion.
TEST(DoublonsHote, PassageRepete) {
  struct Cas {
    const char* texte;
    int debut, fin;
  };
  for (const Cas& k : {Cas{"Il parle de la de la maison.", 18, 20}, Cas{"Il est allé à la à la gare.", 19, 21},
                       Cas{"Celui qui est allé à la à la gare.", 26, 28}}) {
    const std::vector<DetectionHote> v = Doublons(k.texte);
    ASSERT_EQ(v.size(), 1u) << k.texte;
    EXPECT_EQ(v[0].nom, "MotsSuperflus_Doublon_Alerte") << k.texte;
    EXPECT_EQ(v[0].debut, k.debut) << k.texte;
    EXPECT_EQ(v[0].fin, k.fin) << k.texte;
    EXPECT_FALSE(Supprime(v[0])) << k.texte;
  }
  // After a relative pronoun the first occurrence closes the relative clause: a saying, no slip.
  for (const char* texte : {"C'est de plus en plus dur.", "Il marche pas à pas.", "Nous nous sommes vus.",
                            "Ce qui est fait est fait.", "Ce qui est dit est dit."})
    EXPECT_TRUE(Doublons(texte).empty()) << texte;
}

TEST(DoublonsHote, RepetitionsVoulues) {
  for (const char* texte :
       {"Nous nous levons tôt.", "Vous vous trompez.", "Il est très très grand.", "Elle l'a fait elle-même.",
        "Elle elle-même viendra.", "Ils partent à Bora-Bora.", "Il a beaucoup beaucoup mangé.", "Le chat dort."})
    EXPECT_TRUE(Doublons(texte).empty()) << texte;
}

}  // namespace
