// Repairs of tokens the look-up did not read as typed, on a small
// dictionary: a missing hyphen, an unknown hyphenated compound, a syllable
// typed twice.
#include "analex/detections_lexicales.h"
#include "analex_test_commun.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"porte", 70, "", 45, {19}},
    {"monnaie", 71, "", 45, {19}},
    {"porte-monnaie", 72, "", 45, {17, 18}},
    {"papa", 73, "", 45, {19}},
    {"dm", 75, "", 45, {19}},
});

// The active reading over [debut, fin) of that category, or null.
Mot* LectureSur(const AnalyseTest& a, int debut, int fin, int categorie) {
  for (Mot* m : a.analex.LecturesParDebut(debut))
    if (m->DonneFin() == fin && m->DonneCategorie() == categorie && m->DonneEtat() == 0) return m;
  return nullptr;
}

}  // namespace

TEST(AnalexJetonsInconnus, TraitDUnionManquant) {
  DicoAnalexTest dico(kFormes);
  // «monaie» is read as the corrected «monnaie»: the compound joins both words.
  AnalyseTest a(dico.contexte, "les porte monaie mangent");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* compose = LectureSur(a, 1, 3, 45);
  ASSERT_NE(compose, nullptr);
  EXPECT_EQ(compose->DonneChaine().PreteUTF8(), "porte-monnaie");
  EXPECT_TRUE(compose->EstDrapeau25());
  EXPECT_TRUE(ADetectionLexicale(*compose, kOrthoGeneral));
  // A correctly typed second word calls for no spelling fix: only the
  // missing hyphen is told.
  AnalyseTest b(dico.contexte, "les porte monnaie mangent");
  ASSERT_EQ(b.Analyse(), 0);
  Mot* joint = LectureSur(b, 1, 3, 45);
  ASSERT_NE(joint, nullptr);
  EXPECT_FALSE(ADetectionLexicale(*joint, kOrthoGeneral));
  EXPECT_TRUE(ADetectionLexicale(*joint, "TDURequis_MotCompose"));
}

TEST(AnalexJetonsInconnus, ComposeInconnu) {
  DicoAnalexTest dico(kFormes);
  // Every part unknown: a presumed noun and adjective over the compound.
  AnalyseTest a(dico.contexte, "les blablu-zorglub mangent");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* nom = LectureSur(a, 1, 4, 45);
  ASSERT_NE(nom, nullptr);
  EXPECT_EQ(nom->DonneChaine().PreteUTF8(), "blablu-zorglub");
  EXPECT_NE(LectureSur(a, 1, 4, 51), nullptr);
  // A known first part: the compound is not presumed.
  AnalyseTest b(dico.contexte, "les porte-zorglub mangent");
  ASSERT_EQ(b.Analyse(), 0);
  EXPECT_EQ(LectureSur(b, 1, 4, 51), nullptr);
  // A known part of one or two letters in a technical name: presumed, unless
  // a character is not an ASCII lower-case letter or digit, or no other part
  // of three letters or more is unknown.
  const std::pair<const char*, bool> kCourtes[] = {{"les dm-zorglub mangent", true},  {"les zorglub-dm mangent", true},
                                                   {"les dm-zorglüb mangent", false}, {"les Dm-zorglub mangent", false},
                                                   {"les dm-zo mangent", false},      {"les dm-porte mangent", false}};
  for (const auto& [texte, presume] : kCourtes) {
    AnalyseTest d(dico.contexte, texte);
    ASSERT_EQ(d.Analyse(), 0);
    EXPECT_EQ(LectureSur(d, 1, 4, 51) != nullptr, presume) << texte;
  }
  // The whole chain a word of the dictionary («debian-installer»): that
  // word, and no presumed compound beside it.
  DicoAnalexTest connu(AvecFormesDeBase({{"blablu-zorglub", 74, "", 68, {17, 19}}}));
  AnalyseTest c(connu.contexte, "les blablu-zorglub mangent");
  ASSERT_EQ(c.Analyse(), 0);
  EXPECT_NE(LectureSur(c, 1, 4, 68), nullptr);
  EXPECT_EQ(LectureSur(c, 1, 4, 51), nullptr);
  EXPECT_EQ(LectureSur(c, 1, 4, 45), nullptr);
}

TEST(AnalexJetonsInconnus, SyllabeRedoublee) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "les papapa mangent");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* papa = LectureSur(a, 1, 2, 45);
  Mot* trouve = nullptr;
  for (Mot* m : a.analex.LecturesParDebut(1))
    if (m->DonneChaine() == kdt::ChaineN("papa") && m->DonneEtat() == 0) trouve = m;
  ASSERT_NE(trouve, nullptr) << (papa ? papa->DonneChaine().PreteUTF8() : "");
  EXPECT_TRUE(ADetectionLexicale(*trouve, kOrthoGeneral));
  // Four letters or fewer: nothing is looked up.
  AnalyseTest b(dico.contexte, "les papa mangent");
  ASSERT_EQ(b.Analyse(), 0);
  for (Mot* m : b.analex.LecturesParDebut(1)) EXPECT_FALSE(ADetectionLexicale(*m, kOrthoGeneral));
}
