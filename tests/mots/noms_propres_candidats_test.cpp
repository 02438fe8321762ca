// Whether a capitalised reading asks for an added proper-noun reading, and
// the score it gives that reading.
#include <gtest/gtest.h>

#include "lectures_essai.h"
#include "mots/mot.h"

namespace {

using essai::Lectures;
using essai::Lu;

struct Demande {
  bool demande;
  int score;
};

Demande Demande_(Mot* m, bool avecPonderation = true) {
  std::uint8_t score = 0;
  const bool d = m->DemandeLectureNomPropre(nullptr, score, avecPonderation);
  return {d, d ? score : -1};
}

TEST(NomsPropresCandidats, DemandeSelonLaForme) {
  struct Cas {
    const char* quoi;
    std::initializer_list<const char*> jetons;
    Lu mot;
    bool demande;
    int score;  // -1 when no reading is asked for
  };
  const Cas cas[] = {
      // Inside a sentence a capitalised common noun (or verb) names a label
      // or a pet: 128 × 76/128 = 76, as after «de»; an adjective gets half
      // the score. The dictionary form of a common noun is in lower case.
      {"nom capitalisé", {"Marie", "et", "Rose"}, {.categorie = 45, .position = 2, .forme = "rose"}, true, 76},
      {"adjectif capitalisé", {"Marie", "et", "Rose"}, {.categorie = 51, .position = 2, .forme = "rose"}, true, 64},
      // A lexeme written with its capital (case code 6) or without a letter asks nothing.
      {"lexie capitalisée", {"Marie", "et", "Rose"}, {.categorie = 45, .position = 2}, false, -1},
      {"nom en minuscules", {"Marie", "et", "rose"}, {.categorie = 45, .position = 2}, false, -1},
      // At the sentence start an adjective gets 128 × 19/128 = 19, then
      // × 108/128 = 16, then half of it.
      {"adjectif en tête", {"Rose", "arrive"}, {.categorie = 51, .position = 0, .forme = "rose"}, true, 8},
      {"un caractère", {"et", "R"}, {.categorie = 45, .position = 1}, false, -1},
      {"trois caractères en tête", {"Roc", "arrive"}, {.categorie = 45, .position = 0}, false, -1},
      {"lecture corrigée", {"Marie", "et", "Rose"}, {.categorie = 45, .position = 2, .attribut = 1, .forme = "rose"},
       false, -1},
  };
  for (const Cas& c : cas) {
    Lectures l(c.jetons);
    Mot* m = l.Ajoute(c.mot);
    const Demande d = Demande_(m);
    EXPECT_EQ(d.demande, c.demande) << c.quoi;
    EXPECT_EQ(d.score, c.score) << c.quoi;
  }
  // Without the weighting the score stays whole.
  Lectures l({"Marie", "et", "Rose"});
  EXPECT_EQ(Demande_(l.Ajoute({.categorie = 45, .position = 2, .forme = "rose"}), false).score, 128);
  // A noun after a determiner is no name.
  Lectures d({"une", "Rose"});
  d.Ajoute({.categorie = 53, .position = 0});
  EXPECT_FALSE(Demande_(d.Ajoute({.categorie = 45, .position = 1, .forme = "rose"})).demande);
}

// A first name before the word announces a name: the score stays whole and
// the reading itself drops to 64.
TEST(NomsPropresCandidats, PrenomAnnonceLeNom) {
  Lectures l({"et", "Marie", "Rose"});
  l.Ajoute({.categorie = 68, .position = 1, .infos = {1783}});
  Mot* rose = l.Ajoute({.categorie = 45, .position = 2, .forme = "rose"});
  EXPECT_EQ(Demande_(rose).score, 128);
  EXPECT_EQ(rose->DonnePourcentage(), 64);
}

// An all-capital numeral after a determiner asks only when it reads x…x.
TEST(NomsPropresCandidats, NumerauxEnCapitales) {
  for (const auto& [texte, demande] : {std::pair{"XX", true}, std::pair{"IV", false}}) {
    Lectures l({"le", texte});
    l.Ajoute({.categorie = 53, .position = 0});
    Mot* n = l.Ajoute({.categorie = 70, .position = 1, .casse = 2});
    EXPECT_EQ(Demande_(n).demande, demande) << texte;
  }
}

}  // namespace
