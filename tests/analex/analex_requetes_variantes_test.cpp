// Reading queries beyond the common searches: the readings inside a span,
// the searches that accept eliminated readings, the end-list searches with
// out-parameters, list walks, variants, covering readings and chains.
#include <functional>
#include <stdexcept>

#include "analex_test_commun.h"

namespace {

// Readings are laid by hand over a small phrase of numbered tokens, and the analyser's answers are
// compared with them pointer by pointer. Most tests first move the analyser from state 9, left by
// the fixture, to state 7, in which these queries answer. Filters are then varied one at a time:
// reading state (0 active, 1 and 2 not), origin 3 as doubt, flags and span. The two predicates
// below accept everything or nothing, so a null result can be traced to the filters.
auto tout = [](Mot*) { return true; };
auto rien = [](Mot*) { return false; };

// Positions are token bounds, so r covers tokens 1 and 2 and stops at 3. A reading counts as
// inside by where it starts: from a later start it may run past the end, but from r's own start it
// must stop earlier.
TEST(AnalexRequetesVariantes, LecturesIncluses) {
  TreillisManuel t(5);
  t.analex.MetsEtat(7);
  Mot* r = t.Ajoute(1, 3);
  Mot* memeEtendue = t.Ajoute(1, 3);
  Mot* debutCommun = t.Ajoute(1, 2);
  Mot* deborde = t.Ajoute(2, 4);      // starts inside and runs past the end
  Mot* eliminee = t.Ajoute(2, 3, 1);  // inside, eliminated
  Mot* longue = t.Ajoute(1, 4);       // same start, beyond the end
  // r and memeEtendue share the span 1-3 and are both left out; longue shares the start but ends
  // at 4, so it is left out too.
  EXPECT_EQ(t.analex.DonneMotsInclus(r, nullptr, false), (ListeMots{debutCommun, deborde}));
  // The last argument lets the eliminated reading in. The list goes by start position, and at
  // position 2 the reading added later comes first.
  EXPECT_EQ(t.analex.DonneMotsInclus(r, nullptr, true), (ListeMots{debutCommun, eliminee, deborde}));
  EXPECT_EQ(t.analex.DonneMotsInclus(
                r, [&](Mot* m) { return m != deborde; }, false),
            ListeMots{debutCommun});
  (void)memeEtendue;
  (void)longue;
  EXPECT_TRUE(t.analex.DonneMotsInclus(nullptr, nullptr, true).empty());
  t.analex.MetsEtat(4);
  // In state 4 the same call gives an empty list, although the readings are still in the lattice.
  EXPECT_TRUE(t.analex.DonneMotsInclus(r, nullptr, true).empty());
}

TEST(AnalexRequetesVariantes, AutreLectureDUneLectureNulle) {
  TreillisManuel t(2);
  t.analex.MetsEtat(7);
  Mot* a = t.Ajoute(0, 1, 0, 0, 128, 45);
  Mot* b = t.Ajoute(0, 1, 0, 0, 128, 51);
  EXPECT_EQ(t.analex.TrouveAutreLecture(nullptr, tout, true, false), nullptr);
  // b is the reference, so it is not its own answer even though the predicate would accept it.
  EXPECT_EQ(t.analex.TrouveAutreLecture(b, tout, false, false), a);
  auto memeCode = [](Mot* m, std::uint8_t c) { return m->DonneCategorie() == c; };
  EXPECT_EQ(t.analex.TrouveAutreLectureSelonCode(b, 45, memeCode, false), a);
  a->MetsEtat(1);  // active readings only
  EXPECT_EQ(t.analex.TrouveAutreLectureSelonCode(b, 45, memeCode, false), nullptr);
  // With the third argument true the eliminated reading is a candidate again.
  EXPECT_EQ(t.analex.TrouveAutreLecture(b, tout, true, false), a);
}

TEST(AnalexRequetesVariantes, SelonFonctionAccepteLesEliminees) {
  TreillisManuel t(3);
  t.analex.MetsEtat(7);
  Mot* deux = t.Ajoute(1, 2, 2);
  Mot* un = t.Ajoute(1, 2, 1);
  // Both readings at position 1 are inactive, so the ordinary search finds nothing there.
  EXPECT_EQ(t.analex.TrouveMotAPosition(1, tout, false, false), nullptr);
  EXPECT_EQ(t.analex.TrouveMotAPositionSelonFonction(1, tout, false, false), un);
  EXPECT_EQ(t.analex.TrouveMotFinissantAPositionSelonFonction(2, tout, false, false), un);
  // State 2 stays out of reach even when the predicate asks for that very reading: these searches
  // accept state 1 only as an extra.
  EXPECT_EQ(t.analex.TrouveMotAPositionSelonFonction(
                1, [&](Mot* m) { return m == deux; }, false, false),
            nullptr);
  EXPECT_EQ(t.analex.TrouveMotAPositionSelonFonction(1, nullptr, false, false), nullptr);
  EXPECT_EQ(t.analex.TrouveMotEntrePositions(0, 3, tout), un);
  EXPECT_EQ(t.analex.TrouveMotEntrePositions(0, 4, tout), nullptr);  // end beyond the segment
  // An eliminated quotation mark is stepped over by these searches.
  Mot* g = t.Ajoute(0, 1, 1, 0, 128, 176);
  // The search starts at 0, passes over g and answers with the reading at 1.
  EXPECT_EQ(t.analex.TrouveMotAPositionSelonFonction(0, tout, false, true), un);
  EXPECT_EQ(t.analex.TrouveMotAPosition(0, tout, false, true), nullptr);
  (void)g;
  t.analex.MetsEtat(4);
  EXPECT_EQ(t.analex.TrouveMotAPositionSelonFonction(1, tout, false, false), nullptr);
}

// The out-parameter has three outcomes: the reading found, the first one to pass the filters when
// the predicate refuses them all, or no write at all.
TEST(AnalexRequetesVariantes, FinissantAPositionAvecRetour) {
  TreillisManuel t(3);
  t.analex.MetsEtat(7);
  Mot* doute = t.Ajoute(1, 2, 0, 3);
  Mot* nom = t.Ajoute(1, 2, 0, 0, 128, 45);  // first of the end list of 2
  Mot* sortie = doute;
  EXPECT_EQ(t.analex.TrouveMotFinissantAPositionAvecRetour(2, tout, &sortie, false, false), nom);
  EXPECT_EQ(sortie, nom);
  sortie = nullptr;
  EXPECT_EQ(t.analex.TrouveMotFinissantAPositionAvecRetour(2, rien, &sortie, false, false), nullptr);
  EXPECT_EQ(sortie, nom);  // the first filtered reading
  nom->MetsEtat(1);
  // The fourth argument refuses doubtful readings. With nom eliminated and doute of origin 3, no
  // reading passes the filters, so the out-parameter is cleared rather than kept.
  EXPECT_EQ(t.analex.TrouveMotFinissantAPositionAvecRetour(2, rien, &sortie, true, false), nullptr);
  EXPECT_EQ(sortie, nullptr);
  sortie = doute;
  EXPECT_EQ(t.analex.TrouveMotFinissantAPositionAvecRetour(0, tout, &sortie, false, false), nullptr);
  EXPECT_EQ(sortie, doute);  // not answered: left alone
}

TEST(AnalexRequetesVariantes, PlusieursSortiesEnUnParcours) {
  TreillisManuel t(3);
  t.analex.MetsEtat(7);
  Mot* adj = t.Ajoute(1, 2, 0, 0, 128, 51);
  Mot* nom = t.Ajoute(1, 2, 0, 0, 128, 45);
  Mot *o1 = nullptr, *o2 = nullptr, *o3 = nullptr;
  // Slots and predicates are paired by index. A null slot is unused, which is why two predicates
  // are enough for five slots.
  t.analex.TrouveMotsFinissantAPosition(2, {&o1, &o2, nullptr, nullptr, nullptr}, {tout, tout}, false, false);
  EXPECT_EQ(o1, nom);  // one reading fills both
  EXPECT_EQ(o2, nom);
  o1 = adj, o2 = nullptr;
  auto estAdj = [](Mot* m) { return m->DonneCategorie() == 51; };
  // Slots are filled independently: nom, met first, goes to o3 but fails estAdj, so o2 waits for
  // adj.
  t.analex.TrouveMotsFinissantAPosition(2, {&o1, &o2, &o3, nullptr, nullptr}, {tout, estAdj, tout}, false, false);
  EXPECT_EQ(o1, adj);  // set on entry: never written
  EXPECT_EQ(o2, adj);
  EXPECT_EQ(o3, nom);
}

TEST(AnalexRequetesVariantes, ParcoursDeListe) {
  TreillisManuel t(2);
  t.analex.MetsEtat(7);
  Mot* propre = t.Ajoute(0, 1, 0, 3);
  propre->MetsTraitLexical69(true);
  Mot* x = t.Ajoute(0, 1, 1);
  const ListeMots& liste = t.analex.LecturesParDebut(0);
  EXPECT_EQ(t.analex.TrouveDansListe(tout, liste, true, false), propre);  // trait 69 passes the doubt
  // The fourth argument withdraws the exception made for trait 69, and x is eliminated, so nothing
  // is left.
  EXPECT_EQ(t.analex.TrouveDansListe(tout, liste, true, true), nullptr);
  auto avant = [](Mot* ref, Mot* m) { return ref != m; };
  // The predicate receives the reference first, then the candidate. It refuses propre as the
  // reference itself, and x is eliminated.
  EXPECT_EQ(t.analex.TrouveDansListeSelonMot(liste, avant, propre, false, false), nullptr);
  EXPECT_EQ(t.analex.TrouveDansListeSelonMot(liste, avant, propre, false, true), x);
  EXPECT_EQ(t.analex.TrouveDansListeSelonFonction(nullptr, liste, false), nullptr);
}

// Variants share r's end, 3. The fifth argument says how many positions to the left of r's start
// the search may begin: 0 keeps to start 2, 1 also reaches large at start 1.
TEST(AnalexRequetesVariantes, VariantesMemeFin) {
  TreillisManuel t(4);
  t.analex.MetsEtat(7);
  Mot* r = t.Ajoute(2, 3, 0, 0, 128, 45);
  Mot* court = t.Ajoute(2, 3, 0, 0, 128, 51);
  Mot* large = t.Ajoute(1, 3, 0, 0, 128, 51);
  EXPECT_EQ(t.analex.TrouveVarianteDuMot(r, tout, false, false, 0, false), court);
  EXPECT_EQ(t.analex.TrouveVarianteDuMot(r, tout, false, false, 1, false), large);  // leftmost start first
  // Same-word option outside the phonetic search: another word is taken
  // unless it has flag 8.
  EXPECT_EQ(t.analex.TrouveVarianteDuMot(r, tout, false, true, 0, false), court);
  court->MetsDrapeau(8, true);
  EXPECT_EQ(t.analex.TrouveVarianteDuMot(r, tout, false, true, 0, false), nullptr);
  // Flag 8 does not bar this reading as it barred court; unlike court, it has r's category.
  Mot* meme = t.Ajoute(2, 3, 1, 0, 128, 45);
  meme->MetsDrapeau(8, true);
  EXPECT_EQ(t.analex.TrouveVarianteDuMot(r, tout, false, true, 0, false), nullptr);  // inactive
  EXPECT_EQ(t.analex.TrouveVarianteDuMot(r, tout, false, true, 0, true), meme);
}

TEST(AnalexRequetesVariantes, LecturesEnglobantes) {
  TreillisManuel t(14);
  t.analex.MetsEtat(7);
  Mot* r = t.Ajoute(11, 12);
  Mot* loin = t.Ajoute(0, 12);
  // The search goes back at most 10 positions from r's start: loin, at 0, is 11 away, while dix,
  // at 1, is exactly 10 away.
  EXPECT_EQ(t.analex.TrouveMotEnglobantDepuisGauche(r, tout, false, false), nullptr);  // 11 positions before
  Mot* dix = t.Ajoute(1, 12);
  EXPECT_EQ(t.analex.TrouveMotEnglobantDepuisGauche(r, tout, false, false), dix);
  Mot* court = t.Ajoute(11, 13);
  Mot* long_ = t.Ajoute(10, 14);
  EXPECT_EQ(t.analex.TrouveMotEnglobantDepuisDroite(r, tout, false), long_);  // reaches furthest right
  long_->MetsEtat(1);
  // Eliminated readings do not count, so the furthest end falls from 14 to 13.
  EXPECT_EQ(t.analex.TrouveMotEnglobantDepuisDroite(r, tout, false), court);
  (void)loin;
}

TEST(AnalexRequetesVariantes, SuitesEtLecturesEquivalentes) {
  TreillisManuel t(5);
  t.analex.MetsEtat(7);
  Mot* r = t.Ajoute(0, 1);
  Mot* impasse = t.Ajoute(1, 2, 0, 0, 128, 51);
  Mot* a = t.Ajoute(1, 3, 0, 0, 128, 45);
  Mot* b = t.Ajoute(3, 4, 0, 0, 128, 45);
  Mot* trop = t.Ajoute(1, 5, 0, 0, 128, 45);
  auto nom = [](Mot* m) { return m->DonneCategorie() == 45; };
  // Ending exactly at the limit would do, but trop ends at 5, past 4.
  EXPECT_EQ(t.analex.DonneMotsAPositionFinissantAvant(r, 1, 4, tout), (ListeMots{a, impasse}));
  // A chain is followed from position 1 to 4, each reading starting where the previous one ends: a
  // covers 1-3, b covers 3-4, and the last link is returned.
  EXPECT_EQ(t.analex.TrouveSuiteJusquA(r, 1, 4, nom), b);
  EXPECT_EQ(t.analex.TrouveSuiteJusquA(r, 1, 3, nom), a);
  // impasse is accepted but stops at 2, where no reading starts, so the chain never reaches 4.
  EXPECT_EQ(t.analex.TrouveSuiteJusquA(r, 1, 4, [](Mot* m) { return m->DonneCategorie() == 51; }), nullptr);
  EXPECT_EQ(t.analex.TrouveSuiteJusquA(nullptr, 1, 4, nom), nullptr);
  (void)trop;
  // Without a reference reading, trait 53 is what qualifies a candidate, and none has it yet. The
  // last argument chooses the list: true for readings starting at the position, false for those
  // ending there.
  EXPECT_EQ(t.analex.TrouveLectureEquivalente(1, nullptr, true), nullptr);
  impasse->MetsTraitLexical53(true);
  EXPECT_EQ(t.analex.TrouveLectureEquivalente(1, nullptr, true), impasse);
  EXPECT_EQ(t.analex.TrouveLectureEquivalente(2, nullptr, false), impasse);
  EXPECT_EQ(t.analex.TrouveLectureEquivalente(4, r, false), b);  // same word number
}

TEST(AnalexRequetesVariantes, ParcoursDeCategorieSansPuits) {
  TreillisManuel t(2);
  t.Ajoute(0, 1, 0, 0, 128, 45);
  // The sink is an empty function, and calling it throws. A reading of category 45 starts at 0, so
  // the walk gets as far as the call; with 51 it meets none and never calls.
  EXPECT_THROW(t.analex.ParcourtCategA(45, 0, 0, false, nullptr, false, nullptr), std::bad_function_call);
  EXPECT_NO_THROW(t.analex.ParcourtCategA(51, 0, 0, false, nullptr, false, nullptr));
}

}  // namespace
