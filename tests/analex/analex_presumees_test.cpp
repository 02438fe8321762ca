// Presumed readings of a verb guessed from its ending, and the detection
// they carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "mots/devine_verbe.h"
#include "mots/fabrique_mots_test.h"
#include "mots/mot.h"

namespace {

// A guessed participle «…é» of model 652 whose row also reads as a finite
// form (mode bit 0) and has an alternative form.
FlexionDevinee Participe() {
  FlexionDevinee v;
  v.modele = 652;
  v.terminaison.enleves = 1;
  v.terminaison.mode = 0x41;
  v.terminaison.temps = 2;
  v.terminaison.personne = 4;
  v.terminaison.genre = 2;
  v.terminaison.nombre = 1;
  v.terminaison.inverse = 1;
  return v;
}

}  // namespace

TEST(AnalexPresumees, VerbeDevine) {
  essai::Phrase p({"googlé", "."});
  const FlexionDevinee v = Participe();
  Mot* m = p.analex.CreeLecturePresumee(kdt::ChaineN("googlé"), 0, 1, 151, 102, true, &v, true, false);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->DonneCategorie(), 205);
  EXPECT_EQ(m->DonneModes(), 0x40);
  EXPECT_EQ(m->DonneGenre(), 2);
  EXPECT_EQ(m->DonneFormeCanonique().PreteUTF8(), "googl");
  EXPECT_TRUE(m->EstDrapeauEtat11());
  EXPECT_TRUE(ADetectionLexicale(*m, kOrthoMotInconnu));
  // The finite reading of the row, the alternative form (traditional only
  // for a final «é») and the participle adjective.
  std::vector<int> categories;
  Mot* alternative = nullptr;
  for (Mot* l : p.analex.LecturesParDebut(0)) {
    categories.push_back(l->DonneCategorie());
    if (l->DonneCategorie() == 151 && l->EstDrapeauMorpho2()) alternative = l;
  }
  std::sort(categories.begin(), categories.end());
  EXPECT_EQ(categories, (std::vector<int>{151, 151, 205, 208}));
  ASSERT_NE(alternative, nullptr);
  EXPECT_EQ(alternative->DonneModes(), 1);
  EXPECT_TRUE(alternative->EstGraphieTraditionnelleSeulement());

  // A finite row alone gives one reading; its stem loses the extra cut.
  essai::Phrase q({"googlons"});
  FlexionDevinee f;
  f.modele = 652;
  f.rectifiee = 0;
  f.alteree = 1;
  f.coupe = 1;
  f.terminaison.enleves = 3;
  f.terminaison.mode = 1;
  f.terminaison.temps = 1;
  f.terminaison.personne = 8;
  Mot* n = q.analex.CreeLecturePresumee(kdt::ChaineN("googlons"), 0, 1, 151, 102, true, &f, true, true);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(q.analex.LecturesParDebut(0).size(), 1u);
  EXPECT_EQ(n->DonneCategorie(), 151);
  EXPECT_EQ(n->DonneFormeCanonique().PreteUTF8(), "goog");
  EXPECT_TRUE(n->EstGraphieTraditionnelleSeulement());
  // The anglicism alert replaces the unknown-word detection.
  EXPECT_TRUE(ADetectionLexicale(*n, "AlerteAnglicSelf"));
  EXPECT_FALSE(ADetectionLexicale(*n, kOrthoMotInconnu));

  // No guess, or no placeholder word: no reading.
  EXPECT_EQ(q.analex.CreeLecturePresumee(kdt::ChaineN("zut"), 0, 1, 151, 102, true, nullptr, true, false), nullptr);
}

TEST(AnalexPresumees, NomPropreMarqueEtIdentificateurPossible) {
  essai::Phrase p({"Zorglub", "dort"});
  Mot* np = p.analex.CreeLecturePresumee(kdt::ChaineN("Zorglub"), 0, 1, 68, 102, true, true);
  ASSERT_NE(np, nullptr);
  EXPECT_TRUE(np->EstNomPropreMarque());
  Mot* nom = p.analex.CreeLecturePresumee(kdt::ChaineN("Zorglub"), 0, 1, 45, 102, true, true);
  ASSERT_NE(nom, nullptr);
  EXPECT_FALSE(nom->EstNomPropreMarque());

  // A placeholder reading gets the presumed-form identifier of its text when
  // its span also reads as an identifier.
  essai::Phrase q({"le", "x4", "noir"});
  Mot* place = q.Ajoute("x4", 45, 1, 2, {}, 5);
  place->DonneLexie()->MetsDrapeau(3, true);
  q.analex.MarqueFormePresumee(place);
  EXPECT_EQ(place->DonneIdentFormePresumee(), 0u);
  q.Ajoute("x4", 84, 1, 2, {}, 6);
  q.analex.MarqueFormePresumee(place);
  EXPECT_NE(place->DonneIdentFormePresumee(), 0u);
}
