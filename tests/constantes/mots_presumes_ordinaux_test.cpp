// The placeholder words of presumed category and the ordinal endings.
#include <gtest/gtest.h>

#include "constantes/mots_presumes.h"
#include "constantes/suffixes_ordinaux.h"

namespace {

// Each row is the fixed-word table's own number of a placeholder fixed word,
// in ascending order, and every placeholder fixed word has its row.
TEST(MotsPresumes, RangeesSelonLesMotsFixes) {
  int placeholders = 0;
  for (int n = 1; n <= kNbMotsFixes; ++n) placeholders += EstNoMotFixePresume(n) ? 1 : 0;
  EXPECT_EQ(placeholders, static_cast<int>(MotsPresumes.size()));
  NoMotFixe precedent = 0;
  for (const LigneMotPresume& l : MotsPresumes) {
    EXPECT_TRUE(EstNoMotFixePresume(l.noFixe)) << l.noFixe;
    EXPECT_GT(l.noFixe, precedent);
    EXPECT_EQ(DonneNoMotPourMotFixe(l.noFixe), l.noMot) << l.noFixe;
    EXPECT_EQ(DonneNoFixePourMotPresume(l.noMot), l.noFixe) << l.noMot;
    precedent = l.noFixe;
  }
  EXPECT_EQ(DonneNoFixePourMotPresume(119230), 698);
  EXPECT_EQ(DonneNoFixePourMotPresume(17787), 618);
  // 21883 has the low bits of 17787, a row's number.
  for (std::int32_t autre : {0, -1, 23493 /* «cedit», fixed word 625 */, 119196, 21883}) {
    EXPECT_EQ(DonneNoFixePourMotPresume(autre), 0) << autre;
    EXPECT_FALSE(EstNoMotPresume(autre)) << autre;
  }
  EXPECT_TRUE(EstNoMotPresume(156348));
}

TEST(SuffixesOrdinaux, CodeNombreEtAttache) {
  struct Cas {
    const char16_t* suffixe;
    std::int32_t code, nombre;
    bool attache;
  };
  const Cas cas[] = {
      {u"es", 1, 2, true},      {u"e", 1, 1, true},      {u"ème", 2, 1, true},   {u"èmes", 2, 2, true},
      {u"re", 1, 1, true},      {u"ers", 1, 2, true},    {u"ième", 0, 1, true},  {u"èrres", 0, 2, true},
      {u" e", 0, 1, true},      // found once cleaned: wrong, and attached
      {u"è me", 0, 1, true},    // a blank inside
      {u"mes", 0, 2, true},     // second table
      {u" me", 0, 1, false},    // second table: attachment as typed
      {u"xyz", -7, 1, true},    // found nowhere: code as the caller set it
      {u" ES", -7, 1, false},   // compared as typed: capitals are not in the table
  };
  for (const Cas& c : cas) {
    std::int32_t code = -7, nombre = 0;
    bool attache = false;
    AnalyseSuffixeOrdinal(kdt::ChaineN(c.suffixe), code, nombre, attache);
    const std::string s = kdt::ChaineN(c.suffixe).PreteUTF8();
    EXPECT_EQ(code, c.code) << s;
    EXPECT_EQ(nombre, c.nombre) << s;
    EXPECT_EQ(attache, c.attache) << s;
  }
}

}  // namespace
