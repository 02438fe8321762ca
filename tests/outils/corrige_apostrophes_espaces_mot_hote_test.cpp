// verbule corrige --json on the built dictionary: the typographic findings of
// a word's own apostrophes and blanks, with the user's default settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

TEST(CorrigeApostrophesEspacesMot, ApostropheCourbeEtBlancApresTrait) {
  struct Cas {
    const char* phrase;
    std::vector<std::string> textes;  // the words with a typographic finding, in order
  } cas[] = {
      // An unknown word keeps the straight apostrophe typed: the settings ask a curly one.
      {"Le Debian Administrator's Handbook est là.", {"Administrator'"}},
      {"Le Debian Administrator’s Handbook est là.", {}},
      // Straight quotes around code or a word are no apostrophes.
      {"Tapez « aptitude remove '~ndeity' » pour les supprimer.", {}},
      {"Utilisez « FS=':' » pour le séparateur.", {}},
      {"Exportez « GREP_OPTIONS='--color=auto' » avant.", {}},
      // A dictionary word takes its own curly apostrophe: nothing to say.
      {"C'est l'homme d'aujourd'hui.", {}},
      // A hyphen only asked by the correction has no blank after it to remove.
      {"Dis moi la vérité.", {}},
      {"Il a quatre vingts ans.", {}},
      // A blank typed after the hyphen of a compound.
      {"Il est peut- être là.", {"peut- être"}},
      {"Il a vu un arc-en- ciel.", {"arc-en- ciel"}},
      {"C'est un grand- père attentif.", {"grand- père"}},
  };
  const auto r = DetectionsDesPhrases(cas, {"Typo_ApostropheCourbe", "Typo_EspaceSuperflue_"});
  ASSERT_EQ(r.size(), std::size(cas));
  for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(TextesDetectes(r[i]), cas[i].textes) << cas[i].phrase;
}

}  // namespace
