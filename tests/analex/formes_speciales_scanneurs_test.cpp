// Day sequences, fractions, amounts, intervals, enumerators, identifiers,
// Roman numerals, reference numbers, punctuation runs, initials and units.
#include <gtest/gtest.h>

#include "formes_speciales_test_commun.h"

using namespace test_formes;

namespace {

// Feeds each scanner short texts through a single pass, because several passes accept the same
// text: «01-02» is a form for both kJours and kNumero, and in a full run the earlier one could
// hide the other. Rows give text, pass, expected form and, when it is not 0, the boundary to look
// at; an empty form is a refusal. Type, suffix and other fields are read from the list that
// Detecte returns. The refusal rules that the scanners rely on are also called directly as static
// functions.
constexpr int kJours = 1, kFraction = 5, kEnumerateur = 17, kInitiales = 19, kIdentificateur = 23;
constexpr int kRomainMaj = 25, kRomainMin = 26, kMontant = 27, kNumero = 28, kIntervalle = 29;
constexpr int kPonctuation = 44, kUnite = 46;

// Days run from 1 to 31 and must strictly rise, so «13-12», «1-1» and «31-1» fail, as does «0-1».
// A leading zero is allowed. The joining sign is a hyphen or a non-breaking hyphen, not an en
// dash, and a trailing hyphen is left out: «3-4-» gives «3-4».
TEST(FormesSpecialesScanneurs, JoursCoordonnes) {
  VerifieCas({
      {"12-13", kJours, "12-13"},
      {"1-2-3", kJours, "1-2-3"},
      {"01-02", kJours, "01-02"},
      {"9-10", kJours, "9-10"},
      {"30-31", kJours, "30-31"},
      {"29-30-31", kJours, "29-30-31"},
      {"5-9-12-20", kJours, "5-9-12-20"},
      {"1-10", kJours, "1-10"},
      {"12-13 juin", kJours, "12-13"},
      {" 12-13", kJours, "12-13", 1},
      {"1\u20112", kJours, "1\u20112"},
      {"3-4-", kJours, "3-4"},
      {"13-12", kJours, ""},
      {"1-1", kJours, ""},
      {"1-2-2", kJours, ""},
      {"31-1", kJours, ""},
      {"00-01", kJours, ""},
      {"0-1", kJours, ""},
      {"32-33", kJours, ""},
      {"40-41", kJours, ""},
      {"x12-13", kJours, "", 1},
      {"1\u20132", kJours, ""},
      {"12", kJours, ""},
  });
  // The function answers true when the days do not rise: false for «1-10», true for «10-1». It
  // compares values, not text, so «01-1» counts as equal and gives true. A caller refuses the
  // sequence on true.
  EXPECT_FALSE(DetecteurFormesSpecialesFR::JoursEnOrdreCroissant("1-10"));
  EXPECT_TRUE(DetecteurFormesSpecialesFR::JoursEnOrdreCroissant("10-1"));
  EXPECT_TRUE(DetecteurFormesSpecialesFR::JoursEnOrdreCroissant("01-1"));
}

// Neither side of a fraction may begin with 0, which also rules out a zero denominator. A currency
// sign after it, even past blanks, refuses it, though the generic sign ¤ does not. A third part is
// ignored: «10/20/30» gives «10/20». After a point, as at offset 2 of «1.5/2», the digits belong
// to a decimal and are refused.
TEST(FormesSpecialesScanneurs, FractionsEtMontants) {
  // The amounts are whole digits, a point and one dash: a hyphen, a non-breaking hyphen, an en
  // dash or an em dash, but not a figure dash. Only the first dash is taken, so «12.--» gives
  // «12.-». Grouped digits are not accepted, as «1 000.-» shows.
  VerifieCas({
      {"1/2", kFraction, "1/2"},
      {"12/345", kFraction, "12/345"},
      {"\u00BD", kFraction, "\u00BD"},
      {"\u215F", kFraction, "\u215F"},
      {"\u2189", kFraction, "\u2189"},
      {"1/2 x", kFraction, "1/2"},
      {"10/20/30", kFraction, "10/20"},
      {"0/5", kFraction, ""},
      {"1/0", kFraction, ""},
      {"1/05", kFraction, ""},
      {"01/2", kFraction, ""},
      {"1.5/2", kFraction, "", 2},
      {"1//2", kFraction, ""},
      {"1/", kFraction, ""},
      {"1/2$", kFraction, ""},
      {"1/2 \u20AC", kFraction, ""},
      {"1/2  $", kFraction, ""},
      {"1/2 \u00A4", kFraction, "1/2"},
      {"12.-", kMontant, "12.-"},
      {"0.-", kMontant, "0.-"},
      {"1.-", kMontant, "1.-"},
      {"12.\u2011", kMontant, "12.\u2011"},
      {"12.\u2013", kMontant, "12.\u2013"},
      {"12.\u2014", kMontant, "12.\u2014"},
      {"12.--", kMontant, "12.-"},
      {"12.\u2012", kMontant, ""},
      {"12-", kMontant, ""},
      {"12.", kMontant, ""},
      {"12.5", kMontant, ""},
      {"12,-", kMontant, ""},
      {"1 000.-", kMontant, ""},
  });
}

// The two numbers touch a hyphen, an en dash or a horizontal bar; blanks around it or a figure
// dash refuse the interval. So does a third number, a trailing hyphen or a hyphen just before,
// since the pair would then be part of a longer chain. Grouped thousands are allowed on both
// sides.
TEST(FormesSpecialesScanneurs, Intervalles) {
  // The left number cannot be a decimal, so «3,5-4,5» fails, but a decimal on the right is cut:
  // «10-12,5» gives «10-12». After a grouped number the right side keeps its final mark, hence
  // «10-1,000.» from «10-1,000.5». The left groups follow the usual limits, three digits before a
  // space and four before a comma: «1234 567-5» fails and «1234,567-2» passes.
  VerifieCas({
      {"10-12", kIntervalle, "10-12"},
      {"0-5", kIntervalle, "0-5"},
      {"05-10", kIntervalle, "05-10"},
      {"1999-2000", kIntervalle, "1999-2000"},
      {"12345-67890", kIntervalle, "12345-67890"},
      {"10\u201312", kIntervalle, "10\u201312"},
      {"10\u201512", kIntervalle, "10\u201512"},
      {"1 000-2 000", kIntervalle, "1 000-2 000"},
      {"1,234-2,345", kIntervalle, "1,234-2,345"},
      {"1.234-2.345", kIntervalle, "1.234-2.345"},
      {"1'000-2\u2019000", kIntervalle, "1'000-2\u2019000"},
      {"1234,567-2", kIntervalle, "1234,567-2"},
      {"1,234.-2,345", kIntervalle, "1,234.-2,345"},
      {"012 345-5", kIntervalle, "012 345-5"},
      {"3,5-4,5", kIntervalle, ""},
      {"0,5-1", kIntervalle, ""},
      {"10 - 12", kIntervalle, ""},
      {"10\u201212", kIntervalle, ""},
      {"1234 567-5", kIntervalle, ""},
      {"01 234-5", kIntervalle, ""},
      {"12345,678-5", kIntervalle, ""},
      {"10-12,5", kIntervalle, "10-12"},
      {"10-1,000.5", kIntervalle, "10-1,000."},
      {"10-0,5", kIntervalle, "10-0"},
      {"10-12a", kIntervalle, "10-12"},
      {"5-012 34x", kIntervalle, "5-012 34"},
      {"5-1 2345", kIntervalle, ""},  // «5-1 234» ends inside a token
      {"12-13-14", kIntervalle, ""},
      {"10-12-", kIntervalle, ""},
      {"-10-12", kIntervalle, "", 1},
  });
}

// A plain number has at most two digits before its sign, so «123.» fails, while dotted numbering
// has no such limit: «1234.5.» passes. What follows decides too: «1.X» and «1. a» pass, «1.x» and
// «1.1» do not. A currency sign after «1.2.3» makes it an amount and refuses it. In brackets the
// two signs must match, and a digit string may be longer, as in «(123456)».
TEST(FormesSpecialesScanneurs, Enumerateurs) {
  // A letter takes a bracket or slash in either case, but a dash only as a capital, and never a
  // point. The case of the next word matters: «a) bonjour» and «A)Bonjour» pass, «A) Bonjour» and
  // «a)Bonjour» fail. Asterisks must surround the whole, as in «*a)*», and only for a letter. A
  // bracketed Roman numeral must be well formed and in one case: «(iv)» passes, «(IIII)», «(IC)»
  // and «(Iv)» fail.
  VerifieCas({
      {"1)", kEnumerateur, "1)"},
      {"1.", kEnumerateur, "1."},
      {"1-", kEnumerateur, "1-"},
      {"1/", kEnumerateur, "1/"},
      {"12)", kEnumerateur, "12)"},
      {"12.", kEnumerateur, "12."},
      {"12\u2013", kEnumerateur, "12\u2013"},
      {"123.", kEnumerateur, ""},
      {"123)", kEnumerateur, ""},
      {"1\u2012", kEnumerateur, ""},
      {"1.1", kEnumerateur, ""},
      {"12.3", kEnumerateur, ""},
      {"1.x", kEnumerateur, ""},
      {"1.X", kEnumerateur, "1."},
      {"1. a", kEnumerateur, "1."},
      {"1..2", kEnumerateur, "1."},
      {"1.2.3", kEnumerateur, "1.2.3"},
      {"1.2.", kEnumerateur, "1.2."},
      {"12.3.", kEnumerateur, "12.3."},
      {"12.3.4", kEnumerateur, "12.3.4"},
      {"1234.5.", kEnumerateur, "1234.5."},
      {"1.2..3", kEnumerateur, "1.2..3"},
      {"1.2.3\u20AC", kEnumerateur, ""},
      {"1.2.3 \u20AC", kEnumerateur, ""},
      {"1.2.3$", kEnumerateur, ""},
      {"1.2.3 x", kEnumerateur, "1.2.3"},
      {"a)", kEnumerateur, "a)"},
      {"A)", kEnumerateur, "A)"},
      {"a/", kEnumerateur, "a/"},
      {"A-", kEnumerateur, "A-"},
      {"A\u2013", kEnumerateur, "A\u2013"},
      {"A\u2014", kEnumerateur, "A\u2014"},
      {"a.", kEnumerateur, ""},
      {"A.", kEnumerateur, ""},
      {"a-", kEnumerateur, ""},
      {"ab)", kEnumerateur, ""},
      {"a)*", kEnumerateur, ""},
      {"*a)*", kEnumerateur, "*a)*"},
      {"*a)", kEnumerateur, ""},
      {"*1)*", kEnumerateur, ""},
      {"a) bonjour", kEnumerateur, "a)"},
      {"A)Bonjour", kEnumerateur, "A)"},
      {"A) Bonjour", kEnumerateur, ""},
      {"a)Bonjour", kEnumerateur, ""},
      {"(1)", kEnumerateur, "(1)"},
      {"(12)", kEnumerateur, "(12)"},
      {"(0)", kEnumerateur, "(0)"},
      {"(00)", kEnumerateur, "(00)"},
      {"(123456)", kEnumerateur, "(123456)"},
      {"(a)", kEnumerateur, "(a)"},
      {"(Z)", kEnumerateur, "(Z)"},
      {"[1]", kEnumerateur, "[1]"},
      {"[a]", kEnumerateur, "[a]"},
      {"(IV)", kEnumerateur, "(IV)"},
      {"[IV]", kEnumerateur, "[IV]"},
      {"(iv)", kEnumerateur, "(iv)"},
      {"(MM)", kEnumerateur, "(MM)"},
      {"(MMMM)", kEnumerateur, "(MMMM)"},
      {"(MMMMCMXCIX)", kEnumerateur, "(MMMMCMXCIX)"},
      {"[XL]", kEnumerateur, "[XL]"},
      {"(MMMMM)", kEnumerateur, ""},
      {"(IIII)", kEnumerateur, ""},
      {"(VV)", kEnumerateur, ""},
      {"(IC)", kEnumerateur, ""},
      {"(Iv)", kEnumerateur, ""},
      {"(ab)", kEnumerateur, ""},
      {"(1a)", kEnumerateur, ""},
      {"(\u00E9)", kEnumerateur, ""},
      {"((1))", kEnumerateur, ""},
      {"[12)", kEnumerateur, ""},
      {"(1]", kEnumerateur, ""},
      {"(IV.)", kEnumerateur, ""},
      {"()", kEnumerateur, ""},
      {"[]", kEnumerateur, ""},
      {"(iv)x", kEnumerateur, "(iv)"},
      {"(1).", kEnumerateur, "(1)"},
      {"1)x", kEnumerateur, ""},
      {"1)X", kEnumerateur, "1)"},
      {"1) x", kEnumerateur, "1)"},
      {"1)-", kEnumerateur, "1)"},
      {"1)(", kEnumerateur, "1)"},
      {"1)A4", kEnumerateur, ""},
      {" 1)", kEnumerateur, "", 1},
  });
  const kdt::ChaineN texte("1) premier");
  // The same text that gives a form by default gives none once the last flag is true.
  EXPECT_EQ(Decrit(texte, Detecte(texte, {kEnumerateur}, false, true)), "");
  const auto formes = Detecte(texte, {kEnumerateur});
  ASSERT_EQ(formes.size(), 1u);
  EXPECT_EQ(formes[0].Format, 13);
  EXPECT_EQ(formes[0].Attache, 0);
}

// An identifier mixes letters and digits, so «123-456» and «T-shirt» fail. Texts that other
// readings explain are refused: ordinals («1er»), quantities («10kg», «1m80»), elided words
// («l'A4») and chemical names («3-Pentanone»). Lower case is accepted only in some shapes: «mp3»,
// «1a2» and «j2ee» pass, while «a1», «windows10» and «covid-19» do not.
TEST(FormesSpecialesScanneurs, Identificateurs) {
  // The surroundings count as well. A word with one initial capital is refused at the start of a
  // sentence, where the capital proves nothing, and accepted later: «Windows10» fails at 0 and
  // passes at 3 after «le». «ISO9001» is refused between capital letters and accepted between
  // small ones. A number that goes on after the identifier matters only with a hyphen: «A1 234»
  // gives «A1», but «A-1 234» gives nothing.
  VerifieCas({
      {"A4", kIdentificateur, "A4"},
      {"A-4", kIdentificateur, "A-4"},
      {"F-16", kIdentificateur, "F-16"},
      {"COVID-19", kIdentificateur, "COVID-19"},
      {"3D", kIdentificateur, "3D"},
      {"mp3", kIdentificateur, "mp3"},
      {"B52", kIdentificateur, "B52"},
      {"A380", kIdentificateur, "A380"},
      {"R2-D2", kIdentificateur, "R2-D2"},
      {"H2O", kIdentificateur, "H2O"},
      {"CO2", kIdentificateur, "CO2"},
      {"1a", kIdentificateur, "1a"},
      {"1a2", kIdentificateur, "1a2"},
      {"j2ee", kIdentificateur, "j2ee"},
      {"4x4", kIdentificateur, "4x4"},
      {"A1/B2", kIdentificateur, "A1/B2"},
      {"@abc1", kIdentificateur, "@abc1"},
      {"A1\u2019s", kIdentificateur, "A1\u2019s"},
      {"Br2", kIdentificateur, "Br2"},
      {"A1", kIdentificateur, "A1"},
      {"A1+", kIdentificateur, "A1"},
      {"A1--B2", kIdentificateur, "A1--B2"},
      {"A1-.B2", kIdentificateur, "A1-.B2"},
      {"A1\u2032", kIdentificateur, "A1\u2032"},
      {"123-456", kIdentificateur, ""},
      {"T-shirt", kIdentificateur, ""},
      {"ex-A1", kIdentificateur, ""},
      {"1er", kIdentificateur, ""},
      {"2e", kIdentificateur, ""},
      {"a.b.c", kIdentificateur, ""},
      {"A.B.C", kIdentificateur, ""},
      {"covid-19", kIdentificateur, ""},
      {"x86-64", kIdentificateur, ""},
      {"Windows10", kIdentificateur, ""},
      {"le Windows10", kIdentificateur, "Windows10", 3},
      {"windows10", kIdentificateur, ""},
      {"a1", kIdentificateur, ""},
      {"2ab", kIdentificateur, ""},
      {"10kg", kIdentificateur, ""},
      {"1m80", kIdentificateur, ""},
      {"12m50", kIdentificateur, ""},
      {"1m.80", kIdentificateur, ""},
      {"1\u00E0", kIdentificateur, ""},
      {"aujourd'hui", kIdentificateur, ""},
      {"l'A4", kIdentificateur, ""},
      {"qu'A4", kIdentificateur, ""},
      {"A/B", kIdentificateur, ""},
      {"#A1", kIdentificateur, ""},
      {"X++", kIdentificateur, ""},
      {"\u00D7A1", kIdentificateur, ""},
      {"\u00E0B2", kIdentificateur, ""},
      {"B2\u00E0", kIdentificateur, ""},
      {"3-Pentanone", kIdentificateur, ""},
      {"3m2", kIdentificateur, "", 1},
      {"3m.25", kIdentificateur, "", 1},
      {"3,5kg", kIdentificateur, "", 2},
      {"A1,5", kIdentificateur, ""},
      {"A1 234", kIdentificateur, "A1"},
      {"A-1 234", kIdentificateur, ""},
      {"X ISO9001 Y", kIdentificateur, "", 2},
      {"x ISO9001 y", kIdentificateur, "ISO9001", 2},
      {"Paris-2024", kIdentificateur, "Paris-2024"},
      {"Paris-2024 x", kIdentificateur, ""},
      {"x Paris-2024 x", kIdentificateur, "Paris-2024", 2},
      {"A", kIdentificateur, ""},
      {"1", kIdentificateur, ""},
  });
  // A unit after a number is refused, a longer token there is not (the
  // boundary at the 'm' is tried alone).
  const kdt::ChaineN unite("3m25x");
  // With boundaries 1 and 5 the token is «m25x», not the unit «m2» that the table refuses at the
  // same offset after a digit.
  EXPECT_EQ(FormesA(unite, DetecteAvec(unite, {1, 5}, {kIdentificateur}), 1), "m25x");
  const kdt::ChaineN paris("Paris-2024 x");
  // The table refuses this text at 0 with the default flags; the first flag set to true lifts that
  // refusal.
  EXPECT_EQ(FormesA(paris, Detecte(paris, {kIdentificateur}, true, false)), "Paris-2024");
}

TEST(FormesSpecialesScanneurs, TestsDesIdentificateurs) {
  using D = DetecteurFormesSpecialesFR;
  // The shape is digits, a dash, one capital and then small letters, accents included. All
  // capitals, a small initial, a lone capital or a figure dash give false.
  for (const char* t : {"3-Pentanone", "12-Dod\u00E9c\u00E8ne"})
    EXPECT_TRUE(D::IdentificateurChiffresTiretMajuscule(t)) << t;
  for (const char* t : {"3-PENTANONE", "3-pentanone", "3-P", "3\u2012Pentanone", "Pentanone"})
    EXPECT_FALSE(D::IdentificateurChiffresTiretMajuscule(t)) << t;
  // A sign may come first, one blank or dash may precede the suffix, and a final hyphen is
  // tolerated. A digit after the suffix, a doubled dash or a non-breaking hyphen gives false, as
  // does an unknown suffix such as «ier» after an Arabic number.
  for (const char* t :
       {"1er", "1er-", "2e", "10e", "1re", "-3e", "\u00B13e", "3 e", "3-e", "3\u2013\u00E8me", "3\u1D49"})
    EXPECT_TRUE(D::EstOrdinalEnChiffres(t)) << t;
  for (const char* t : {"1er2", "1.er", "e", "3\u2011e", "3--e", "3ier"}) EXPECT_FALSE(D::EstOrdinalEnChiffres(t)) << t;
}

TEST(FormesSpecialesScanneurs, ChiffresRomains) {
  // A lone «I» depends on its neighbours: it passes after a word or inside closed brackets, and
  // fails alone, after an opening bracket that does not close, or before a point that more text
  // follows. In small letters a single letter never passes, with or without a suffix. «vi» also
  // needs an announcing word: it is kept after «chapitre» and refused after «le».
  VerifieCas({
      {"II", kRomainMaj, "II"},
      {"IV", kRomainMaj, "IV"},
      {"XIX", kRomainMaj, "XIX"},
      {"MCMXCIX", kRomainMaj, "MCMXCIX"},
      {"MMXXIV", kRomainMaj, "MMXXIV"},
      {"CCC", kRomainMaj, "CCC"},
      {"MMMM", kRomainMaj, "MMMM"},
      {"MMMMCMXCIX", kRomainMaj, "MMMMCMXCIX"},
      {"IIII x", kRomainMaj, ""},
      {"VV x", kRomainMaj, ""},
      {"IC x", kRomainMaj, ""},
      {"XM x", kRomainMaj, ""},
      {"XII", kRomainMaj, "XII"},
      {"XII-", kRomainMaj, "XII"},
      {"XIXe", kRomainMaj, "XIXe"},
      {"IVe", kRomainMaj, "IVe"},
      {"Xe", kRomainMaj, "Xe"},
      {"Ve", kRomainMaj, "Ve"},
      {"II\u00E8me", kRomainMaj, "II\u00E8me"},
      {"XXIe", kRomainMaj, "XXIe"},
      {"I er", kRomainMaj, "I er"},
      {"Ier", kRomainMaj, "Ier"},
      {"Ire", kRomainMaj, "Ire"},
      {"Iers", kRomainMaj, "Iers"},
      {"Ires", kRomainMaj, "Ires"},
      {"XIIIEME", kRomainMaj, "XIIIEME"},
      {"Ie", kRomainMaj, ""},
      {"Ce", kRomainMaj, ""},
      {"Le", kRomainMaj, ""},
      {"De", kRomainMaj, ""},
      {"Me", kRomainMaj, ""},
      {"IIer", kRomainMaj, ""},
      {"IIre", kRomainMaj, ""},
      {"XXIer", kRomainMaj, ""},
      {"MC", kRomainMaj, ""},
      {"I", kRomainMaj, ""},
      {"(I)", kRomainMaj, "I", 1},
      {"(I.", kRomainMaj, "", 1},
      {"a I b", kRomainMaj, "I", 2},
      {"a I, b", kRomainMaj, "I", 2},
      {"a I.", kRomainMaj, "I", 2},
      {"a I. b", kRomainMaj, "", 2},
      {"fin I", kRomainMaj, "I", 4},
      {"aI b", kRomainMaj, "", 1},
      {"xix", kRomainMin, "xix"},
      {"mcmxcix", kRomainMin, "mcmxcix"},
      {"viii", kRomainMin, "viii"},
      {"xixe", kRomainMin, "xixe"},
      {"iie", kRomainMin, "iie"},
      {"xviiie", kRomainMin, "xviiie"},
      {"ii\u00E8me", kRomainMin, "ii\u00E8me"},
      {"i", kRomainMin, ""},
      {"x", kRomainMin, ""},
      {"ie", kRomainMin, ""},
      {"xe", kRomainMin, ""},
      {"ier", kRomainMin, ""},
      {"iier", kRomainMin, ""},
      {"chapitre vi.", kRomainMin, "vi", 9},
      {"le vi est", kRomainMin, "", 3},
      {"mc", kRomainMin, ""},
  });
  const kdt::ChaineN texte("le XIXe si\u00E8cle");
  const auto formes = Detecte(texte, {kRomainMaj});
  ASSERT_EQ(formes.size(), 1u);
  // The suffix changes the type: 18 for the ordinal here, 17 for the plain numeral checked last.
  EXPECT_EQ(formes[0].Type, 18u);
  EXPECT_EQ(formes[0].Suffixe, kdt::ChaineN("e"));
  EXPECT_EQ(formes[0].Attache, 0);
  EXPECT_EQ(Detecte("MMXXIV", {kRomainMaj}).at(0).Type, 17u);
}

TEST(FormesSpecialesScanneurs, NumerosEtAnnees) {
  // Two plausible years joined by a hyphen are an interval, not a reference number, so «1990-2000»
  // is refused. The rule needs exactly two years in rising order: «2021-2020» and «1990-2000-2010»
  // pass as numbers, and so do «1001-1002» and «1990-2200», whose values do not look like years.
  // With a point, «1990.2000» passes too.
  VerifieCas({
      {"1-2", kNumero, "1-2"},
      {"01-02", kNumero, "01-02"},
      {"0-1", kNumero, "0-1"},
      {"1.2.3", kNumero, "1.2.3"},
      {"1\u20112\u20113", kNumero, "1\u20112\u20113"},
      {"123-456-789", kNumero, "123-456-789"},
      {"10.5", kNumero, "10.5"},
      {"0:0", kNumero, "0:0"},
      {"1:2:3", kNumero, "1:2"},
      {"1-2,a", kNumero, "1-2"},
      {"1-2:30", kNumero, "1-2"},
      {"12:30-13:00", kNumero, "12:30"},
      {"5:a", kNumero, ""},
      {"1: 2", kNumero, ""},
      {"1--2", kNumero, ""},
      {"12", kNumero, ""},
      {"1/2", kNumero, ""},
      {"1-2,5", kNumero, ""},
      {"1-2/5", kNumero, ""},
      // An address of four dotted groups keeps its prefix length.
      {"10.0.0.0/8 et", kNumero, "10.0.0.0/8"},
      {"192.168.1.0/24.", kNumero, "192.168.1.0/24"},
      {"1.2.3/24", kNumero, ""},
      {"10.0.0.0/123", kNumero, ""},
      {"10.0.0.0/8a", kNumero, ""},
      {"10.0.0.0/8/2", kNumero, ""},
      // ... or its mask after one space.
      {"192.168.0.0 255.255.255.0 \u00E0", kNumero, "192.168.0.0 255.255.255.0"},
      {"10.0.0.0 255.0.0.0.", kNumero, "10.0.0.0 255.0.0.0"},
      {"10.0.0.0 255.255.0", kNumero, "10.0.0.0"},
      {"10.0.0.0 255.255.255.0.1", kNumero, "10.0.0.0"},
      {"1.2.3 255.255.255.0", kNumero, "1.2.3"},
      {"1990-2000", kNumero, ""},
      {"1990\u20112000", kNumero, ""},
      {"1990-2000-2010", kNumero, "1990-2000-2010"},
      {"1001-1002", kNumero, "1001-1002"},
      {"1990-2200", kNumero, "1990-2200"},
      {"2021-2020", kNumero, "2021-2020"},
      {"0800-1200", kNumero, "0800-1200"},
      {"1990.2000", kNumero, "1990.2000"},
  });
  // Called directly, the year test also takes a slash or an em dash, which the scanner itself does
  // not accept as joining signs. A single year is not an interval.
  EXPECT_TRUE(DetecteurFormesSpecialesFR::EstIntervalleDAnnees("1990/2000"));
  EXPECT_TRUE(DetecteurFormesSpecialesFR::EstIntervalleDAnnees("1990\u20142000"));
  EXPECT_FALSE(DetecteurFormesSpecialesFR::EstIntervalleDAnnees("1990"));
}

// A punctuation run needs at least four touching signs, an ellipsis character counting as one:
// «……..» passes, «...» and «.. ..» fail. Initials need at least two letters with their points.
// Blanks or one dash may separate them, though not a non-breaking hyphen, and after a dashed pair
// the form stops: «J.-P.-L.» gives «J.-P.».
TEST(FormesSpecialesScanneurs, PonctuationInitialesUnites) {
  // A unit needs an exponent, and case matters: «m2» passes, «M2», «m4» and «m-4» fail. In a
  // product the first factor must be bare and the last must carry the exponent, so «m⋅s-1» passes
  // and «m⋅s» fails. When the first factor already has one, the form ends there: «m2⋅s-2» gives
  // «m2». With three factors the middle one needs an exponent too, hence the refusal of «m⋅s⋅h2».
  VerifieCas({
      {"....", kPonctuation, "...."},
      {"!!!!", kPonctuation, "!!!!"},
      {"?!?!?", kPonctuation, "?!?!?"},
      {"\u2026\u2026..", kPonctuation, "\u2026\u2026.."},
      {"...", kPonctuation, ""},
      {".. ..", kPonctuation, ""},
      {"J.-P.", kInitiales, "J.-P."},
      {"J.\u2013P.", kInitiales, "J.\u2013P."},
      {"J.\u2014P.", kInitiales, "J.\u2014P."},
      {"J.\u2011P.", kInitiales, ""},
      {"\u00E9.-P.", kInitiales, ""},
      {"A.", kInitiales, ""},
      {"J.-P. Sartre", kInitiales, "J.-P."},
      {"J.P.", kInitiales, "J.P."},
      {"J.  P.", kInitiales, "J.  P."},
      {"J.-P.-L.", kInitiales, "J.-P."},
      {"J. Pierre", kInitiales, ""},
      {"a.b.c.", kInitiales, "a.b.c."},
      {"m2", kUnite, "m2"},
      {"cm3", kUnite, "cm3"},
      {"dam2", kUnite, "dam2"},
      {"min-1", kUnite, "min-1"},
      {"s\u22122", kUnite, "s\u22122"},
      {"m\u22C5s-1", kUnite, "m\u22C5s-1"},
      {"km\u22C5h-1", kUnite, "km\u22C5h-1"},
      {"m\u22C5s2\u22C5h-1", kUnite, "m\u22C5s2\u22C5h-1"},
      {"s\u22C5m-1", kUnite, "s\u22C5m-1"},
      {"m2\u22C5s-2", kUnite, "m2"},
      {"m2x", kUnite, "m2"},
      {"m4", kUnite, ""},
      {"m-4", kUnite, ""},
      {"M2", kUnite, ""},
      {"hm2", kUnite, ""},
      {"kg\u22C5m2", kUnite, ""},
      {"m\u22C5s", kUnite, ""},
      {"m\u22C5s\u22C5h2", kUnite, ""},
      {"m\u22C5\u22C5s2", kUnite, ""},
      {"m--1", kUnite, ""},
  });
}

}  // namespace
