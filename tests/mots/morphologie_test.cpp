/*
 * Checks the conversions between the bit masks of a flexion, their French labels and their row
 * numbers, then the word splitter and the two functions that bound a split to the ends of a text.
 * Small helpers turn functions that write into an argument into ones that return plain strings, so
 * that tables of cases can be compared with literals. Masks may hold several bits at once, and
 * many cases look at what happens then or when a mask is zero. No test leaves state behind for
 * another, so they can run in any order.
 */
#include "mots/morphologie.h"
#include <algorithm>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text starts empty, so the result is the label alone, in UTF-8 like the literals of the
// cases.
std::string EtiquetteVerbe(std::uint8_t mode, std::uint8_t temps, std::uint8_t personne, std::uint8_t genre,
                           std::uint8_t nombre) {
  kdt::ChaineN texte(u"");
  AjouteEtiquetteVerbe(texte, mode, temps, personne, genre, nombre);
  return texte.PreteUTF8();
}

TEST(Morphologie, EtiquettesVerbe) {
  // Persons are bits, not ordinals: 1, 2 and 4 are the first, second and third, so 3 reads
  // "1re/2e" and 4 reads "3e". Tenses combine the same way: 0x3 is 0x1 with 0x2 and gives
  // "prés./imparf.".
  struct Cas {
    std::uint8_t mode, temps, personne, genre, nombre;
    const char* attendu;
  } cas[] = {
      {0x01, 0x1, 1, 0, 1, "ind. prés., 1re sing."},
      {0x01, 0x4, 4, 0, 2, "futur simple, 3e plur."},
      {0x40, 0x0, 0, 2, 2, "part. passé, fém. plur."},
      {0x02, 0x2, 4, 0, 2, "subj. imparf., 3e plur."},
      {0x04, 0x1, 3, 0, 1, "cond. prés., 1re/2e sing."},
      {0x01, 0x8, 1, 0, 1, "passé simple, 1re sing."},
      {0x01, 0x3, 4, 0, 1, "ind. prés./imparf., 3e sing."},
      {0x03, 0x1, 1, 0, 1, "ind./subj. prés., 1re sing."},
      {0x08, 0x1, 2, 0, 1, "impér. prés., 2e sing."},
      {0x40, 0x0, 0, 3, 3, "part. passé, masc./fém., sing./plur."},
      // The infinitive alone stops after its tense; the present participle after its mode.
      {0x10, 0x1, 7, 3, 3, "inf. prés."},
      {0x20, 0x1, 7, 3, 3, "part. prés."},
      {0x01, 0x1, 0, 0, 0, "ind. prés."},
      // Missing mode or tense are marked.
      {0x01, 0x0, 0, 0, 0, "ind. ••temps"},
      {0x00, 0x1, 1, 0, 1, "••mode prés. 1re sing."},
  };
  for (const auto& c : cas)
    EXPECT_EQ(EtiquetteVerbe(c.mode, c.temps, c.personne, c.genre, c.nombre), c.attendu)
        << int(c.mode) << " " << int(c.temps);
}

TEST(Morphologie, EtiquettesGenreNombre) {
  struct Cas {
    std::uint8_t genre, nombre;
    // With this flag only a purely feminine gender is written. Genders 1 and 3 leave the text as
    // it was, while 2 with number 1 adds the bracketed remark.
    bool exceptionnel;
    const char* attendu;
  } cas[] = {
      {3, 3, false, "x masc./fém., sing./plur."},
      {1, 3, false, "x masc. sing./plur."},
      {2, 1, false, "x fém. sing."},
      {0, 2, false, "x plur."},
      {0, 0, false, "x"},
      {2, 1, true, "x (exceptionnellement au fém. sing.)"},
      {2, 2, true, "x (exceptionnellement au fém. plur.)"},
      {1, 1, true, "x"},
      {3, 1, true, "x"},
  };
  for (const auto& c : cas) {
    // The starting "x" shows that the label is appended, with its own leading space, and that
    // nothing at all is added when gender and number are both zero.
    kdt::ChaineN texte(u"x");
    AjouteEtiquetteGenreNombre(texte, c.genre, c.nombre, c.exceptionnel);
    EXPECT_EQ(texte.PreteUTF8(), c.attendu) << int(c.genre) << " " << int(c.nombre) << " " << c.exceptionnel;
  }
}

