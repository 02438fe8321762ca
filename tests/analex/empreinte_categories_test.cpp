// The category print of a position's readings: it must never refuse a
// category a listed reading has, whatever its state and however the lists
// changed since the print was read.
#include "analex_test_commun.h"

#include "analex/premiere_lecture.h"

namespace {

TEST(EmpreintePosition, CompteLesLecturesEcarteesEtSuitLesListes) {
  TreillisManuel t(3);
  Mot* nom = t.Ajoute(1, 2, 0, 0, 128, 45);
  t.Ajoute(1, 2, 1, 0, 128, 151);  // set aside: it may come back
  const EmpreintePosition c(t.analex, t.analex.LecturesParDebut(1));
  EXPECT_TRUE(c.PeutEtreCategorie(45));
  EXPECT_TRUE(c.PeutEtreCategorie(151));
  EXPECT_FALSE(c.PeutEtreCategorie(53));
  // Filed after the print was read.
  t.Ajoute(1, 3, 0, 0, 128, 53);
  EXPECT_TRUE(c.PeutEtreCategorie(53));
  // One taken out, then a reading moved to the end of the list (as the
  // look-up moves a sign's reading to the next position): same size, same
  // head; the filing moves the version (here a filing elsewhere stands for it).
  ListeMots& liste = const_cast<ListeMots&>(t.analex.LecturesParDebut(1));
  EXPECT_FALSE(c.PeutEtreCategorie(184));
  auto* virgule = new Mot;
  virgule->Initialise(1, 2, kdt::ChaineN(","), kdt::ChaineN(","), 0, nullptr);
  virgule->MetsCategorie(184);
  std::erase(liste, nom);
  liste.push_back(virgule);
  t.Ajoute(2, 3, 0, 0, 128, 17);
  EXPECT_TRUE(c.PeutEtreCategorie(184));
  EXPECT_FALSE(c.PeutEtreCategorie(45));
  delete nom;
}

}  // namespace
