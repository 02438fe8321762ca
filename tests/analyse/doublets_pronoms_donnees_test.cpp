// The gender doublet of a word right after its «de» (relation 249), with the
// other-gender forms of the built dictionary: the text begins with the blank
// of « de » before a consonant, with «d’» before a vowel.
#include <gtest/gtest.h>

#include "../mots/graphies_flexion_essai.h"
#include "../mots/lectures_donnees_essai.h"
#include "analyse/predicats_doublets_genre.h"
#include "noeuds_test.h"

namespace {

// Readings of the built dictionary (an AnalyseDonneesTest), their other-gender
// forms from the built inflection data.
class DoubletsPronomsDonnees : public essai::AvecGraphiesFlexion<essai::LecturesDonnees> {};

TEST_F(DoubletsPronomsDonnees, ApresDe) {
  const struct {
    const char* mot;
    std::uint16_t categorie;
    const char* texte;
  } cas[] = {{"nul", 45, " de nul ou de nulle"}, {"aucun", 131, "d\u2019aucun ou d\u2019aucune"}};
  for (const auto& k : cas) {
    Mot* de = Lecture("de", 6);
    Mot* m = Lecture(k.mot, k.categorie);
    ASSERT_TRUE(de && m) << k.mot;
    de->MetsPositions(3, 4);
    m->MetsPositions(4, 5);
    essai::Arbres arbres;
    SArbre* n = arbres.Noeud(m, {essai::Gauche(arbres.Noeud(de), 249)});
    kdt::ChaineN t;
    std::uint32_t position = 99;
    DonneTexteDoubletPronom(&t, n, &position);
    EXPECT_EQ(t.PreteUTF8(), k.texte) << k.mot;
    EXPECT_EQ(position, 3u) << k.mot;
  }
}

}  // namespace
