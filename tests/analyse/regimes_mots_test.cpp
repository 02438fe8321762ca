// The government-frame test of a word without a node: the kind, the
// construction and the number it requires are read, the determiner and
// structure conditions (which need a node) are not.
#include <gtest/gtest.h>

#include "analyse/regimes_mots.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "../mots/lectures_essai.h"

namespace {

using essai::Lu;
using Entree = ValeurTrait::Entree;

struct RegimesMots : ::testing::Test {
  essai::Lectures phrase{{"de", "souvenir"}};
  // The noun at position 1 with one entry of frame 4145 («de») made of the codes given.
  Mot* Nom(std::vector<std::uint16_t> codes) {
    Mot* m = phrase.Ajoute(Lu{.categorie = 45, .position = 1, .traits = {4145}, .genre = 1, .nombre = 1});
    auto& info = *m->DonneInfoForme()->InfoMot;
    info.IdentDico = rdico::kIdentDicoPlumeralFR;
    std::vector<Entree> liste;
    for (std::uint16_t c : codes) {
      Entree e;
      e.typeCle = Entree::kCode;
      e.code1 = c;
      liste.push_back(e);
    }
    info.Attributs.push_back({4145, 1, ValeurTrait::Liste(std::move(liste))});  // a frame, already read
    return m;
  }
};

}  // namespace

TEST_F(RegimesMots, SansNoeud) {
  Mot* de = phrase.Ajoute(Lu{.categorie = 6, .position = 0, .fixe = MotFixeDePrep});
  Mot* a = phrase.Ajoute(Lu{.categorie = 5, .position = 0});
  const struct {
    std::vector<std::uint16_t> codes;
    int sorte;
    std::uint16_t construction;
    bool attendu;
  } cas[] = {{{2616, 4111}, 5, 2616, true},  // a determined group needs no determiner here
             {{2616, 4111}, 5, 2612, false}, {{4111}, 1, 0, false},  {{4110}, 1, 0, true},
             {{4113}, 0, 0, false},  // plural required of a singular word
             {{2612, 4123}, 0, 2612, true}};
  for (const auto& k : cas) EXPECT_EQ(AdmetRegimeAvec(Nom(k.codes), 4145, de, true, k.sorte, k.construction), k.attendu);
  EXPECT_FALSE(AdmetRegimeAvec(Nom({}), 4145, a, true, 0, 0));  // «à» is not the preposition of frame 4145
  EXPECT_FALSE(AdmetRegimeAvec(Nom({}), 4138, a, true, 0, 0));  // nor has the word frame 4138
}