TEST(Morphologie, NoFlexionVerbeAllerRetour) {
  for (int no = 0; no < kNbNosFlexionVerbe; ++no) {
    // The outputs must be cleared for each row, since DonneBitsFlexion adds its bits to what they
    // already hold.
    std::uint8_t mode = 0, temps = 0, personne = 0, nombre = 0, genreP = 0, nombreP = 0;
    DonneBitsFlexion(no, mode, temps, personne, nombre, genreP, nombreP);
    EXPECT_NE(mode, 0) << no;
    // A row gives its number either in nombre or, for a past participle, in nombreP, so the two
    // are joined before the way back. Getting the same row again also proves that no two rows
    // share the same bits.
    EXPECT_EQ(DonneNoFlexionVerbe(mode, temps, personne, genreP, nombre | nombreP), no);
  }
}

TEST(Morphologie, NoFlexionVerbe) {
  EXPECT_EQ(DonneNoFlexionVerbe(kModeSubjonctif, kTempsImparfait, kPersonne3, 0, kPluriel), 35);
  std::uint8_t mode = 0, temps = 0, personne = 0, nombre = 0, genreP = 0, nombreP = 0;
  DonneBitsFlexion(35, mode, temps, personne, nombre, genreP, nombreP);
  EXPECT_EQ(mode, kModeSubjonctif);
  EXPECT_EQ(temps, kTempsImparfait);
  EXPECT_EQ(personne, kPersonne3);
  EXPECT_EQ(nombre, kPluriel);

  struct Cas {
    std::uint8_t mode, temps, personne, genre, nombre;
    // Masks of several bits still give a single row: future with simple past gives 14. Zero is a
    // real row as well as the answer for empty masks and for a combination without a row, so the
    // result alone does not tell these apart.
    int attendu;
  } cas[] = {
      {0, 0, 0, 0, 0, 0},
      {kModeParticipePasse, 0, 0, kFeminin, kPluriel, 47},
      {kModeParticipePasse, 0, 0, 3, kSingulier, 45},
      {kModeImperatif, 0, kPersonne1, 0, kPluriel, 49},
      {kModeImperatif, 0, kPersonne2, 0, kPluriel, 50},
      {kModeImperatif, 0, kPersonne2, 0, kSingulier, 48},
      {kModeInfinitif | kModeParticipePresent, kTempsPresent, 0, 0, 0, 42},
      {kModeIndicatif | kModeSubjonctif, kTempsPresent, kPersonne1 | kPersonne3, 0, kSingulier, 0},
      {kModeConditionnel, kTempsPresent, kPersonne2, 0, kPluriel, 40},
      {kModeConditionnel, kTempsFutur, kPersonne2, 0, kPluriel, 4},  // no such row: row 0
      {kModeIndicatif, kTempsFutur | kTempsPasseSimple, kPersonne3, 0, kSingulier, 14},
  };
  for (const auto& c : cas)
    EXPECT_EQ(DonneNoFlexionVerbe(c.mode, c.temps, c.personne, c.genre, c.nombre), c.attendu)
        << int(c.mode) << " " << int(c.temps) << " " << int(c.personne);
}

