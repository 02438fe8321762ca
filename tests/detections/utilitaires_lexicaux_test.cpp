// The pronominal infinitive and the written-out ligatures of the message builders.
#include <gtest/gtest.h>

#include "detections/utilitaires_lexicaux.h"

namespace {

TEST(UtilitairesLexicaux, InfinitifPronominal) {
  struct Cas {
    const char16_t *verbe, *attendu;
  };
  const Cas cas[] = {
      {u"se laver", u"se laver"},
      {u"s\u2019autodéterminer", u"se déterminer"},
      {u"auto-évaluer", u"s\u2019évaluer"},
      {u"habiller", u"s\u2019habiller"},
      {u"se ", u""},
      {u"", u""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(DonneInfinitifPronominal(kdt::ChaineN(c.verbe)), kdt::ChaineN(c.attendu))
        << kdt::ChaineN(c.verbe).PreteUTF8();
}

TEST(UtilitairesLexicaux, FormeDeligaturee) {
  kdt::ChaineN sortie("reste");
  EXPECT_EQ(DonneFormeDeligaturee(kdt::ChaineN(u"cœur"), sortie).PreteUTF8(), "coeur");
  EXPECT_EQ(sortie.PreteUTF8(), "coeur");
}

}  // namespace
