// The category print of a position's readings: it must never refuse a
// category a listed reading has, whatever its state and however the list
// changed since the print was read.
#include <gtest/gtest.h>

#include "analex/premiere_lecture.h"
#include "mots/mot.h"

namespace {

struct Lectures {
  Mot nom, verbe, determinant, virgule;
  ListeMots liste;
  Lectures() {
    nom.MetsCategorie(45);
    verbe.MetsCategorie(151);
    determinant.MetsCategorie(53);
    virgule.MetsCategorie(184);
  }
  // Readings are filed at the head of their list.
  void Classe(Mot& m) { liste.insert(liste.begin(), &m); }
};

TEST(EmpreinteCategories, CompteLesLecturesEcarteesEtSuitLaListe) {
  Lectures l;
  l.Classe(l.nom);
  l.Classe(l.verbe);
  l.verbe.MetsEtat(1);  // set aside: it may come back
  const EmpreinteCategories c(l.liste);
  EXPECT_TRUE(c.PeutEtre(45));
  EXPECT_TRUE(c.PeutEtre(151));
  EXPECT_FALSE(c.PeutEtre(53));
  // Filed after the print was read.
  l.Classe(l.determinant);
  EXPECT_TRUE(c.PeutEtre(53));
  // One taken out and another filed: same size, another head.
  l.liste.pop_back();
  l.Classe(l.virgule);
  EXPECT_TRUE(c.PeutEtre(184));
  l.liste.clear();
  EXPECT_FALSE(c.PeutEtre(45));
}

}  // namespace
