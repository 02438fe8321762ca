// The texts of gender doublets on the parse of real sentences: the word
// alone and the start of the determiner part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mots/graphies_flexion_essai.h"
#include "analyse/predicats_doublets_genre.h"
#include "analyse/racines_phrases_test.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

// The first node (from the root) whose head word is typed `texte`.
SArbre* TrouveNoeud(SArbre* n, const char* texte) {
  if (!n) return nullptr;
  if (n->mot && n->mot->DonneTexte().PreteUTF8() == texte) return n;
  for (int i = 0; i < n->nbLiens; ++i)
    if (SArbre* t = TrouveNoeud(n->liens[i].dependant, texte)) return t;
  return nullptr;
}

// The other-gender forms come from the built inflection data.
class DoubletsGenre : public essai::AvecGraphiesFlexion<AnalyseDonneesTest> {
 protected:
  // Parses the sentence and hands the node of `mot` in the first kept
  // analysis to `f`.
  template <typename F>
  void SurNoeud(const char* phrase, const char* mot, F f) {
    essai::SurAnalysesGardees(*contexte_, phrase, [&](const std::vector<SArbre*>& racines) {
      SArbre* n = nullptr;
      for (SArbre* r : racines)
        if (!n) n = TrouveNoeud(r, mot);
      ASSERT_NE(n, nullptr) << phrase << " / " << mot;
      f(n);
    });
  }
  static std::string Texte(const kdt::ChaineN& t) { return t.PreteUTF8(); }
};

// «M ou F» for a noun of two forms, nothing for a noun of both genders; the
// determiner part starts at the determiner.
TEST_F(DoubletsGenre, MotEtPositionDuDeterminant) {
  SurNoeud("Le directeur arrive.", "directeur", [](SArbre* n) {
    kdt::ChaineN t;
    DonneTexteDoubletMot(&t, n);
    EXPECT_EQ(Texte(t), "directeur ou directrice");
    SArbre* d = n->DonneDependantGauche(122);
    ASSERT_NE(d, nullptr);
    std::uint32_t position = 99;
    DonneTexteDoubletDeterminant(&t, n, d, 1, 1, false, &position);
    EXPECT_EQ(position, static_cast<std::uint32_t>(d->mot->DonneDebut()));
    EXPECT_EQ(Texte(t), "le ou la ");
  });
  SurNoeud("Un élève arrive.", "élève", [](SArbre* n) {
    kdt::ChaineN t("x");
    DonneTexteDoubletMot(&t, n);
    EXPECT_EQ(Texte(t), "");
  });
}

// The determiner's doublet (its other gender is a form of the same word),
// after a contracted «de», and the noun group's from the noun on.
TEST_F(DoubletsGenre, TextesDuDeterminantEtDuGroupe) {
  const struct {
    const char *phrase, *nom, *determinant, *groupe;
  } cas[] = {
      {"Un directeur arrive.", "directeur", "un ou une ", "directeur ou une directrice"},
      {"Le directeur arrive.", "directeur", "le ou la ", "directeur ou la directrice"},
      {"Le bureau du directeur est fermé.", "directeur", "du ou de la ", "directeur ou de la directrice"},
  };
  for (const auto& k : cas) {
    SurNoeud(k.phrase, k.nom, [&](SArbre* n) {
      SArbre* d = n->DonneDependantGauche(122);
      ASSERT_NE(d, nullptr) << k.phrase;
      kdt::ChaineN t;
      DonneTexteDoubletDeterminant(&t, n, d, 1, 1, false, nullptr);
      EXPECT_EQ(Texte(t), k.determinant) << k.phrase;
      DonneTexteDoubletGroupeNominal(&t, n, nullptr);
      EXPECT_EQ(Texte(t), k.groupe) << k.phrase;
    });
  }
}

}  // namespace
