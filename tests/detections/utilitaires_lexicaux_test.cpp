// The pronominal infinitive and the ligature spellings of the message builders.
#include <gtest/gtest.h>

#include "detections/utilitaires_lexicaux.h"

namespace {

// Checks how the message builders' helpers rewrite a verb as a pronominal infinitive and how they
// convert between "œ" and "oe".
TEST(UtilitairesLexicaux, InfinitifPronominal) {
  struct Cas {
    const char16_t *verbe, *attendu;
  };
  // The pronoun and a leading "auto" come off first, then the pronoun is chosen again from what
  // remains: "s’autodéterminer" leaves "déterminer" and takes "se", "auto-évaluer" leaves
  // "évaluer" and takes "s’". With no verb left the result is empty.
  const Cas cas[] = {
      {u"se laver", u"se laver"},
      {u"s\u2019autodéterminer", u"se déterminer"},
      {u"auto-évaluer", u"s\u2019évaluer"},
      {u"habiller", u"s\u2019habiller"},
      {u"se ", u""},
      {u"", u""},
      {u"s'habiller", u"s\u2019habiller"},  // any apostrophe
      {u"s\u02BCauto\u2011gérer", u"se gérer"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(DonneInfinitifPronominal(kdt::ChaineN(c.verbe)), kdt::ChaineN(c.attendu))
        << kdt::ChaineN(c.verbe).PreteUTF8();
}

TEST(UtilitairesLexicaux, FormeDeligaturee) {
  // Starts non-empty to show that the result replaces the old content.
  kdt::ChaineN sortie("reste");
  EXPECT_EQ(DonneFormeDeligaturee(kdt::ChaineN(u"cœur"), sortie).PreteUTF8(), "coeur");
  EXPECT_EQ(sortie.PreteUTF8(), "coeur");
}

TEST(UtilitairesLexicaux, Ligatures) {
  EXPECT_TRUE(EstLigaturableMot(kdt::ChaineN("mOEurs")));
  EXPECT_TRUE(EstLigaturableMot(kdt::ChaineN("moEurs")));  // any case
  EXPECT_FALSE(EstLigaturableMot(kdt::ChaineN("mœurs")));
  const kdt::EnsembleTriay<char16_t> oe{u'œ'};
  const kdt::ListeC<kdt::ChaineN> ligaturees = DonneFormesLigaturees(kdt::ChaineN("moeurs"), oe);
  // Only the changed spelling is listed, not the word passed in.
  ASSERT_EQ(ligaturees.size(), 1u);
  EXPECT_EQ(ligaturees[0].PreteUTF8(), "mœurs");
  const kdt::ListeC<kdt::ChaineN> deligaturees = DonneFormesDeligaturees(kdt::ChaineN("mœurs"), oe);
  ASSERT_EQ(deligaturees.size(), 1u);
  EXPECT_EQ(deligaturees[0].PreteUTF8(), "moeurs");
}

}  // namespace
