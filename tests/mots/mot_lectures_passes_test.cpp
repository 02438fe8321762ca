// What the disambiguation passes ask of a reading: the usage mark, the
// gender imposed on a reading of both genders.
#include <gtest/gtest.h>

#include "fabrique_mots_test.h"

using essai::Lecture;

TEST(MotLecturesPasses, MarqueDUsage) {
  const struct {
    std::uint16_t trait, code;
    bool attendu;
  } cas[] = {{58, 58, true}, {58, 0, true}, {58, 105, false}, {105, 58, false}, {999, 0, false}};
  for (auto c : cas) {
    std::unique_ptr<Mot> m(Lecture(nullptr, "il", 113, {c.trait}));
    EXPECT_EQ(m->AMarqueLiee(c.code), c.attendu) << c.trait << " " << c.code;
  }
}

namespace {
std::unique_ptr<Mot_AvecMorpho> Determinant(std::uint8_t genre) {
  InfoFormeLexie f = essai::Forme("ton", 53, 60);
  auto m = std::make_unique<Mot_AvecMorpho>();
  m->InitialiseAvecMorpho(0, 1, f->Forme, f->Forme, 0, essai::NouvelleLexie(nullptr, f, 53), genre, 1);
  return m;
}
}  // namespace

TEST(MotLecturesPasses, GenreImpose) {
  auto m = Determinant(3);
  m->FixeGenre(1);
  EXPECT_EQ(m->DonneGenre(), 1);
  auto f = Determinant(2);
  f->FixeGenre(1);  // a feminine reading stays feminine
  EXPECT_EQ(f->DonneGenre(), 2);
}
