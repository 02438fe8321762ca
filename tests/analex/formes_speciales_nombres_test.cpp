// Number scanners: negative numbers with the sign apart, integers and
// ordinals, decimal numbers.
#include <gtest/gtest.h>

#include "formes_speciales_test_commun.h"

using namespace test_formes;

namespace {

// Runs the number scanners on short texts, mostly one pass at a time, so that each pass is judged
// by its own rules. A row gives the text, the pass, the expected form, empty for a refusal, and
// the boundary to look at when it is not 0. Other tests chain passes through Detecte, where order
// matters: a form that claims its range hides its inside from later passes. DetecteAvec replaces
// the boundaries to test forms that end inside a token.
constexpr int kNegGroupe = 30, kNegMilliers = 31, kNegDecGroupees = 32, kNegEntierMilliers = 33, kNegDecimal = 34;
constexpr int kGroupe = 35, kMilliers = 36, kDecGroupeesVirgule = 37, kDecGroupeesPoint = 38, kEntierMilliers = 39;
constexpr int kDecimalVirgule = 40, kDecimalPoint = 41, kEntier = 42;

// The sign is a hyphen or an en dash followed by a space; «-3,5» and a figure dash are refused.
// Each pass wants its own shape: kNegDecimal a plain decimal, kNegMilliers groups before the
// decimal mark, kNegDecGroupees groups after it, kNegGroupe groups on both sides. A bare «- 3»
// therefore suits none of them.
TEST(FormesSpecialesNombres, NegatifsSigneDetache) {
  // One leading zero passes in «- 05,5», but «- 055,5» and «- 00,5» fail. Before a space at most
  // three digits may open the number, so «- 1234 567,5» fails, while a point allows four, as in «-
  // 1234.567,5», but not five. The last decimal group may have one to four digits: «4567» passes
  // and «45678» fails. A comma right after refuses «- 3,5,» but not «- 1.234,5,».
  VerifieCas({
      {"- 3,5", kNegDecimal, "- 3,5"},
      {"\u2013 3.5", kNegDecimal, "\u2013 3.5"},
      {"-3,5", kNegDecimal, ""},
      {"\u2012 3,5", kNegDecimal, ""},
      {"- 3", kNegDecimal, ""},
      {"- 3", kNegMilliers, ""},
      {"- 3", kNegGroupe, ""},
      {"- 3", kNegDecGroupees, ""},
      {"- 05,5", kNegDecimal, "- 05,5"},
      {"- 055,5", kNegDecimal, ""},
      {"- 00,5", kNegDecimal, ""},
      {"- 0,25 €", kNegDecimal, "- 0,25"},
      {"- 3,5,", kNegDecimal, ""},
      {"- 1.234,5,", kNegMilliers, "- 1.234,5"},
      {"- 1 234,5", kNegMilliers, "- 1 234,5"},
      {"- 123 456,5", kNegMilliers, "- 123 456,5"},
      {"- 1234 567,5", kNegMilliers, ""},
      {"- 1234.567,5", kNegMilliers, "- 1234.567,5"},
      {"- 12345.678,5", kNegMilliers, ""},
      {"- 1,234", kNegMilliers, ""},
      {"- 1,234.5", kNegMilliers, "- 1,234.5"},
      {"- 1.234.567,89", kNegMilliers, "- 1.234.567,89"},
      {"- 1'234\u2019567.5", kNegMilliers, "- 1'234\u2019567.5"},
      {"- 1\u2019234'567.5", kNegMilliers, "- 1\u2019234'567.5"},
      {"- 12'345.50", kNegMilliers, "- 12'345.50"},
      {"- 1 234-5,5", kNegMilliers, ""},
      {"- 0,123 4", kNegDecGroupees, "- 0,123 4"},
      {"- 0,123", kNegDecGroupees, ""},
      {"- 0,123 x", kNegDecGroupees, ""},
      {"- 0,123 4567", kNegDecGroupees, "- 0,123 4567"},
      {"- 0,123 45678", kNegDecGroupees, ""},
      {"- 3,141 592", kNegDecGroupees, "- 3,141 592"},
      {"- 3,141 592,", kNegDecGroupees, ""},
      {"- 1 234,567 89", kNegGroupe, "- 1 234,567 89"},
      {"- 1 234,567", kNegGroupe, ""},
      {"- 1 234,567 891 2", kNegGroupe, "- 1 234,567 891 2"},
  });
}

TEST(FormesSpecialesNombres, NegatifDecimalNeReclamePasSaPlage) {
  // Pass 34 lists the number but a later pass still tries its boundary.
  const kdt::ChaineN texte("- 3,5");
  auto formes = Detecte(texte, {kNegDecimal, kNegDecimal});
  ASSERT_EQ(formes.size(), 1u);  // the second pass finds the same form again and is refused
  // Decrit writes start+length:type and the text. The whole number covers five units from 0, then
  // kEntier still finds the 3 at offset 2 and the 5 at offset 4; passes 44 and 46 add nothing.
  formes = Detecte(texte, {kNegDecimal, 44, 46, kEntier});
  EXPECT_EQ(Decrit(texte, formes), "0+5:1«- 3,5» 2+1:1«3» 4+1:1«5»");
  // A number that claims its range hides its inside from later passes.
  const kdt::ChaineN milliers("- 1 234,5");
  EXPECT_EQ(Decrit(milliers, Detecte(milliers, {kNegMilliers, kEntier})), "0+9:1«- 1 234,5»");
}

// An ordinal suffix must be known and end cleanly, otherwise the number alone remains: «1ère» and
// «1er2» both give «1». One leading zero or up to five zeros pass, but «012» and «000000» fail. A
// hyphen counts as a sign after a single letter, so «i-5» gives «-5», but not after the longer
// «mi». The number may open «5-6» but not the chain «5-6-7».
TEST(FormesSpecialesNombres, EntiersEtOrdinaux) {
  // For thousands, a space again allows three opening digits and a comma four: «1234 567» fails
  // and «1234,567» passes. A no-break space does not separate groups. An ordinal such as «1 000e»
  // lists two forms, itself and then «1 000», shown joined by a bar. Glued to a word, «1.234» is
  // still found in «Ab1.234», but «1 234e» is refused in «Ab1 234e».
  VerifieCas({
      {"1er", kEntier, "1er"},
      {"1re", kEntier, "1re"},
      {"2e", kEntier, "2e"},
      {"12e", kEntier, "12e"},
      {"1\u1D49", kEntier, "1\u1D49"},
      {"2ème", kEntier, "2ème"},
      {"2EME", kEntier, "2EME"},
      {"3ièmes", kEntier, "3ièmes"},
      {"21es", kEntier, "21es"},
      {"1 er", kEntier, "1 er"},
      {"2er", kEntier, "2er"},
      {"1ère", kEntier, "1"},
      {"1é", kEntier, "1"},
      {"1er2", kEntier, "1"},
      {"3e-", kEntier, "3e"},
      {"1 e-5", kEntier, "1"},
      {"0", kEntier, "0"},
      {"05", kEntier, "05"},
      {"00000", kEntier, "00000"},
      {"000000", kEntier, ""},
      {"012", kEntier, ""},
      {"0001", kEntier, ""},
      {"-12", kEntier, "-12"},
      {"5-6", kEntier, "5"},
      {"5-6-7", kEntier, ""},
      {"5-67-8", kEntier, ""},
      {"3-5", kEntier, "", 1},
      {"mi-5", kEntier, "", 2},
      {"i-5", kEntier, "-5", 1},
      // An en or em dash right after a letter joins the word to the number.
      {"9 h\u201318 h", kEntier, "", 3},
      {"x\u20145", kEntier, "", 1},
      {"9 \u201318", kEntier, "\u201318", 2},
      {"3,5e", kEntier, "5e", 2},
      {" 3,5e", kEntier, "", 3},
      {"ab 2e", kEntier, "2e", 3},
      {"ab2 e", kEntier, "", 2},
      {"a-2e", kEntier, "-2e", 1},
      {"xa-2e", kEntier, "", 2},
      {"1 000", kEntierMilliers, "1 000"},
      {"1,000,000", kEntierMilliers, "1,000,000"},
      {"1.000.000", kEntierMilliers, "1.000.000"},
      {"1234,567", kEntierMilliers, "1234,567"},
      {"1'000'000", kEntierMilliers, "1'000'000"},
      {"1\u2019000'000", kEntierMilliers, "1\u2019000'000"},
      {"+1 000", kEntierMilliers, "+1 000"},
      {"1000", kEntierMilliers, ""},
      {"1 0000", kEntierMilliers, ""},
      {"1234 567", kEntierMilliers, ""},
      {"1\u00A0000", kEntierMilliers, ""},
      {"1 000,5", kEntierMilliers, "1 000"},
      {"1 000e", kEntierMilliers, "1 000e | 1 000"},
      {"1 000ème", kEntierMilliers, "1 000ème | 1 000"},
      {"Ab1 234e", kEntierMilliers, "", 2},
      {"Ab1.234", kEntierMilliers, "1.234", 2},
      {"3-1 000", kEntierMilliers, "", 2},
      {"- 1 000", kNegEntierMilliers, "- 1 000"},
      {"\u2013 12 345", kNegEntierMilliers, "\u2013 12 345"},
      {"- 1000", kNegEntierMilliers, ""},
      {"-1 000", kNegEntierMilliers, ""},
      {"- 1 000e-", kNegEntierMilliers, ""},
      {"- 1 000 km - 5", kNegEntierMilliers, "- 1 000"},
  });
}

TEST(FormesSpecialesNombres, OrdinalDontLaFinNEstPasUneFrontiere) {
  // «1er,» cut only at 0 and at its end: the ordinal's end is no boundary.
  const kdt::ChaineN texte("1er,");
  // «1er» would end at 3, and the only boundaries are 0 and 4. The digit alone is not kept either,
  // unlike the grouped number below, which survives with its end at 5.
  EXPECT_EQ(Decrit(texte, DetecteAvec(texte, {0, 4}, {kEntier})), "");
  // The ordinal of grouped thousands is refused, the number alone is kept
  // (a number may end inside a token).
  const kdt::ChaineN milliers("1 000e,");
  EXPECT_EQ(Decrit(milliers, DetecteAvec(milliers, {0, 7}, {kEntierMilliers})), "0+5:1«1 000»");
}

TEST(FormesSpecialesNombres, OrdinalPuisNombreSeul) {
  const kdt::ChaineN texte("le 1 000e rang");
  const auto formes = Detecte(texte, {kEntierMilliers, kEntier});
  // One boundary gives two entries, the longer first: the ordinal of type 2 with its suffix, then
  // the number of type 1, five units long. The check is fatal because the lines below index both.
  ASSERT_GE(formes.size(), 2u);
  EXPECT_EQ(formes[0].Type, 2u);
  EXPECT_EQ(formes[0].Suffixe, kdt::ChaineN("e"));
  EXPECT_EQ(formes[0].Attache, 1);
  EXPECT_EQ(formes[1].Type, 1u);
  EXPECT_EQ(formes[1].Longueur, 5u);
  // The range keeps the number's end: pass 42 does not try «000» but tries «e»'s boundary.
  EXPECT_EQ(Decrit(texte, formes), "3+6:2«1 000e» 3+5:1«1 000»");
  const kdt::ChaineN espace("1 er");
  const auto ordinal = Detecte(espace, {kEntier});
  ASSERT_EQ(ordinal.size(), 1u);
  // The suffix keeps its leading blank, so the text of the form still ends with its suffix.
  EXPECT_EQ(ordinal[0].Suffixe, kdt::ChaineN(" er"));
}

// The decimal mark must differ from the group mark: «1,234.5» passes and «1,234,5» fails. kGroupe
// needs groups on both sides, so «1 234,567» is refused there. A comma or point just before the
// start refuses a number with grouped decimals, since it would be the tail of a longer one. After
// it, «1,234 567,» fails on its comma, while «1.234 567.» passes unless a digit follows the point.
TEST(FormesSpecialesNombres, Decimaux) {
  // Blanks after the comma are accepted only in a narrow case: two digits before, one after, then
  // a euro or percent sign. So «10, 5 €» passes, while «1, 5 €», «12, 55 €», «12, 5 km» and «1999,
  // 5 €» fail. kDecimalPoint takes «.5» with no whole part, but not after a letter. A closing
  // point is left out at the end of the text, as in «3.5.», and refuses the number when more text
  // follows, as in «3.5. x».
  VerifieCas({
      {"1 234,567 89", kGroupe, "1 234,567 89"},
      {"1.234,567 8", kGroupe, "1.234,567 8"},
      {"1,234.567 89", kGroupe, "1,234.567 89"},
      {"-1 234,567 8", kGroupe, "-1 234,567 8"},
      {"1 234,567", kGroupe, ""},
      {"1234 567,123 4", kGroupe, ""},
      {"1 234,567 89.", kGroupe, "1 234,567 89"},
      {"1 234,567 89. ", kGroupe, ""},
      {"1 234,5", kMilliers, "1 234,5"},
      {"1.234,5", kMilliers, "1.234,5"},
      {"1,234.5", kMilliers, "1,234.5"},
      {"1'234.5", kMilliers, "1'234.5"},
      {"1\u2019234,56", kMilliers, "1\u2019234,56"},
      {"1234.567,5", kMilliers, "1234.567,5"},
      {"+1 234,5", kMilliers, "+1 234,5"},
      {"1 234", kMilliers, ""},
      {"1234 567,5", kMilliers, ""},
      {"12345.678,5", kMilliers, ""},
      {"1,234,5", kMilliers, ""},
      {"01 234,5", kMilliers, ""},
      {"Ab1 234,5", kMilliers, "", 2},
      {"Ab1.234,5", kMilliers, "1.234,5", 2},
      {"3,141 592", kDecGroupeesVirgule, "3,141 592"},
      {"05,123 4", kDecGroupeesVirgule, "05,123 4"},
      {"00,123 4", kDecGroupeesVirgule, ""},
      {",3,141 592", kDecGroupeesVirgule, "", 1},
      {"1,234 567,", kDecGroupeesVirgule, ""},
      {"1.234 567.", kDecGroupeesPoint, "1.234 567"},
      {"1.234 567.8", kDecGroupeesPoint, ""},
      {".1.234 567", kDecGroupeesPoint, "", 1},
      {"1,5", kDecimalVirgule, "1,5"},
      {"0,5", kDecimalVirgule, "0,5"},
      {"12,50", kDecimalVirgule, "12,50"},
      {"\u00B11,5", kDecimalVirgule, "\u00B11,5"},
      {"00,5", kDecimalVirgule, ""},
      {"1,5,6", kDecimalVirgule, ""},
      {"1,5@a", kDecimalVirgule, ""},
      {"1,5@é", kDecimalVirgule, "1,5"},
      {",1,5", kDecimalVirgule, "", 1},
      {"3-1,5", kDecimalVirgule, "", 1},
      {"10, 5 \u20AC", kDecimalVirgule, "10, 5"},
      {"12,  5 %", kDecimalVirgule, "12,  5"},
      {"1, 5 \u20AC", kDecimalVirgule, ""},
      {"12, 55 \u20AC", kDecimalVirgule, ""},
      {"12, 5 km", kDecimalVirgule, ""},
      {"1999, 5 \u20AC", kDecimalVirgule, ""},
      {"2023, 5 \u20AC", kDecimalVirgule, ""},
      {"3.10, 5 \u20AC", kDecimalVirgule, "", 2},
      {"3.5", kDecimalPoint, "3.5"},
      {".5", kDecimalPoint, ".5"},
      {"-.5", kDecimalPoint, "-.5"},
      {"+0.5", kDecimalPoint, "+0.5"},
      {"05.5", kDecimalPoint, "05.5"},
      {"00.5", kDecimalPoint, ""},
      {"a.5", kDecimalPoint, "", 1},
      {"3.5,5", kDecimalPoint, ""},
      {"3.5. x", kDecimalPoint, ""},
      {"3.5.", kDecimalPoint, "3.5"},
  });
}

TEST(FormesSpecialesNombres, DecimaleAvecBlancsMarqueeDrapeau) {
  const kdt::ChaineN texte("10, 5 \u20AC");
  const auto formes = Detecte(texte, {kDecimalVirgule});
  ASSERT_EQ(formes.size(), 1u);
  // The flag tells a decimal written with blanks from a plain one, which keeps 0.
  EXPECT_EQ(formes[0].Drapeau, 1);
  const kdt::ChaineN simple("10,5");
  // at(0) throws on an empty list, so a missed form fails the test instead of reading past the
  // end.
  EXPECT_EQ(Detecte(simple, {kDecimalVirgule}).at(0).Drapeau, 0);
}

// The look-behind tests of these scanners read the characters before the
// boundary: at offsets 0 and 1 there are none (or one) to read.
TEST(FormesSpecialesNombres, DebutDeTexteSansLectureAvant) {
  VerifieCas({
      {"1,5", kDecimalVirgule, "1,5"},
      {"3,141 592", kDecGroupeesVirgule, "3,141 592"},
      {"1.234 567", kDecGroupeesPoint, "1.234 567"},
      {".5", kDecimalPoint, ".5"},
      {"-5", kEntier, "-5"},
      {"i-5", kEntier, "-5", 1},
      {"5kg", 23, "", 0},
  });
}

}  // namespace
