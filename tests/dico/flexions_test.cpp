// Inflection-number utilities.
#include <gtest/gtest.h>

#include "dico/formes/flexions.h"

namespace {

using namespace rdico;

// Builds a list from (inflection number, regions) pairs. At most l.size() pairs may be given, as
// the loop does not check the bound.
ListeFlexions Liste(std::initializer_list<std::pair<int, int>> nos) {
  ListeFlexions l{};
  std::size_t i = 0;
  for (auto [n, regions] : nos) l[i++] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(regions), 0, 0};
  // 255 ends the list early, and stands in the first slot of an empty one. A full list has no room
  // for it and ends with the array.
  if (i < l.size()) l[i].NoFlexion = 255;
  return l;
}

// The flag chooses between verbal and other inflections: code 5 gives 26 with it, 17 and 19
// without. For verbal numbers the code is the number less 21, so 26 gives 5 and 74 gives 53.
TEST(Flexions, ConversionsDansLesDeuxSens) {
  EXPECT_EQ(DonneNosFlexionsPourFlexion(5, true), (std::vector<std::uint16_t>{26}));
  EXPECT_EQ(DonneNosFlexionsPourFlexion(5, false), (std::vector<std::uint16_t>{17, 19}));
  EXPECT_EQ(DonneNosFlexionsPourFlexion(54, true), (std::vector<std::uint16_t>{18, 19}));
  EXPECT_EQ(DonneNosFlexionsPourFlexion(0, false), (std::vector<std::uint16_t>{0}));
  EXPECT_EQ(DonneFlexionPourNoFlexion(21), 0);
  EXPECT_EQ(DonneFlexionPourNoFlexion(74), 53);
  // 0 is ambiguous: it is the code of inflection 21 and also the answer for 75, which lies past
  // the last number.
  EXPECT_EQ(DonneFlexionPourNoFlexion(75), 0);
  // Going to the code and back must return the same single number; from 21 on the verbal flag is
  // needed, otherwise 21, whose code is 0, would come back as 0.
  for (std::uint16_t n = 17; n <= 74; ++n)
    EXPECT_EQ(DonneNosFlexionsPourFlexion(DonneFlexionPourNoFlexion(n), n > 20), (std::vector<std::uint16_t>{n}));
  EXPECT_TRUE(EstFlexion72A74(73));
  EXPECT_FALSE(EstFlexion72A74(71));
}

TEST(Flexions, Resumes) {
  EXPECT_EQ(ResumeGenreNombre(Liste({{17, 3}, {18, 3}})), 13);
  EXPECT_EQ(ResumeGenreNombre(Liste({})), 0);
  // The outputs start at 9, a value not expected below, so a call that left them untouched would
  // show.
  std::uint8_t g = 9, n = 9;
  // For region 2 just the entry 20 counts; 17 is marked for region 1 and must not influence the
  // result.
  ResumeGenreNombreParRegion(Liste({{17, 1}, {20, 2}}), g, n, 2);
  EXPECT_EQ(g, 2);
  EXPECT_EQ(n, 2);
  ListeFlexions pleine{};
  for (auto& r : pleine) r = {19, 3, 0, 0};  // no terminator: ten records read, no more
  ResumeGenreNombreParRegion(pleine, g, n, 3);
  EXPECT_EQ(g, 2);
  // Inflection 21 has number 1 and 70 has number 2 in the table of the next test; together they
  // give 12.
  EXPECT_EQ(ResumeNombreVerbe(Liste({{21, 3}, {70, 3}})), 12);
  EXPECT_EQ(ResumeNombreVerbe(Liste({{65, 3}})), 4);
}

// The non-zero modes are powers of two, from 1 to 64. An inflection that is not verbal, such as
// 17, gives zero throughout.
TEST(Flexions, ClassesDesFormesVerbales) {
  struct Cas {
    int n, mode, temps, personne, nombre;
  };
  for (Cas c : std::initializer_list<Cas>{{21, 1, 1, 1, 1},
                                          {26, 1, 1, 4, 2},
                                          {40, 1, 8, 2, 1},
                                          {50, 2, 1, 4, 2},
                                          {51, 2, 2, 1, 1},
                                          {60, 4, 1, 1, 2},
                                          {63, 16, 1, 7, 3},
                                          {64, 32, 1, 7, 3},
                                          {66, 64, 0, 0, 0},
                                          {69, 8, 1, 2, 1},
                                          {70, 8, 1, 0, 2},
                                          {71, 8, 1, 0, 2},
                                          {17, 0, 0, 0, 0}}) {
    std::uint8_t mode = 0, temps = 0, personne = 0, nombre = 0;
    ClasseFlexionVerbe(static_cast<std::uint8_t>(c.n), mode, temps, personne, nombre);
    // Widened to int, the four results are compared together and print as numbers, where
    // std::uint8_t would print as characters.
    EXPECT_EQ(std::vector<int>({mode, temps, personne, nombre}),
              std::vector<int>({c.mode, c.temps, c.personne, c.nombre}))
        << c.n;
  }
  std::uint8_t mode = 0, temps = 0, personne = 0, nombre = 0, g = 0, m = 0;
  // Combines the traits of a whole list: 66 has mode 64, and adding 67 leaves the mode at 64 while
  // both gender and number become 3.
  CombineTraitsFlexions(Liste({{66, 3}, {67, 3}}), mode, temps, personne, nombre, g, m);
  EXPECT_EQ(mode, 64);
  EXPECT_EQ(g, 3);
  EXPECT_EQ(m, 3);
}

}  // namespace
