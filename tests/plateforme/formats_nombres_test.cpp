// The layout of a typed number and the number written again with other
// separators.
#include <gtest/gtest.h>

#include <string>

#include "verbule/formats_nombres.h"

using kdt::ChaineN;

TEST(FormatsNombres, DetermineLeFormat) {
  // A separator of 0 means that none was found. «reconnu» and «reguliere» are separate answers:
  // «0612» and «12 00 0» are read as numbers, but not as regularly written ones.
  const struct {
    const char16_t* texte;
    bool decimal;
    bool reconnu;
    char16_t triade, decimale;
    bool reguliere;
    char16_t triadeFraction;
  } cas[] = {
      {u"12000", false, true, 0, 0, true, 0},
      {u"12 000", false, true, u' ', 0, true, 0},
      {u"12\u00A0000,5", true, true, u'\u00A0', u',', true, 0},
      {u"1.234.567", false, true, u'.', 0, true, 0},
      {u"1.234,56", true, true, u'.', u',', true, 0},
      {u"3,141 592", true, true, 0, u',', true, u' '},
      {u"12'000", false, true, u'\'', 0, true, 0},
      {u"-12000", false, true, 0, 0, true, 0},
      {u"12 00 0", false, true, u' ', 0, false, 0},   // groups not of three
      {u"1 234.567", false, true, u' ', 0, false, 0},  // two kinds of separator
      {u"0612", false, true, 0, 0, false, 0},          // a leading zero
      {u"0", false, true, 0, 0, true, 0},
      {u"12  000", false, false, 0, 0, false, 0},  // two blanks in a row
      {u"12;000", false, false, 0, 0, false, 0},   // no separator of numbers
      {u"abc", false, false, 0, 0, false, 0},
  };
  for (const auto& c : cas) {
    // Each output starts with a value that differs from the expected one, so one left unwritten
    // fails the test. This holds for texts that are not recognised too: their separators must come
    // back as 0.
    bool reconnu = !c.reconnu, reguliere = !c.reguliere;
    char16_t triade = 1, decimale = 1, fraction = 1;
    FormatNombre format;
    // The second argument allows blanks as separators; the third tells whether the number may have
    // decimals.
    DetermineFormatNombre(ChaineN(std::u16string(c.texte)), true, c.decimal, &reconnu, &triade, &decimale, &format,
                          &reguliere, &fraction);
    const std::string t = kdt::Utf16VersUtf8(c.texte);
    EXPECT_EQ(reconnu, c.reconnu) << t;
    EXPECT_EQ(triade, c.triade) << t;
    EXPECT_EQ(decimale, c.decimale) << t;
    EXPECT_EQ(reguliere, c.reguliere) << t;
    EXPECT_EQ(fraction, c.triadeFraction) << t;
  }
  // Blanks not allowed as separators: «12 000» is no number.
  bool reconnu = true;
  // Outputs that are not wanted may be null.
  DetermineFormatNombre(ChaineN("12 000"), false, false, &reconnu, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(reconnu);
}

TEST(FormatsNombres, EcritDeNouveau) {
  // «triade» is the new group separator; «decimale» is the new decimal one, 0 keeping the one
  // found. «entiers» and «decimales» say which side of the number is to be grouped again.
  const struct {
    const char16_t* texte;
    bool decimal;
    char16_t triade, decimale;
    bool entiers, decimales;
    const char16_t* attendu;
  } cas[] = {
      {u"12000", false, u'\u202F', 0, true, false, u"12\u202F000"},
      {u"1234567", false, u'.', 0, true, false, u"1.234.567"},
      {u"12 000", false, u'\u00A0', 0, true, false, u"12\u00A0000"},
      {u"12 000.5", true, u' ', u',', false, false, u"12 000,5"},    // only the decimal separator
      {u"3,1415926", true, u' ', 0, false, true, u"3,141 592 6"},   // decimals grouped from the left
      {u"-12000,25", true, u' ', 0, true, false, u"-12 000,25"},    // sign and decimals kept
      {u"12 00 0", false, u'\u00A0', 0, true, false, u"12\u00A000\u00A00"},  // irregular: blanks replaced only
  };
  for (const auto& c : cas) {
    const ChaineN texte{std::u16string(c.texte)};
    bool reconnu = false, reguliere = false;
    char16_t d = 0, f = 0, h = 0;
    FormatNombre format;
    DetermineFormatNombre(texte, true, c.decimal, &reconnu, &d, &f, &format, &reguliere, &h);
    // FormateNombre below works from this format, so there is no point going on without one.
    ASSERT_TRUE(reconnu) << kdt::Utf16VersUtf8(c.texte);
    std::u16string chiffres, fraction;
    // Only digits are passed on: «-12000,25» gives «12000» and «25». The sign in the expected
    // result therefore comes from the text or its format, not from these digits.
    for (char16_t x : format.entiers)
      if (x >= u'0' && x <= u'9') chiffres += x;
    for (char16_t x : format.decimales)
      if (x >= u'0' && x <= u'9') fraction += x;
    // The group separator is given twice, for the integer part and for the decimals. In
    // «3,1415926» the decimal separator is 0, so the comma found is used again, and 1415926
    // becomes 141 592 6. «reguliere» matters as well: in «12 00 0» each blank is replaced where it
    // stands, without regrouping into 12 000.
    const ChaineN r = FormateNombre(texte, ChaineN(chiffres), ChaineN(fraction), c.triade, c.decimale ? c.decimale : f,
                                    &format, reguliere, c.triade, c.entiers, c.decimales);
    // Compared as UTF-8 so that a failure prints readable text.
    EXPECT_EQ(kdt::Utf16VersUtf8(r.U16()), kdt::Utf16VersUtf8(c.attendu)) << kdt::Utf16VersUtf8(c.texte);
  }
}

TEST(FormatsNombres, ChaineAEntier) {
  // The blank between groups is skipped and does not end the number.
  EXPECT_EQ(ChaineAEntier(u"12 000"), 12000);
  EXPECT_EQ(ChaineAEntier(u""), 0);
  // Twenty nines exceed the 64-bit range (about 9.22 × 10^18): the result stops at the maximum and
  // does not wrap round.
  EXPECT_EQ(ChaineAEntier(u"99999999999999999999"), INT64_MAX);
}
