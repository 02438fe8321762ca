// The hand-over to the parser (complete paths, reserve lists), the choice of
// the best readings per span, the ordering of the lists, the recovery
// operations and the lattice completion with the language model.
#include "analex_test_commun.h"

namespace {

bool Contient(const ListeMots& l, const Mot* m) { return std::find(l.begin(), l.end(), m) != l.end(); }

TEST(AnalexTransmission, CheminsCompletsEtLecturesHorsChemin) {
  TreillisManuel t(4);
  Mot* a = t.Ajoute(0, 1);
  Mot* b = t.Ajoute(1, 3);
  Mot* c = t.Ajoute(3, 4);
  Mot* impasse = t.Ajoute(1, 2);  // starts on the path, ends in a gap
  Mot* elimine = t.Ajoute(0, 2, 3);
  Mot* ecarte = t.Ajoute(2, 4, 1);
  t.analex.RepartitLecturesPourAnalyseur(nullptr, false);
  EXPECT_TRUE(t.Transmise(a) && t.Transmise(b) && t.Transmise(c));
  EXPECT_FALSE(t.Transmise(impasse));
  EXPECT_TRUE(Contient(t.analex.LecturesEliminees(), impasse));
  EXPECT_TRUE(Contient(t.analex.LecturesEliminees(), elimine));
  EXPECT_TRUE(Contient(t.analex.LecturesEcartees(), ecarte));
  EXPECT_EQ(ecarte->DonneEtat(), 1);  // the segment was spanned: nothing reactivated
  EXPECT_TRUE(t.analex.EstPositionSurChemin(3));
  EXPECT_FALSE(t.analex.EstPositionSurChemin(2));
  EXPECT_TRUE(t.analex.NouvellesLecturesTransmises());
}

TEST(AnalexTransmission, LectureRetenueEtLecturesEcarteesComblentLaLacune) {
  TreillisManuel t(3);
  Mot* a = t.Ajoute(0, 1);
  Mot* retenue = t.Ajoute(1, 2, 0, 3);
  Mot* c = t.Ajoute(2, 3);
  t.analex.RepartitLecturesPourAnalyseur(nullptr, false);
  EXPECT_EQ(retenue->DonneOrigine(), 2);
  EXPECT_TRUE(t.Transmise(a) && t.Transmise(retenue) && t.Transmise(c));

  TreillisManuel u(3);
  u.Ajoute(0, 1);
  Mot* ecartee = u.Ajoute(1, 2, 2);
  u.Ajoute(2, 3);
  u.analex.RepartitLecturesPourAnalyseur(nullptr, false);
  EXPECT_EQ(ecartee->DonneEtat(), 0);
  EXPECT_EQ(ecartee->DonneOrigine(), 2);
  EXPECT_TRUE(u.Transmise(ecartee));
}

// A set-aside reading comes back only where its span is not joined already:
// by the spans of the last closure, not by those revived since it.
TEST(AnalexTransmission, LecturesEcarteesSelonLesCheminsFermes) {
  TreillisManuel t(5);
  for (int i = 0; i < 3; ++i) t.Ajoute(i, i + 1);
  t.Ajoute(4, 5);  // a gap from 3 to 4
  Mot* jointe = t.Ajoute(1, 3, 1);  // 1-2-3
  Mot* pont = t.Ajoute(2, 4, 1);
  Mot* apresPont = t.Ajoute(1, 4, 1);  // 1-2-4 only through the revived bridge
  t.analex.RepartitLecturesPourAnalyseur(nullptr, false);
  EXPECT_EQ(jointe->DonneEtat(), 1);
  EXPECT_EQ(pont->DonneEtat(), 0);
  EXPECT_EQ(apresPont->DonneEtat(), 0);
  EXPECT_TRUE(t.Transmise(pont) && t.Transmise(apresPont));
  for (int p : {0, 1, 2, 4, 5}) EXPECT_TRUE(t.analex.EstPositionSurChemin(p)) << p;
  EXPECT_FALSE(t.analex.EstPositionSurChemin(3));  // a dead end
}

TEST(AnalexTransmission, ReactivationsDuParseur) {
  TreillisManuel t(2);
  t.Ajoute(0, 1);
  Mot* douteuse = t.Ajoute(1, 2, 0, 10);
  Mot* retenue = t.Ajoute(1, 2, 0, 3);
  t.analex.RepartitLecturesPourAnalyseur(nullptr, false);
  EXPECT_FALSE(t.Transmise(douteuse));
  t.analex.MetsEtat(10);
  EXPECT_TRUE(t.analex.ReactiveLecturesDouteuses(nullptr));
  EXPECT_TRUE(t.Transmise(douteuse));
  // The retained reading was handed over at the first hand-over (it bridged the gap).
  EXPECT_TRUE(t.Transmise(retenue));
  EXPECT_FALSE(t.analex.ReactiveLecturesRetenues(nullptr));
  EXPECT_FALSE(t.analex.ReactiveLecturesDouteuses(nullptr));  // already flagged
}

TEST(AnalexTransmission, ReactivationDesEliminees) {
  TreillisManuel t(2);
  t.Ajoute(0, 1);
  Mot* elimine = t.Ajoute(1, 2, 3);
  t.analex.RepartitLecturesPourAnalyseur(nullptr, false);
  EXPECT_FALSE(t.Transmise(elimine));
  t.analex.MetsEtat(10);
  EXPECT_TRUE(t.analex.ReactiveLecturesEliminees(nullptr));
  EXPECT_EQ(elimine->DonneEtat(), 0);
  EXPECT_TRUE(t.Transmise(elimine));
  EXPECT_FALSE(t.analex.ReactiveLecturesEliminees(nullptr));
}

TEST(AnalexTransmission, MeilleursCheminsRemettentA128) {
  TreillisManuel t(4);
  Mot* a = t.Ajoute(0, 3, 0, 0, 64);
  Mot* b = t.Ajoute(1, 2, 0, 0, 32);
  Mot* c = t.Ajoute(2, 3, 0, 0, 100);
  Mot* d = t.Ajoute(3, 4, 0, 0, 200);
  t.analex.ChoisitMeilleursChemins();
  EXPECT_EQ(a->DonnePourcentage(), 128);
  EXPECT_EQ(b->DonnePourcentage(), 64);
  EXPECT_EQ(c->DonnePourcentage(), 100);  // above the best of the span
  EXPECT_EQ(d->DonnePourcentage(), 200);  // above 128: nothing rescaled
}

TEST(AnalexTransmission, TriDesListes) {
  TreillisManuel t(3);
  t.analex.MetsEtat(7);
  Mot* court = t.Ajoute(0, 1);
  Mot* long_ = t.Ajoute(0, 3);
  t.analex.TrieListesLectures();
  EXPECT_EQ(t.analex.LecturesParDebut(0).front(), long_);
  EXPECT_EQ(t.analex.LecturesParDebut(0).back(), court);
}

const std::vector<FormeTest> kFormes = {
    {"les", 10, "", 53, {18, 20}},
    {"enfants", 20, "enfant", 45, {18, 20}},
    {"mangent", 30, "manger", 151, {26, 50}},
    {"pommes", 50, "pomme", 45, {20}},
    {"pommées", 55, "pommé", 51, {20}},
    {"des", 40, "", 53, {18, 20}},
};

TEST(AnalexTransmission, ReanalyseAutourDUnePosition) {
  DicoAnalexTest dico(kFormes);
  // Words read exactly keep their readings: nothing is searched again; the
  // readings past the window (0 to 10 for a failure at 3) are handed over.
  std::string exact;
  for (int i = 0; i < 20; ++i) exact += "pommes ";
  AnalyseTest e(dico.contexte, exact);
  ASSERT_EQ(e.Analyse(), 0);
  const int avant = dico.recherche->nb;
  e.analex.ReanalyseAutourDe(nullptr, 3);
  EXPECT_EQ(dico.recherche->nb, avant);
  for (Mot* m : e.analex.DonneToutesLectures()) {
    if (m->DonneDebut() >= 10) {
      EXPECT_TRUE(e.analex.EstTransmise(m));
    }
  }
}

// The keyboard slips of a word for the recovery: «led» typed for «les» (the
// key beside «s») is offered at distance 3; a determiner slip where an exact
// determiner is read already («ma» for «la») is withdrawn. The re-analysis
// with variants leaves a word read exactly alone.
TEST(AnalexTransmission, FautesDeFrappeEnReprise) {
  DicoAnalexTest dico({{"led", 60, "led", 45, {18}},
                       {"les", 10, "", 53, {18, 20}},
                       {"la", 11, "", 53, {17}},
                       {"ma", 12, "", 53, {17}},
                       {"pommes", 50, "pomme", 45, {20}},
                       {"pomme", 51, "pomme", 45, {17}}});
  AnalyseTest e(dico.contexte, "led pommes la pomme");
  ASSERT_EQ(e.Analyse(), 0);
  e.analex.ReanalyseAutourDeAvecVariantes(nullptr, 1);
  EXPECT_EQ(e.Lecture(0, "les", 53), nullptr);
  EXPECT_TRUE(e.analex.RechercheFautesDeFrappe(0, 3, true));
  Mot* les = e.Lecture(0, "les", 53);
  ASSERT_NE(les, nullptr);
  EXPECT_EQ(les->DonneOrigine(), 13);
  EXPECT_EQ(les->DonneAttributOctet(), 3);
  EXPECT_TRUE(les->EstDrapeau25());
  EXPECT_EQ(les->DonneFin(), 1);
  EXPECT_NE(e.Lecture(0, "led", 45), nullptr);
  e.analex.RechercheFautesDeFrappe(2, 3, true);
  EXPECT_EQ(e.Lecture(2, "ma", 53), nullptr);
  EXPECT_NE(e.Lecture(2, "la", 53), nullptr);
  e.analex.RechercheFautesDeFrappe(2, 3, false);  // outside the recovery it stays
  EXPECT_NE(e.Lecture(2, "ma", 53), nullptr);
}

// A model that prefers by far the windows holding «pommes».
double PrefereraPommes(const std::vector<kdt::ChaineN>& mots) {
  for (const kdt::ChaineN& m : mots)
    if (m == kdt::ChaineN("pommes")) return -2.0;
  return -20.0;
}

TEST(AnalexTransmission, CompletionSelonLeModeleDeLangue) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "les enfants mangent des pommées");
  // «des» holds an extra token: the word is at 5. «pommées» is a form; «pommes» a correction only through the tolerant
  // search. The model prefers «pommes» by far.
  a.relais.MetsModele(PrefereraPommes);
  ASSERT_EQ(a.Analyse(), 0);
  EXPECT_NE(a.Lecture(5, "pommées", 51), nullptr);
  // A correction far below in context is taken out; an exact form never.
  AnalyseTest b(dico.contexte, "les enfants mangent des pommés");
  b.relais.MetsModele(PrefereraPommes);
  ASSERT_EQ(b.Analyse(), 0);
  EXPECT_GT(b.relais.NbScores(), 0);
  Mot* pommes = b.Lecture(5, "pommes", 45);
  ASSERT_NE(pommes, nullptr);
  EXPECT_EQ(b.Lecture(5, "pommées", 51), nullptr);
  EXPECT_GT(b.relais.NbRetirees(), 0u);
}

}  // namespace
