// The rarity percentage of a reading, the rectified/traditional twin, and
// the combination tests without partner lists.
#include <gtest/gtest.h>

#include "fabrique_mots_test.h"

using essai::Lecture;

TEST(MotRarete, PourcentageSelonLesTraits) {
  // Traits are ranked, not added up: 1226 with 1224 gives 89 and not 12, and 1223 gives 37 with or
  // without 1224.
  const struct {
    std::initializer_list<std::uint16_t> traits;
    int pourcentage;
  } cas[] = {{{}, 100}, {{1224}, 12}, {{1226, 1224}, 89}, {{1227}, 63}, {{1223}, 37}, {{1223, 1224}, 37}};
  for (const auto& c : cas) {
    std::unique_ptr<Mot> m(Lecture(nullptr, "mot", 45, c.traits));
    EXPECT_EQ(m->DonnePourcentageRarete(), c.pourcentage);
  }
  std::unique_ptr<Mot> m(Lecture(nullptr, "mot", 45, {1224}));
  // Flag 30 lifts the same reading from 12 to 79.
  m->MetsDrapeau30(true);
  EXPECT_EQ(m->DonnePourcentageRarete(), 79);
}

TEST(MotJumelleOrthographique, GraphiesRectifieeEtTraditionnelle) {
  essai::Phrase p({"ognon"});
  Mot* rectifiee = p.Ajoute("ognon", 45, 0, 1, {}, 500);
  Mot* traditionnelle = p.Ajoute("oignon", 45, 0, 1, {}, 500);
  // Sharing the span, the category and word number 500 is not enough: one reading must bear mark
  // 29 and the other mark 28.
  EXPECT_FALSE(rectifiee->AJumelleOrthographique());
  rectifiee->MetsDrapeauMorpho29Seul();
  traditionnelle->MetsDrapeauMorpho28Seul();
  EXPECT_TRUE(rectifiee->AJumelleOrthographique());
  EXPECT_TRUE(traditionnelle->AJumelleOrthographique());
  // Another word, or a verb, has no twin.
  Mot* autre = p.Ajoute("ognon", 45, 0, 1, {}, 501);
  // This reading has the mark that would pair it with the rectified one, so only its word number,
  // 501, rules it out.
  autre->MetsDrapeauMorpho28Seul();
  EXPECT_FALSE(autre->AJumelleOrthographique());
}

TEST(MotCombinaisons, SansTableDePartenairesRienNEstDeclare) {
  essai::Phrase p({"un", "homme", "servant", "à"});
  p.Ajoute("un", 53, 0, 1);
  p.Ajoute("homme", 45, 1, 2);
  Mot* servant = p.Ajoute("servant", 45, 2, 3, {256, 255});
  p.Ajoute("à", 5, 3, 4);
  // Neighbours stand on both sides and the reading has traits 256 and 255, yet without partner
  // lists nothing is declared in either direction.
  EXPECT_FALSE(servant->DeclareCombinaisonAvecVoisin());
  EXPECT_FALSE(servant->EstDeclareParMotPrecedent());
  EXPECT_FALSE(servant->EstDeclareParMotPrecedent256());
  EXPECT_TRUE(servant->EstNomPropreRecevable());
}
