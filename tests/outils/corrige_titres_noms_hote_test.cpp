// verbule corrige --json on the built dictionary: a title before an unknown
// name («le Dr Lefèvre») is no part of it; the unknown-word finding covers
// the name alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

TEST(CorrigeTitresNoms, LeTitreHorsDuNomInconnu) {
  struct Cas {
    const char* phrase;
    const char* texte;  // the one unknown-word finding
    int debut;          // its UTF-16 offset
  };
  const Cas cas[] = {
      {"Le Dr Lefèvre reçoit uniquement sur rendez-vous.", "Lefèvre", 6},
      {"J'ai vu le Dr Lefèvre hier.", "Lefèvre", 14},
      {"La Dre Lefèvre reçoit le mardi.", "Lefèvre", 7},
      {"Le Pr Lefèvre et le Dr Durand sont venus.", "Lefèvre", 6},
      // A capitalised person noun after an article is a title as well.
      {"Le Docteur Lefèvre reçoit le mardi.", "Lefèvre", 11},
      {"Le docteur Lefèvre reçoit le mardi.", "Lefèvre", 11},
      {"M. Lefèvre reçoit uniquement sur rendez-vous.", "Lefèvre", 3},
  };
  std::vector<std::string> phrases;
  for (const Cas& c : cas) phrases.push_back(c.phrase);
  const auto r = DetectionsHoteParParagraphe(phrases, {"Ortho_MotInconnu"});
  ASSERT_EQ(r.size(), std::size(cas));
  for (std::size_t i = 0; i < r.size(); ++i) {
    ASSERT_EQ(r[i].size(), 1u) << cas[i].phrase;
    EXPECT_EQ(r[i][0].texte, cas[i].texte) << cas[i].phrase;
    EXPECT_EQ(r[i][0].debut, cas[i].debut) << cas[i].phrase;
  }
}

}  // namespace
