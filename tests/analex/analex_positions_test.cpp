// Percentage adjustments of related readings, token accessors and positions
// of text offsets, and the colon and «à» passes.
#include "analex_test_commun.h"

#include "analex/detections_lexicales.h"
#include "analex/jetons_par_decalage.h"
#include "analex/relais_analyseur_simple.h"
#include "kdt/exceptions.h"
#include "mots/fabrique_mots_test.h"

namespace {
// Accepts each reading, so a reading left unscaled in the tests that use it was held back by
// something other than the predicate.
bool Tous(Mot*) { return true; }
}  // namespace

// Percentages are in 128ths: an untouched reading stands at 128, and scaling multiplies by the
// given percent and drops the fraction. One reading is set up for each reason to be scaled or
// passed over: the reference itself, a shorter one from the same start, one in state 1 and one
// with lexical trait 77.
TEST(AjustePourcentage, LectureDeReferenceEtAutres) {
  essai::Phrase p({"pomme", "de", "terre"});
  Mot* ref = p.Ajoute("pomme de terre", 45, 0, 3);
  Mot* court = p.Ajoute("pomme", 45, 0, 1);
  Mot* inactif = p.Ajoute("pomme", 51, 0, 1);
  inactif->MetsEtat(1);
  Mot* marque = p.Ajoute("pomme", 35, 0, 1);
  marque->MetsTraitLexical77(true);
  // An odd value makes the rounding visible: 77 * 50 / 100 is 38.5, kept as 38.
  court->MetsPourcentage(77);
  p.analex.AjustePourcentageLectures(ref, Tous, 50, false);
  EXPECT_EQ(ref->DonnePourcentage(), 64);  // the reference passes the test: scaled too
  EXPECT_EQ(court->DonnePourcentage(), 38);
  EXPECT_EQ(inactif->DonnePourcentage(), 128);
  EXPECT_EQ(marque->DonnePourcentage(), 128);
  // A factor of 100 leaves the value as it is, so the 38 from the first call must survive.
  p.analex.AjustePourcentageLectures(ref, Tous, 100, false);
  EXPECT_EQ(court->DonnePourcentage(), 38);

  // The three others never touch the reference.
  ref->MetsPourcentage(128);
  // Same span as the reference but word number 1001, so it is reached by the pass over readings of
  // equal extent, while the later comparison by word number picks «pomme» instead.
  Mot* meme = p.Ajoute("pomme de terre", 45, 0, 3, {}, 1001);
  p.analex.AjustePourcentageAutresLectures(ref, 80, nullptr, nullptr);
  p.analex.AjustePourcentageAutresLectures(ref, 80, nullptr, nullptr);
  EXPECT_EQ(ref->DonnePourcentage(), 128);
  EXPECT_EQ(meme->DonnePourcentage(), 81);   // 128 → 102 → 81
  EXPECT_EQ(court->DonnePourcentage(), 38);  // another end
  // The predicate receives the candidate first and the reference second. The reference would match
  // itself, yet it stays at 128; «pomme» shares its word number and goes from 38 to 19.
  p.analex.AjustePourcentageLecturesSelonMot(
      ref, [](Mot* c, Mot* r) { return c->DonneNoMot() == r->DonneNoMot(); }, 50);
  EXPECT_EQ(ref->DonnePourcentage(), 128);
  EXPECT_EQ(court->DonnePourcentage(), 19);
}

TEST(AjustePourcentage, LecturesInterieuresEtAction) {
  essai::Phrase p({"pomme", "de", "terre", "cuite"});
  Mot* ref = p.Ajoute("pomme de terre", 45, 0, 3);
  Mot* debut = p.Ajoute("pomme", 45, 0, 1);
  Mot* milieu = p.Ajoute("de", 14, 1, 2);
  Mot* fin = p.Ajoute("terre", 45, 2, 3);
  Mot* depasse = p.Ajoute("terre cuite", 45, 2, 4);
  Mot* memeEtendue = p.Ajoute("pomme de terre", 45, 0, 3, {}, 1001);
  std::vector<Mot*> vus;
  // Here the predicate exempts: a reading for which it returns true keeps its percentage, the
  // reverse of AjustePourcentageLectures, where true selects. The action is called for the scaled
  // readings only, hence two entries in `vus`, «pomme» and «terre».
  p.analex.AjustePourcentageLecturesInterieures(
      ref, 50, [](Mot* m) { return m->DonneCategorie() == 14; }, [&](Mot* m) { vus.push_back(m); });
  EXPECT_EQ(debut->DonnePourcentage(), 64);
  EXPECT_EQ(fin->DonnePourcentage(), 64);      // ends at the reference's end, starting after it
  EXPECT_EQ(milieu->DonnePourcentage(), 128);  // passes the predicate
  EXPECT_EQ(depasse->DonnePourcentage(), 128);
  EXPECT_EQ(memeEtendue->DonnePourcentage(), 128);
  EXPECT_EQ(ref->DonnePourcentage(), 128);
  EXPECT_EQ(vus.size(), 2u);
}

