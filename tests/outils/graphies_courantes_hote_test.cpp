// verbule corrige on the built dictionary: common misspellings of everyday
// sentences get the one finding that names them, with the right suggestion
// (an unaccented capital before a short word, «la plus part»).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

struct Cas {
  const char* phrase;
  const char* nom;  // empty: no finding at all
  const char* texte;
  const char* suggestion;
};

std::string Liste(const std::vector<DetectionHote>& v) {
  std::string s;
  for (const DetectionHote& x : v) s += x.nom + " «" + x.texte + "» → «" + x.suggestion + "» ";
  return s;
}

void Verifie(const std::vector<Cas>& cas) {
  std::vector<std::string> phrases;
  for (const Cas& k : cas) phrases.push_back(k.phrase);
  const auto trouvees = DetectionsHoteParParagraphe(phrases);
  ASSERT_EQ(trouvees.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    if (!*cas[i].nom) {
      EXPECT_TRUE(trouvees[i].empty()) << cas[i].phrase << " : " << Liste(trouvees[i]);
      continue;
    }
    ASSERT_EQ(trouvees[i].size(), 1u) << cas[i].phrase << " : " << Liste(trouvees[i]);
    EXPECT_EQ(trouvees[i][0].nom, cas[i].nom) << cas[i].phrase;
    EXPECT_EQ(trouvees[i][0].texte, cas[i].texte) << cas[i].phrase;
    EXPECT_EQ(trouvees[i][0].suggestion, cas[i].suggestion) << cas[i].phrase;
  }
}

// An unknown capitalised first word searched with the short word after it:
// the pair matching a joined word («Cava») must not hide the word's own
// correction.
TEST(GraphiesCourantesHote, MajusculeSansAccentDevantUnMotCourt) {
  Verifie({
      {"Ca va bien, merci.", "Ortho_AccentSurMajus", "Ca", "Ça"},
      {"Ca me plaît beaucoup.", "Ortho_AccentSurMajus", "Ca", "Ça"},
      {"Ca ira mieux demain.", "Ortho_AccentSurMajus", "Ca", "Ça"},
      {"Ca fait longtemps.", "Ortho_AccentSurMajus", "Ca", "Ça"},
      {"Ça va bien, merci.", "", "", ""},
      {"Ça me plaît beaucoup.", "", "", ""},
  });
}

TEST(GraphiesCourantesHote, LaPlusPart) {
  Verifie({
      {"La plus part du temps, il dort.", "Erreur_Graphie", "La plus part du temps", "La plupart du temps"},
      {"Il dort la plus part du temps.", "Erreur_Graphie", "la plus part du temps", "la plupart du temps"},
      {"La plus part des invités sont partis.", "Erreur_Graphie", "La plus part", "La plupart"},
      {"La plupart du temps, il dort.", "", "", ""},
      {"La plupart des invités sont partis.", "", "", ""},
  });
}

}  // namespace
