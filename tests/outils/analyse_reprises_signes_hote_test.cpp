// verbule analyse --json on the built dictionary: a participial clause as the
// verbal complement of a noun (relation 225), «ou non» closing a question
// (219), a distributive pronoun taking up the indirect object (279), the particle «-là»
// (223), a correlative adverb (233) and a lone closing sign (221); a
// restrictive «que» inside the sentence is no degree adverb (283); a pronoun
// detached at the end of the sentence (258).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseReprisesSignes, LiensSurDesPhrasesReelles) {
  const std::vector<CasLien> cas = {
      {"L'homme portant un chapeau est parti.", "homme", 225, "portant"},
      {"L'homme portant un chapeau est parti.", "portant", 81, "chapeau"},
      {"Viens-tu ou non ?", "non", 219, "ou"},
      // A distributive pronoun takes up the indirect object; «aux enfants» is a plain complement.
      {"Je leur ai donné un livre, à chacun.", "donné", 279, "chacun"},
      {"Je leur ai parlé, aux enfants.", "parlé", 63, "enfants"},
      {"Cet homme-là est mon frère.", "homme", 223, "là"},
      // The correlative adverb of a clause with «que» (233); a closing
      // parenthesis that opens nothing in the sentence (221).
      {"Il travaille autant que je le pensais.", "pensais", 233, "autant"},
      {"Consultez la section Suppression de testing.)", ".", 221, ")"},
      // A comparison, not a restriction of the group after «que».
      {"Leurs enfants vont à la même école que les nôtres.", nullptr, 283, "que"},
      {"Il aime le thé ainsi que le café.", nullptr, 283, "que"},
  };
  VerifieLiens(cas, "analyse_reprises_signes");
  std::vector<std::string> phrases;
  for (const CasLien& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "analyse_reprises_signes_completes");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  for (std::size_t i = 0; i < 6; ++i) EXPECT_FALSE(r.segments[i]["secours"].get<bool>()) << r.segments[i]["texte"];
}

// A pronoun detached by a comma at the end of the sentence takes up the
// subject after the verb's complements, names what «ce» stands for, or in the
// second person addresses someone; a pronoun of another gender takes up nothing.
TEST(AnalyseReprisesSignes, PronomDetacheEnFinDePhrase) {
  VerifieLiens({{"Il est fou, lui !", "est", 258, "lui"},
                {"Tu es prête, toi ?", "es", 258, "toi"},
                {"Il a raison, lui.", "a", 258, "lui"},
                {"Elle a dit ça, elle ?", "dit", 258, "elle"},
                {"C'est qui, lui ?", "est", 258, "lui"},
                {"Ça va, toi ?", "va", 258, "toi"}},
               "analyse_pronom_detache", true);
  VerifieLiens({{"Il est fou, elle !", nullptr, 258, "elle"}}, "analyse_pronom_detache_refuse");
}

}  // namespace
