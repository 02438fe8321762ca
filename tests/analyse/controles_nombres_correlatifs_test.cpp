// «seul» or «même» after a group (relation 289), on readings placed in a
// sentence.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/sarbre.h"

namespace {

using essai::PhraseDeRegles;

TEST(SeulOuMemeApres, MotEtGroupe) {
  struct Cas {
    const char* nom;
    NoMotFixe adjectif;
    std::uint16_t groupe;
    bool marques;
    bool refuse;
  };
  const Cas cas[] = {
      {"«seul» après un nom", MotFixeSeulAdj, 45, false, false},
      {"«même» après un pronom", 378, 109, false, false},
      {"un autre adjectif", 0, 45, false, true},
      {"groupe de catégorie 87", MotFixeSeulAdj, 87, false, true},
      {"groupe entre signes", MotFixeSeulAdj, 45, true, true},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"lui", "seul", "."});
    SArbre* x = p.Noeud(k.groupe, 0);
    if (k.marques) x->MetsTraitSyntaxique(27, true);
    EXPECT_EQ(x->RefuseSeulOuMemeApres(p.Noeud(51, 1, {}, k.adjectif)), k.refuse) << k.nom;
  }
}

}  // namespace