TEST(AjustePourcentage, ActionQuiRetireLaLecture) {
  // Declared before the phrase, so it is destroyed after the analyser that is given its address.
  RelaisAnalyseurSimple relais(nullptr);
  essai::Phrase p({"a", "b"});
  Mot* ref = p.Ajoute("a", 45, 1, 2);
  EXPECT_NO_THROW(p.analex.AjustePourcentageAutresLectures(ref, 50, nullptr, nullptr));  // nothing else there
  p.Ajoute("a", 51, 1, 2);
  p.Ajoute("a", 35, 1, 2);
  p.analex.MetsAnalyseur(&relais);
  // The action removes the very reading being visited, so the walk must not depend on it
  // afterwards. Two removable readings share the start: a walk that lost its place after the first
  // removal would leave two readings there instead of the reference alone.
  p.analex.AjustePourcentageAutresLectures(ref, 50, nullptr, [&](Mot* m) { p.analex.RetireLecture(m); });
  EXPECT_EQ(p.analex.LecturesParDebut(1).size(), 1u);
  Mot hors;
  // Start 9 lies beyond the two tokens of the segment, and the call must throw rather than index
  // past the end.
  hors.MetsPositions(9, 10);
  EXPECT_THROW(p.analex.AjustePourcentageLectures(&hors, Tous, 50, false), kdt::exceptions::IndexHorsBorne);
}

TEST(AccesseursJetons, BornesEtDrapeaux) {
  essai::Phrase p({"", "le", "chat"});
  EXPECT_EQ(p.analex.DonneCarDebutJetonBorne(1), u'l');
  // The bounded accessor answers 0 on either side of the segment, here at -1 and at 3, the token
  // count, whereas the flag accessors below throw for a bad index.
  EXPECT_EQ(p.analex.DonneCarDebutJetonBorne(-1), 0);
  EXPECT_EQ(p.analex.DonneCarDebutJetonBorne(3), 0);
  EXPECT_EQ(p.analex.DonneCarDebutJetonPrecedent(2), u'l');
  EXPECT_EQ(p.analex.DonneCarDebutJetonPrecedent(1), 0);  // only an empty token before
  p.analex.MetsDrapeauxJeton(2, (1u << 11));
  EXPECT_TRUE(p.analex.JetonADrapeau11(2));
  EXPECT_FALSE(p.analex.JetonADrapeau10(2));
  EXPECT_THROW(p.analex.JetonADrapeau10(40), kdt::exceptions::IndexHorsBorne);
  EXPECT_EQ(p.analex.DonneNbBlancsAvantJeton(0), 0);
  EXPECT_EQ(p.analex.DonneNbBlancsAvantJeton(2), 1);
  EXPECT_EQ(p.analex.DonneNbBlancsAvantJeton(3), 0);  // at the segment's end
}

TEST(AccesseursJetons, PositionDUnDecalage) {
  essai::Phrase p({"le", "chat", "dort"});  // offsets 0, 3, 8
  const kdt::ChaineN& texte = p.phrase->DonneTexteOrig();
  const char16_t* base = texte.Donnees();
  bool exact = false;
  EXPECT_EQ(p.analex.DonnePositionJetonPourTexte(base, base + 3, 0, 0, &exact), 1);
  EXPECT_TRUE(exact);
  // The result is the first token starting at or after the offset: 5 falls inside «chat» (3 to 6),
  // so the next start, 8, gives token 2. `exact` is true only when a token starts right at the
  // offset.
  EXPECT_EQ(p.analex.DonnePositionJetonPourTexte(base, base + 5, 0, 0, &exact), 2);  // inside «chat»
  EXPECT_FALSE(exact);
  EXPECT_EQ(p.analex.DonnePositionJetonPourTexte(base, base + 40, 0, 0, &exact), 3);  // past the last token
  EXPECT_EQ(p.analex.DonnePositionJetonPourTexte(base, base, 0, 0), -1);
  // Token 1 starts at 3, so offset 2 from there is 5 in the text and again gives token 2; counted
  // from the start of the text, offset 2 would give token 1.
  EXPECT_EQ(p.analex.DonnePositionJetonPourTexte(base, base + 2, 1, 1), 2);  // counted from token 1
}