TEST(Morphologie, BitsFlexionAjoutesEtHorsBornes) {
  // The mode starts with the infinitive bit to show that row 46 adds the past participle to it
  // rather than replacing it.
  std::uint8_t mode = kModeInfinitif, temps = 0, personne = 0, nombre = 0, genreP = 0, nombreP = 0;
  DonneBitsFlexion(46, mode, temps, personne, nombre, genreP, nombreP);
  EXPECT_EQ(mode, kModeInfinitif | kModeParticipePasse);
  EXPECT_EQ(genreP, kMasculin);
  EXPECT_EQ(nombreP, kPluriel);
  EXPECT_EQ(nombre, 0);
  // One number below the table, one just after row 50, and one far beyond: none of them sets a
  // bit.
  for (int no : {-1, 51, 1000}) {
    std::uint8_t m = 0, t = 0, p = 0, n = 0, g = 0, np = 0;
    DonneBitsFlexion(no, m, t, p, n, g, np);
    EXPECT_EQ(m | t | p | n | g | np, 0) << no;
  }
}

TEST(Morphologie, GenreNombre) {
  // Each pair of gender and number has its own bit: masculine plural is 2, feminine singular is 4,
  // and all four pairs together make 15. A zero gender leaves no pair, whatever the number.
  EXPECT_EQ(DonneMasqueGenreNombre(3, 3), 15);
  EXPECT_EQ(DonneMasqueGenreNombre(1, 2), 2);
  EXPECT_EQ(DonneMasqueGenreNombre(2, 1), 4);
  EXPECT_EQ(DonneMasqueGenreNombre(0, 3), 0);
  // The same pairs as row numbers, in increasing order: 17 is masculine singular, 19 and 20 are
  // the feminine ones. A zero number gives an empty list.
  EXPECT_EQ(DonneFlexionsGenreNombre(3, 3), (std::vector<int>{17, 18, 19, 20}));
  EXPECT_EQ(DonneFlexionsGenreNombre(2, 3), (std::vector<int>{19, 20}));
  EXPECT_EQ(DonneFlexionsGenreNombre(1, 1), (std::vector<int>{17}));
  EXPECT_TRUE(DonneFlexionsGenreNombre(3, 0).empty());
}

TEST(Morphologie, TerminaisonsAbleEtMent) {
  // Case does not matter and the ending may be the whole word, as in "Ment". "ablette" holds the
  // letters at its start only.
  EXPECT_TRUE(TermineParAble(u"aimable"));
  EXPECT_TRUE(TermineParAble(u"CAPABLE"));
  EXPECT_FALSE(TermineParAble(u"ablette"));
  EXPECT_FALSE(TermineParAble(u""));
  EXPECT_TRUE(TermineParMent(u"lentement"));
  EXPECT_TRUE(TermineParMent(u"Ment"));
  EXPECT_FALSE(TermineParMent(u"mente"));
}

std::vector<std::string> Decoupe(const char* texte, int mode, bool minuscules = false, bool majuscule = false) {
  // The vector starts with a leftover word, so the empty texts of the cases prove that the
  // splitter drops earlier contents.
  std::vector<kdt::ChaineN> mots{u"reste"};
  DecoupeEnMots(kdt::ChaineN(texte), mots, minuscules, majuscule, mode);
  std::vector<std::string> r;
  for (const auto& m : mots) r.push_back(m.PreteUTF8());
  return r;
}

using Mots = std::vector<std::string>;

TEST(Morphologie, DecoupeEnMots) {
  struct Cas {
    const char* texte;
    // Mode 2 cuts after an elision and writes "œ" as "oe"; modes 0 and 1 keep "l'homme" whole.
    // "aujourd'hui" is one word even in mode 2.
    int mode;
    // A dot or apostrophe stays inside a word only when the word goes on after it: "U.S.A." loses
    // its last dot, and "l' a" gives three words. Three dots form one word, taken from the end of
    // a run, so four give "." then "...".
    Mots attendu;
  } cas[] = {
      {"aujourd'hui", 0, {"aujourd'hui"}},
      {"aujourd'hui", 2, {"aujourd'hui"}},
      {"AUJOURD’HUI !", 3, {"AUJOURD'HUI", "!"}},
      {"l'homme", 0, {"l'homme"}},
      {"l'homme", 2, {"l'", "homme"}},
      {"l’homme", 2, {"l'", "homme"}},
      {"l’homme", 1, {"l'homme"}},
      {"U.S.A.", 0, {"U.S.A", "."}},
      {"etc...", 0, {"etc", "..."}},
      {"....", 0, {".", "..."}},
      {"   \t ", 2, {}},
      {"", 0, {}},
      {"  Fin. Début", 0, {"Fin", ".", "Début"}},
      {"« oui »", 0, {"\"", "oui", "\""}},
      {"'' x", 0, {"''", "x"}},
      {"’  a", 0, {"'", "a"}},
      {"l' a", 0, {"l", "'", "a"}},
      {"3,14 ou 3.14", 0, {"3", ",", "14", "ou", "3.14"}},
      {"cœur", 0, {"cœur"}},
      {"cœur", 2, {"coeur"}},
  };
  for (const auto& c : cas) EXPECT_EQ(Decoupe(c.texte, c.mode), c.attendu) << c.texte << " mode " << c.mode;
}

