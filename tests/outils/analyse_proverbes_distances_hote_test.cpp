// verbule on the built dictionary: a verb of a way of going takes its distance
// as a measure complement; a «qui» opening a statement is a relative without
// antecedent, the subject of the main verb; «chacun son tour» stands alone; a
// clause after a comma may open on a complement before its subject; «rien»
// before a modal's participle; set phrases read as one word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(ProverbesDistancesHote, Liens) {
  const std::vector<CasLien> cas = {
      // Were fallback trees.
      {"Nous avons marché trois kilomètres.", "marché", 61, "kilomètres"},
      {"Elles marchent deux kilomètres chaque matin.", "marchent", 61, "kilomètres"},
      {"Ils ont pédalé cent kilomètres.", "pédalé", 61, "kilomètres"},
      {"Qui vivra verra.", "verra", 295, "vivra"},
      {"Qui ne tente rien n'a rien.", "a", 295, "tente"},
      {"Qui veut voyager loin ménage sa monture.", "ménage", 295, "veut"},
      {"Chacun son tour.", "Chacun", 120, "tour"},
      {"Il pleut, à midi il fera beau.", "pleut", 180, "fera"},
      {"Il fait froid, dans la maison il fait chaud.", "fait", 180, "fait"},
      {"Il neige, à Noël nous skierons.", "neige", 180, "skierons"},
      {"Il fait beau, à Paris nous sortirons.", "fait", 180, "sortirons"},
      {"Advienne que pourra.", "Advienne que pourra", 238, "."},
      // «rien» before a modal's participle goes with the modal beside its infinitive; after the modal it is
      // still the infinitive's object.
      {"Nous n'avons rien pu faire.", "pu", 81, "rien"},
      {"Je n'ai rien voulu dire.", "voulu", 100, "dire"},
      {"Je ne peux rien faire.", "faire", 81, "rien"},
      // A question keeps its interrogative «qui»; a «qui» after its antecedent stays a relative.
      {"Qui vient ce soir ?", "vient", 295, "Qui"},
      {"Le chat qui dort ronronne.", "chat", 271, "dort"},
      // A subject «qui» right after a preposition has no antecedent either.
      {"Tout vient à point à qui sait attendre.", "sait", 295, "qui"},
      {"Je parlerai à qui voudra m'écouter.", "voudra", 295, "qui"},
      // The verb's clitic is still the infinitive's object, not a distance.
      {"Je vais à le marché.", nullptr, 81, "le"},
  };
  VerifieLiens(cas, "proverbes_distances", true);
}

TEST(ProverbesDistancesHote, Detections) {
  // Two clauses of a modal and its infinitive joined by «ou» are no indirect question («où»).
  EXPECT_TRUE(DetectionsHote("Tu veux regarder ou tu veux jouer ?").empty());
  // The clause without antecedent takes a verb in the third person singular.
  struct Cas {
    const char* phrase;
    const char* suggestion;
    bool nommeQui;  // the message names the subject «qui»
  };
  // So does the verb of that clause («vivras» → «vivra»), also after a preposition («à qui», «avec qui»).
  for (const Cas& c : {Cas{"Qui vivra verras.", "verra", false}, Cas{"Qui dort dînent.", "dîne", false},
                       Cas{"Qui vivras verra.", "vivra", true}, Cas{"Qui dorment dîne.", "dort", true},
                       Cas{"Le monde appartient à qui se lèvent tôt.", "lève", true},
                       Cas{"Je parle avec qui veulent m'écouter.", "veut", true}}) {
    const std::vector<DetectionHote> d = DetectionsHote(c.phrase);
    ASSERT_EQ(d.size(), 1u) << c.phrase;
    EXPECT_EQ(d[0].nom, "AccordVerbeAvecSujet_P3Sing") << c.phrase;
    EXPECT_EQ(d[0].suggestion, c.suggestion) << c.phrase;
    if (c.nommeQui) {
      EXPECT_NE(d[0].message.find("«qui»"), std::string::npos) << c.phrase << " " << d[0].message;
    }
  }
  // A distance is no object: the participle before it stays invariable, and agrees with no «que» before it.
  const std::vector<DetectionHote> d = DetectionsHote("Nous avons marchés trois kilomètres.");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].suggestion, "marché");
  for (const char* texte : {"Nous avons marché trois kilomètres.", "Les trois kilomètres que nous avons marché étaient durs.",
                            "Qui vivra verra.", "Chacun son tour.", "Il pleut, à midi il fera beau.",
                            "Mieux vaut tard que jamais.", "Advienne que pourra, je me lance.",
                            "Le monde appartient à qui se lève tôt.", "Les enfants à qui nous parlons sont sages.",
                            "Les gens avec qui nous parlons sont gentils."})
    EXPECT_TRUE(DetectionsHote(texte).empty()) << texte;
}

}  // namespace
