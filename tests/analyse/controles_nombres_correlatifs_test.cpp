// «seul» or «même» after a group (relation 289), the head that may call a
// comparative «que» (relation 265) and the head of the reference after it
// (relations 261 and 9), on readings placed in a sentence.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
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

// The heads that refuse the reference of a comparison, and «fois», which
// takes it only after a multiplier.
TEST(CorrelativeDeFois, TeteEtReference) {
  struct Cas {
    const char* nom;
    std::uint16_t tete;  // the head's category
    std::vector<std::uint16_t> traits;
    NoMotFixe mot;
    NoMotFixe determinant;  // a determiner 122 of «fois» (0: none)
    bool refuse;
  };
  const Cas cas[] = {
      {"«tel»", 51, {}, MotFixeTelAdj, 0, true},
      {"groupe 323", 323, {}, 0, 0, true},
      {"adjectif de trait 996", 51, {996}, 0, 0, true},
      {"adverbe de trait 1344", 35, {1344}, 0, 0, true},
      {"verbe", 151, {}, 0, 0, false},
      {"«x fois»", 45, {}, MotFixeFois, MotFixeXN, false},
      {"«fois» sans déterminant", 45, {}, MotFixeFois, 0, true},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"x", "fois", "plus", "que", "lui"});
    SArbre* tete = p.Noeud(k.tete, 1, k.traits, k.mot);
    if (k.determinant) tete = p.AttacheAGauche(tete, p.Noeud(71, 0, {}, k.determinant), 122, 510);
    ASSERT_TRUE(tete) << k.nom;
    SArbre* reference = p.Noeud(326, 4);
    EXPECT_EQ(RefuseCorrelativeDeFois(&p.contexte, tete, reference), k.refuse) << k.nom;
  }
}

// An adjective reference: a past participle (75 % without trait 1290),
// «nécessaire», «possible» after an adverb only when «aussi» modifies it.
TEST(CorrelativeDeFois, AdjectifReference) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;
    std::vector<std::uint16_t> traits;
    NoMotFixe mot;
    bool aussi;  // the adverb head has a left 20 «aussi»
    bool admis;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"participe", 208, {}, 0, false, true, 96},
      {"participe de trait 1290", 208, {1290}, 0, false, true, 128},
      {"«nécessaire»", 51, {}, MotFixeNecessaire, false, true, 128},
      {"«possible» après «aussi vite»", 51, {}, MotFixePossible, true, true, 128},
      {"«possible» après «vite»", 51, {}, MotFixePossible, false, false, 128},
      {"autre adjectif", 51, {}, 0, true, false, 128},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"aussi", "vite", "que", "possible"});
    SArbre* adverbe = p.Noeud(35, 1);
    if (k.aussi) adverbe = p.AttacheAGauche(adverbe, p.Noeud(36, 0, {}, MotFixeAussi), 20, 35);
    ASSERT_TRUE(adverbe) << k.nom;
    SArbre* adjectif = p.Noeud(k.categorie, 3, k.traits, k.mot);
    p.Prepare(261, adverbe);
    p.contexte.poids = 128;
    EXPECT_EQ(VerifieAdjectifPossibleCorrelatif(&p.contexte, adjectif, adverbe), k.admis) << k.nom;
    EXPECT_EQ(p.contexte.poids, k.poids) << k.nom;
  }
}

}  // namespace