TEST(Morphologie, DecoupeEnMotsCasse) {
  EXPECT_EQ(Decoupe("Le Chat", 0, true), (Mots{"le", "chat"}));
  // Lowering comes first and the capital is then put on the first word only.
  EXPECT_EQ(Decoupe("le CHAT", 0, true, true), (Mots{"Le", "chat"}));
  // A first word of one letter gets no capital.
  EXPECT_EQ(Decoupe("a CHAT", 0, true, true), (Mots{"a", "chat"}));
  // Asking for the capital alone also lowers the rest of the first word, but leaves the next words
  // as they were.
  EXPECT_EQ(Decoupe("éTÉ Chaud", 0, false, true), (Mots{"Été", "Chaud"}));
}

// The bounded stretches give the same words at the ends as a split of the
// whole text.
TEST(Morphologie, BornesDesMotsExtremes) {
  const char* textes[] = {"",
                          "   ",
                          "un",
                          "  un deux  ",
                          "l'homme, etc... « oui » ;\ttrois   quatre cinq six sept huit",
                          "a b c d e f g h i j",
                          "....  x.y.z  ''  ’  fin.",
                          "cœur\u00a0battant ici  et là-bas !"};
  for (const char* texte : textes) {
    const kdt::ChaineN chaine(texte);
    const std::u16string& t = chaine.U16();
    std::vector<kdt::ChaineN> tout, partie;
    DecoupeEnMots(chaine, tout, false, false, kDecoupageElisions);
    // The count goes past the number of words of the shorter texts, so k caps the comparison at
    // what the full split holds.
    for (std::size_t n = 0; n <= 7; ++n) {
      const std::size_t debut = DebutDesDerniersMots(t, n);
      DecoupeEnMots(chaine.SousChaine(debut), partie, false, false, kDecoupageElisions);
      const std::size_t k = std::min(n, tout.size());
      // A stretch may hold more words than asked for, hence the comparison from its end. It must
      // not hold fewer, or the iterator below would start before the vector.
      ASSERT_GE(partie.size(), k) << texte << " n " << n;
      EXPECT_TRUE(std::equal(tout.end() - k, tout.end(), partie.end() - k)) << texte << " n " << n;
      const std::size_t fin = FinDesPremiersMots(t, n);
      DecoupeEnMots(chaine.SousChaine(0, fin), partie, false, false, kDecoupageElisions);
      ASSERT_GE(partie.size(), k) << texte << " n " << n;
      EXPECT_TRUE(std::equal(tout.begin(), tout.begin() + k, partie.begin())) << texte << " n " << n;
    }
  }
  // The stretch is bounded: in a long text it holds the last runs only.
  const kdt::ChaineN longue(std::string(100000, 'a') + " b c");
  // The last two runs begin at the space that follows the 100000 letters, which is index 100000;
  // the end of the first run, one past its last letter, is the same index.
  EXPECT_EQ(DebutDesDerniersMots(longue.U16(), 2), 100000u);
  EXPECT_EQ(FinDesPremiersMots(longue.U16(), 1), 100000u);
}

}  // namespace
