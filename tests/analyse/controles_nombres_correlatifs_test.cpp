// «seul» or «même» after a group (relation 289) and the head that may call a
// comparative «que» (relation 265), on readings placed in a sentence.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/controles_nombres_correlatifs.h"
#include "analyse/sarbre.h"

namespace {

using essai::Lu;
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

// The head before a comparative «que»: «le même» keeps it, a bare «même»
// and a group 323 do not; a bare noun calls it through «autre» (not after a
// determiner: the noun group does) or «même» after «en» or «de».
TEST(ElementCorrelatif, TeteDuQue) {
  struct Cas {
    const char* nom;
    std::vector<Lu> avant;    // the readings before the head, one a token
    std::uint16_t categorie;  // the head's category
    NoMotFixe mot;            // the head's word
    NoMotFixe epithete;       // a left 151 of a noun head (0: none)
    bool refuse;
  };
  const Cas cas[] = {
      {"le même", {{.categorie = 53}}, 51, 146, 0, false},
      {"même sans déterminant", {{.categorie = 35}}, 51, 146, 0, true},
      {"groupe 323", {{.categorie = 35}}, 323, 0, 0, true},
      {"autre chose", {{.categorie = 151}}, 45, 0, 32, false},
      {"une autre chose (nom nu)", {{.categorie = 53}}, 45, 0, 32, true},
      {"en même temps", {{.categorie = 6, .fixe = MotFixeEnPrep}}, 45, 0, 146, false},
      {"le même temps (nom nu)", {{.categorie = 53}}, 45, 0, 146, true},
      {"nom sans épithète", {{.categorie = 53}}, 45, 0, 0, true},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"x", "y", "z", "que"});
    for (const Lu& a : k.avant) p.lectures.Ajoute(a);
    const int position = static_cast<int>(k.avant.size());
    SArbre* tete;
    if (k.epithete) {
      SArbre* e = p.Noeud(51, position, {}, k.epithete);
      tete = p.AttacheAGauche(p.Noeud(45, position + 1), e, 151, k.categorie);
    } else {
      tete = p.Noeud(k.categorie, position, {}, k.mot);
    }
    ASSERT_TRUE(tete) << k.nom;
    EXPECT_EQ(RefuseElementCorrelatif(tete), k.refuse) << k.nom;
  }
}

}  // namespace
