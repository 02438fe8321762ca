// Tokens set apart by a style: a lone styled digit reads as a symbol, a
// styled piece glued to its neighbours is read with them as one word.
#include "analex_test_commun.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"bonjour", 80, "", 35, {}, {459}},
    {"bon", 81, "", 51, {17}},
});

// A sentence of the given tokens (text, blanks after, style bits).
struct PhraseStylee {
  PhraseStylee(const ContextePerso& contexte, const std::vector<JetonPhrase>& jetons)
      : phrase(std::make_unique<PhraseImpl>(jetons)),
        segment(phrase.get(), 0, phrase->NbJetons()),
        relais(&ctrl),
        analex(&contexte) {
    analex.Reinitialise();
    analex.MetsAnalyseur(&relais);
  }
  std::unique_ptr<PhraseImpl> phrase;
  Segment segment;
  CtrlCorrTest ctrl;
  RelaisAnalyseurSimple relais;
  Analex analex;
};

JetonPhrase J(const char* texte, int blancs, std::uint8_t style = 0) {
  JetonPhrase j;
  j.texte = kdt::ChaineN(texte);
  j.nbBlancsApres = blancs;
  j.attributsStyle = style;
  return j;
}

}  // namespace

TEST(AnalexChiffresLettres, ChiffreStyleDevientSymbole) {
  DicoAnalexTest dico(kFormes);
  PhraseStylee p(dico.contexte, {J("les", 1), J("3", 1, 4), J("enfants", 0)});
  ASSERT_EQ(p.analex.Analyse(nullptr, &p.segment), 0);
  int symboles = 0, autres = 0;
  for (Mot* m : p.analex.LecturesParDebut(1)) {
    if (m->DonneEtat() != 0) continue;
    (m->DonneCategorie() == 197 ? symboles : autres)++;
  }
  EXPECT_EQ(symboles, 1);
  EXPECT_EQ(autres, 0);
  // Without a style the number keeps its readings.
  PhraseStylee q(dico.contexte, {J("les", 1), J("3", 1), J("enfants", 0)});
  ASSERT_EQ(q.analex.Analyse(nullptr, &q.segment), 0);
  for (Mot* m : q.analex.LecturesParDebut(1)) EXPECT_FALSE(m->DonneCategorie() == 197 && m->DonneEtat() == 0);
}

TEST(AnalexChiffresLettres, PiecesColleesLues) {
  DicoAnalexTest dico(kFormes);
  PhraseStylee p(dico.contexte, {J("les", 1), J("bon", 0, 4), J("jour", 1), J("enfants", 0)});
  ASSERT_EQ(p.analex.Analyse(nullptr, &p.segment), 0);
  Mot* joint = nullptr;
  for (Mot* m : p.analex.LecturesParDebut(1))
    if (m->DonneChaine() == kdt::ChaineN("bonjour") && m->DonneFin() == 3) joint = m;
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->DonneEtat(), 0);
  for (Mot* m : p.analex.LecturesParDebut(1)) {
    if (m != joint && m->DonneFin() < 3) {
      EXPECT_EQ(m->DonneEtat(), 4) << m->DonneChaine().PreteUTF8();
    }
  }
}
