// The reading queries: answering state and bounds, the quotation-mark step,
// the doubtful and held-for-recovery filters, the searches with a budget,
// the category walk and the span searches.
#include "analex_test_commun.h"

namespace {

auto tout = [](Mot*) { return true; };

struct Recherche : ::testing::Test {
  // m0 «le» | m1 « (176) | m2 chat (45) and chat-adj (51) | m3 dort (151)
  Recherche() : t(4) {
    le = t.Ajoute(0, 1, 0, 0, 128, 53);
    guillemet = t.Ajoute(1, 2, 0, 0, 128, 176);
    chatAdj = t.Ajoute(2, 3, 0, 0, 128, 51);
    chat = t.Ajoute(2, 3, 0, 0, 128, 45);  // filed last: first of its list
    dort = t.Ajoute(3, 4, 0, 0, 128, 151);
    t.analex.MetsEtat(7);
  }
  TreillisManuel t;
  Mot *le, *guillemet, *chat, *chatAdj, *dort;
};

TEST_F(Recherche, EtatEtBornes) {
  t.analex.MetsEtat(4);
  EXPECT_EQ(t.analex.TrouveMotAPosition(0, tout, false, false), nullptr);
  t.analex.MetsEtat(7);
  EXPECT_EQ(t.analex.TrouveMotAPosition(0, tout, false, false), le);
  EXPECT_EQ(t.analex.TrouveMotAPosition(4, tout, false, false), nullptr);           // not below the end
  EXPECT_EQ(t.analex.TrouveMotFinissantAPosition(0, tout, false, false), nullptr);  // not after the start
  EXPECT_EQ(t.analex.TrouveMotFinissantAPosition(4, tout, false, false), dort);
  EXPECT_EQ(t.analex.TrouveMotAPosition(0, nullptr, false, false), nullptr);
}

TEST_F(Recherche, PasDuGuillemet) {
  EXPECT_EQ(t.analex.TrouveMotAPosition(1, tout, false, false), guillemet);
  EXPECT_EQ(t.analex.TrouveMotAPosition(1, tout, false, true), chat);
  EXPECT_EQ(t.analex.TrouveMotSuivant(le, tout, false, true), chat);
  EXPECT_EQ(t.analex.TrouveMotFinissantAPosition(2, tout, false, true), le);
  EXPECT_EQ(t.analex.TrouveMotPrecedent(chat, tout, false, true), le);
  // An eliminated quotation mark takes no step.
  guillemet->MetsEtat(1);
  EXPECT_EQ(t.analex.TrouveMotAPosition(1, tout, false, true), nullptr);
}

TEST_F(Recherche, DouteusesEtRetenuesPourLaRelance) {
  chat->MetsOrigine(3);
  EXPECT_EQ(t.analex.TrouveMotAPosition(2, tout, false, false), chat);
  EXPECT_EQ(t.analex.TrouveMotAPosition(2, tout, true, false), chatAdj);
  chat->MetsOrigine(11);  // held for the recovery below stage 4
  EXPECT_EQ(t.analex.TrouveMotAPosition(2, tout, false, false), chatAdj);
  chatAdj->MetsEtat(1);
  EXPECT_EQ(t.analex.TrouveMotAPosition(2, tout, false, false), nullptr);
  EXPECT_EQ(t.analex.TrouveLectureAPosition(2, tout, false), chat);  // no recovery filter there
}

TEST_F(Recherche, CherchesAvecBudget) {
  auto verbe = [](Mot* m) { return m->DonneCategorie() == 151; };
  EXPECT_EQ(t.analex.ChercheMotADroite(0, verbe, false, 0), dort);
  EXPECT_EQ(t.analex.ChercheMotADroite(0, verbe, false, 3), dort);     // budget 4
  EXPECT_EQ(t.analex.ChercheMotADroite(0, verbe, false, 2), nullptr);  // budget 3: spent on positions 0 to 2
  auto article = [](Mot* m) { return m->DonneCategorie() == 53; };
  EXPECT_EQ(t.analex.ChercheMotAGauche(3, article, false, 0), le);
}

TEST_F(Recherche, CategoriesEtMotsFixes) {
  EXPECT_EQ(t.analex.TrouveCategA(45, 2, 3, false, nullptr), chat);
  EXPECT_EQ(t.analex.TrouveCategA(45, 2, 3, false, chat), nullptr);
  EXPECT_EQ(t.analex.TrouveCategA(45, 2, 4, false, nullptr), nullptr);
  EXPECT_EQ(t.analex.TrouveCategA(45, 2, 9, false, nullptr), nullptr);  // end beyond the segment
  EXPECT_EQ(t.analex.TrouveToutCategA(51, 2, 0, false).size(), 1u);
  chat->MetsTraitLexical69(true);  // the analyser's own readings are not handed
  EXPECT_EQ(t.analex.TrouveCategA(45, 2, 0, false, nullptr), nullptr);
  EXPECT_EQ(t.analex.TrouveMotFixeAPosition(1, nullptr, 2, 0, false), nullptr);
}

TEST_F(Recherche, Etendues) {
  Mot* groupe = t.Ajoute(2, 4, 0, 0, 128, 45);
  EXPECT_EQ(t.analex.TrouveMotEnglobant(
                chat, [](Mot* m) { return m->DonneLongueur() == 2; }, false, false),
            groupe);
  EXPECT_EQ(t.analex.TrouveMotInclus(groupe, tout), chat);  // same start, earlier end
  EXPECT_EQ(t.analex.TrouveMotActifEntrePositions(1, 3, [](Mot* m) { return m->DonneCategorie() == 51; }), chatAdj);
  EXPECT_EQ(t.analex.TrouveMotActifEntrePositions(0, 9), nullptr);  // end beyond the segment
  EXPECT_EQ(t.analex.TrouveVarianteMemeFin(chat, 2, 3, 0, tout, false), chatAdj);
}

TEST(AnalexPortees, ConjonctionsEtDeterminantsRelatifs) {
  TreillisManuel t(5);
  t.analex.MetsEtat(8);
  t.Ajoute(0, 1, 0, 0, 128, 45);
  t.Ajoute(1, 2, 0, 0, 128, 157);  // coordinating conjunction at 1
  t.Ajoute(2, 3, 0, 0, 128, 80);   // relative determiner ending at 3
  t.Ajoute(3, 4, 0, 0, 128, 45);
  t.Ajoute(4, 5, 0, 0, 128, 45);
  t.analex.MarquePortees();
  const std::vector<bool> bit10 = {true, true, false, false, false};
  const std::vector<bool> bit11 = {false, false, false, true, true};
  for (int p = 0; p < 5; ++p) {
    EXPECT_EQ((t.analex.DonneDrapeauxJeton(p) >> 10) & 1, bit10[static_cast<std::size_t>(p)]) << p;
    EXPECT_EQ((t.analex.DonneDrapeauxJeton(p) >> 11) & 1, bit11[static_cast<std::size_t>(p)]) << p;
  }
}

}  // namespace
