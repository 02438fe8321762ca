// The determiner forms by gender and number: the row of a form, elision and
// euphony before a vowel, the case of the written form.
#include <gtest/gtest.h>

#include "verifications/accord_formes.h"

namespace {

// Checks how a determiner form is moved to another gender and number, which gender a form reveals,
// and which words have no row of forms. The table-driven cases give the starting form, the wanted
// features and whether a vowel follows.
TEST(FormeDeterminantAccordee, GenreNombreEtVoyelle) {
  struct Cas {
    const char* forme;
    // A 0 keeps what the form already says: "une" with {0, 2} gives "des", and "ma" with {0, 0}
    // before a vowel gives "mon". An initial capital is kept, and a straight apostrophe is
    // accepted as input.
    std::uint8_t genre, nombre;
    bool voyelle;
    const char* attendu;
  };
  const Cas cas[] = {
      {"le", 2, 1, false, "la"},
      {"le", 0, 2, false, "les"},
      {"la", 1, 0, true, "l’"},
      {"les", 2, 1, false, "la"},
      {"les", 1, 1, true, "l’"},
      {"Les", 1, 1, false, "Le"},
      {"l'", 0, 2, false, "les"},
      {"un", 2, 0, false, "une"},
      {"une", 0, 2, false, "des"},
      {"ce", 0, 0, true, "cet"},
      {"cette", 1, 0, true, "cet"},
      {"ces", 2, 1, false, "cette"},
      {"ma", 0, 0, true, "mon"},
      {"mon", 2, 1, false, "ma"},
      {"ses", 2, 1, true, "son"},
      {"notre", 0, 2, false, "nos"},
      {"leurs", 0, 1, false, "leur"},
      {"quels", 2, 0, false, "quelles"},
      {"certain", 2, 2, false, "certaines"},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(FormeDeterminantAccordee(kdt::ChaineN(k.forme), k.genre, k.nombre, k.voyelle).PreteUTF8(), k.attendu)
        << k.forme << " " << int(k.genre) << int(k.nombre);
}

// «mon» shows its gender before a consonant only.
TEST(GenreDeLaForme, SelonLaVoyelleSuivante) {
  EXPECT_EQ(GenreDeLaForme(kdt::ChaineN("mon"), false), 1);
  EXPECT_EQ(GenreDeLaForme(kdt::ChaineN("mon"), true), 0);
  EXPECT_EQ(GenreDeLaForme(kdt::ChaineN("Son"), false), 1);
  // The written form "la" stays feminine even before a vowel, unlike "mon".
  EXPECT_EQ(GenreDeLaForme(kdt::ChaineN("la"), true), 2);
  EXPECT_EQ(GenreDeLaForme(kdt::ChaineN("les"), false), 0);
  EXPECT_EQ(GenreDeLaForme(kdt::ChaineN("leur"), false), 0);
  EXPECT_EQ(GenreDeLaForme(kdt::ChaineN("chaque"), false), 0);
}

TEST(FormeDeterminantAccordee, FormeSansLigne) {
  // The match is on the whole word: "lest" begins like "les" but has no row, and the result is
  // then empty.
  for (const char* f : {"chaque", "plusieurs", "aucun", "", "lest"}) {
    EXPECT_FALSE(EstDeterminantAFormes(kdt::ChaineN(f))) << f;
    EXPECT_TRUE(FormeDeterminantAccordee(kdt::ChaineN(f), 2, 2, false).EstVide()) << f;
  }
  EXPECT_TRUE(EstDeterminantAFormes(kdt::ChaineN("L’")));
}

}  // namespace
