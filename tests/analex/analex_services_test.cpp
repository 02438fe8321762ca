// Derived readings, and the predicates and ordering tests lent to other passes.
#include "analex/predicats_treillis.h"
#include "analex_test_commun.h"
#include "kdt/exceptions.h"
#include "mots/fabrique_mots_test.h"

namespace {

// Loose readings built by this helper are offered to the lattice as derived readings or handed
// straight to predicates. AjouteLectureDerivee takes the pointer over: on success the reading
// joins the lattice, on refusal it is deleted, so a refused one must not be used again. Readings
// that never enter a lattice are held by unique_ptr or on the stack instead. The marking test
// works on a phrase whose readings carry lexeme numbers.
Mot* Lecture(int debut, int fin, std::uint16_t categorie, int origine = 0, const char* forme = "forme") {
  auto* m = new Mot;
  m->Initialise(debut, fin, kdt::ChaineN(forme), kdt::ChaineN(forme), 0, nullptr);
  m->MetsCategorie(categorie);
  m->MetsOrigine(origine);
  return m;
}

TEST(AnalexServices, LectureDeriveeDUnParticipe) {
  TreillisManuel t(3);
  Mot* participe = t.Ajoute(1, 2, 0, 0, 90, 205);
  // Built on span 0-1, unlike its source on 1-2, so that the copied span shows.
  Mot* derivee = Lecture(0, 1, 205);
  ASSERT_TRUE(t.analex.AjouteLectureDerivee(participe, derivee, 51, 0));
  // Category 51 was asked for, but from a source of category 205 the derived reading gets 208.
  EXPECT_EQ(derivee->DonneCategorie(), 208);
  EXPECT_EQ(derivee->DonneDebut(), 1);  // the source's span and percentage
  EXPECT_EQ(derivee->DonneFin(), 2);
  EXPECT_EQ(derivee->DonnePourcentage(), 90);
  EXPECT_EQ(derivee->DonneLectureSource(), participe);
  // The derived reading goes to the head of the start list, before its source.
  EXPECT_EQ(t.analex.LecturesParDebut(1).front(), derivee);
  EXPECT_FALSE(t.analex.AjouteLectureDerivee(participe, nullptr, 51, 0));
}

TEST(AnalexServices, LectureDeriveeEnDouble) {
  TreillisManuel t(3);
  Mot* source = t.Ajoute(0, 2, 0, 0, 128, 45);
  // Equality is judged with the category asked for, 51, not the 45 the derived reading is built
  // with: that makes this one its equal.
  Mot* egale = t.Ajoute(0, 2, 0, 3, 128, 51);
  // Refused (and deleted) while an equal reading is there...
  EXPECT_FALSE(t.analex.AjouteLectureDerivee(source, Lecture(0, 2, 45), 51, 0));
  EXPECT_EQ(t.analex.LecturesParDebut(0).size(), 2u);
  EXPECT_EQ(egale->DonneEtat(), 0);
  // ...unless source origin 0, derived origin 8 and the equal one another
  // origin on the same end: the derived one replaces it.
  Mot* derivee = Lecture(0, 2, 45, 8);
  ASSERT_TRUE(t.analex.AjouteLectureDerivee(source, derivee, 51, 0));
  // Replacing means eliminating: the old reading goes to state 1 and can still be read here.
  EXPECT_EQ(egale->DonneEtat(), 1);
  EXPECT_EQ(egale->DonneOrigine(), 8);  // origin 3 becomes 8
  EXPECT_EQ(t.analex.LecturesParDebut(0).front(), derivee);
}

TEST(AnalexServices, MarquesSelonLeNumeroDeLexie) {
  essai::Phrase p({"le", "chat", "dort"});
  Mot* chat = p.Ajoute("chat", 45, 1, 2, {}, 10);
  Mot* chatAdj = p.Ajoute("chat", 51, 1, 2, {}, 11);
  // Marking goes by start position and number, whatever the end, so this longer reading is marked
  // along with chat.
  Mot* long2 = p.Ajoute("chat dort", 45, 1, 3, {}, 10);
  Mot* ailleurs = p.Ajoute("dort", 45, 2, 3, {}, 10);
  p.analex.MarqueLecturesSelonCode(0x5, 1, 10);
  p.analex.MarqueLecturesSelonCode(0x8, 1, 10);
  // Marks add up over calls: 0x5 and 0x8 give 0xD.
  EXPECT_EQ(chat->DonneMarques(), 0xDu);
  EXPECT_EQ(long2->DonneMarques(), 0xDu);
  EXPECT_EQ(chatAdj->DonneMarques(), 0u);
  EXPECT_EQ(ailleurs->DonneMarques(), 0u);
  p.analex.MarqueLecturesSelonCode(0x1, 0, 10);  // nothing of that number there
  // A number without a match is ignored, but a position outside the three-token phrase throws.
  EXPECT_THROW(p.analex.MarqueLecturesSelonCode(0x1, 40, 10), kdt::exceptions::IndexHorsBorne);
}

TEST(AnalexServices, OrdreParPourcentageEtParEcart) {
  Mot a, b;
  // The order is kept when the first percentage is the higher one; equal values are not covered
  // here.
  const std::tuple<int, int, bool> pourcentages[] = {{70, 60, true}, {70, 90, false}, {95, 90, true}, {90, 95, false}};
  for (auto [x, y, garde] : pourcentages) {
    a.MetsPourcentage(static_cast<std::uint8_t>(x));
    b.MetsPourcentage(static_cast<std::uint8_t>(y));
    EXPECT_EQ(GardeOrdreParPourcentage(&a, &b), garde) << x << " " << y;
  }
  EXPECT_FALSE(GardeOrdreParPourcentage(&a, nullptr));
  const kdt::ChaineN texte("x");
  a.MetsAttributOctet(4);
  b.MetsAttributOctet(5);
  // Here the lower value goes first, the reverse of percentages: 4 before 5 is kept, 4 before 2 is
  // not.
  EXPECT_TRUE(GardeOrdreParEcart(&a, &b, texte));
  b.MetsAttributOctet(2);
  EXPECT_FALSE(GardeOrdreParEcart(&a, &b, texte));
}

TEST(AnalexServices, PredicatsNomsPropresEtVerbes) {
  // Both have category 68; only the blank inside the form tells them apart.
  std::unique_ptr<Mot> nom(Lecture(0, 1, 68, 0, "Le Havre")), seul(Lecture(0, 1, 68, 0, "Paris")),
      verbe(Lecture(0, 1, 205));
  EXPECT_TRUE(EstNomPropreAvecBlanc(nom.get()));
  EXPECT_FALSE(EstNomPropreAvecBlanc(seul.get()));
  nom->MetsDrapeau(8, true);
  EXPECT_FALSE(EstNomPropreAvecBlanc(nom.get()));
  EXPECT_TRUE(EstVerbeExactSansDrapeau25(verbe.get()));
  verbe->MetsAttributOctet(1);
  EXPECT_FALSE(EstVerbeExactSansDrapeau25(verbe.get()));
  // Set back to 0 so that flag 25 alone explains the next refusal.
  verbe->MetsAttributOctet(0);
  verbe->MetsDrapeau(25, true);
  EXPECT_FALSE(EstVerbeExactSansDrapeau25(verbe.get()));
  // Its byte is 0 and flag 25 is unset, so the category alone rules it out.
  EXPECT_FALSE(EstVerbeExactSansDrapeau25(seul.get()));
}

}  // namespace