// Extra tokens share their host's start: the halving search finds what a walk
// from the range's start finds, for every offset and every range.
TEST(AccesseursJetons, PremierJetonDebutantDesUnDecalage) {
  // «au» starts at 6 and so does the extra token 3. For offset 6 a range from 0 must give token 2,
  // the first of the equals, while a range from 3 gives token 3. Offset 7 gives token 4, «marché»,
  // at 10.
  const auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("Il va au  marché du coin."));
  const int n = phrase->NbJetons();
  ASSERT_TRUE(phrase->EstJetonExtra(3));  // «au» stands for two words
  const int longueur = static_cast<int>(phrase->DonneTexteOrig().Longueur());
  for (int debut = 0; debut <= n; ++debut)
    for (int fin = debut; fin <= n; ++fin)
      for (int d = 0; d <= longueur + 1; ++d) {
        // The plain walk serves as the reference result. It yields `fin` when no token of the
        // range starts late enough, which also covers empty ranges and offsets past the text.
        int attendu = debut;
        while (attendu < fin && phrase->DebutJetonDansTexteOrigAnalyse(attendu) < d) ++attendu;
        EXPECT_EQ(PremierJetonDebutantDes(*phrase, debut, fin, d), attendu) << debut << " " << fin << " " << d;
      }
}

namespace {
// A sentence of tokens, each colon token read as a colon, each word as a noun.
struct PhraseDeuxPoints : essai::Phrase {
  explicit PhraseDeuxPoints(std::initializer_list<const char*> mots) : essai::Phrase(mots) {
    int i = 0;
    for (const char* m : mots) {
      // The conversion to a string compares the characters; comparing the two pointers would
      // compare addresses.
      const bool deuxPoints = std::string(m) == ":";
      lectures.push_back(Ajoute(m, deuxPoints ? 185 : 45, i, i + 1));
      ++i;
    }
  }
  bool Signale(int i) const {
    return ADetectionLexicale(*lectures[static_cast<std::size_t>(i)], kPonctDeuxPointsDeTropMultiple);
  }
  // Entry i is the reading of token i, which lets the tests and Signale address a reading by its
  // token index.
  std::vector<Mot*> lectures;
};
}  // namespace

TEST(VerifieDeuxPoints, DeuxiemeDeuxPointsDeLaPhrase) {
  PhraseDeuxPoints p({"il", "dit", ":", "oui", ":", "non"});
  p.analex.VerifieDeuxPoints();
  EXPECT_FALSE(p.Signale(2));
  EXPECT_TRUE(p.Signale(4));

  // With a single colon nothing is marked, so the detection belongs to the later colon and not to
  // the first.
  PhraseDeuxPoints seul({"il", "dit", ":", "oui"});
  seul.analex.VerifieDeuxPoints();
  EXPECT_FALSE(seul.Signale(2));
}

TEST(VerifieDeuxPoints, HeuresEtDeuxPointsColles) {
  PhraseDeuxPoints heure({"il", "dit", ":", "a", "10", ":", "30"});
  // Turns the noun reading of a token into a number reading with no blank after it, since the
  // constructor reads each word as a noun.
  auto nombre = [&](int i) {
    Mot* m = heure.lectures[static_cast<std::size_t>(i)];
    m->MetsCategorie(69);
    m->MetsDrapeau9(true);
    m->MetsEspaceApres(0, 0);
  };
  nombre(4);
  nombre(6);
  heure.analex.VerifieDeuxPoints();
  EXPECT_FALSE(heure.Signale(5));  // a time of day

  // «:x:» typed without blanks around the colons counts once.
  PhraseDeuxPoints colles({"il", "dit", ":", "x", ":", "non", ":", "fin"});
  // The gap after the first colon is cleared on its reading, the one after «x» on the phrase's
  // token. Tokens 2 and 4 then count as one colon and token 6 becomes the second, the one marked.
  // With the blanks left in, token 4 would be the second, as in the test above.
  colles.lectures[2]->MetsEspaceApres(0, 0);
  colles.phrase->Jetons()[3].nbBlancsApres = 0;
  colles.analex.VerifieDeuxPoints();
  EXPECT_FALSE(colles.Signale(2));
  EXPECT_FALSE(colles.Signale(4));
  EXPECT_TRUE(colles.Signale(6));
}

TEST(AjouteLecturePrepositionA, LectureDeAProposee) {
  DicoAnalexTest dico(AvecFormesDeBase({{"il", 400, "", 113}, {"ya", 109233, "", 1}, {"à", 91365, "", 5}}));
  dico.contexte.InstalleRechercheDico(1, dico.recherche->Base());  // the main search itself
  // The text holds no «à»: the reading found over token 1 is proposed in place of «ya», which is
  // why it must carry flag 25 and a spelling detection. «il» gets no such proposal.
  AnalyseTest a(dico.contexte, "il ya");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* prep = a.Lecture(1, "à", 5);
  ASSERT_NE(prep, nullptr);
  EXPECT_EQ(prep->DonneFin(), 2);
  EXPECT_TRUE(prep->EstDrapeau25());
  EXPECT_TRUE(ADetectionLexicale(*prep, kOrthoGeneral));
  EXPECT_EQ(a.Lecture(0, "à", 5), nullptr);
}
