#include <gtest/gtest.h>

#include "verbule/code_casse.h"
#include "verbule/recherche_dico.h"

namespace {

// The case code of a text, read without changing it, is the code the
// lower-casing gives; only the first 90 characters count.
TEST(CodeCasseChaine, MemeCodeQueMinusculiseSansChangerLeTexte) {
  const struct {
    std::u16string texte;
    std::uint8_t code;
  } cas[] = {
      {u"", 0},          {u"12 + 3", 0},       {u"école", 1},        {u"ÉCOLE", 2},
      {u"É", 6},         {u"École", 6},        {u"l’École", 3},      {u"McDonald", 3},
      {u"« Paris »", 6}, {std::u16string(90, u'a') + u"B", 1},
      {u"PARIS", 2},     {u"Paris", 6},        {u"iPhone", 3},       {u"Z", 6},
      {u"a-B", 3},       {u"@[Z]", 6},         {u"ÉcoLE", 3},
  };
  for (const auto& c : cas) {
    const kdt::ChaineN texte(c.texte);
    EXPECT_EQ(rdico::CodeCasseChaine(texte), c.code) << texte.PreteUTF8();
    EXPECT_EQ(texte.U16(), c.texte);
    EXPECT_EQ(rdico::CodeCasseChaine(std::u16string_view(c.texte)), c.code) << texte.PreteUTF8();
    kdt::ChaineN minuscule(c.texte);
    EXPECT_EQ(rdico::MinusculiseChaine(minuscule), c.code);
  }
}

}  // namespace
