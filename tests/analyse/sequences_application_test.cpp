// The application of word-sequence rows to a lattice laid by hand: spans,
// percentages, origins, detection flags, option bits and the matching of the
// following words.
#include <gtest/gtest.h>

#include "analex/analex.h"
#include "analex/regles_sequences.h"
#include "analyse/sequences_table.h"
#include "mots/fabrique_mots_test.h"
#include "mots/mots_fixes.h"
#include "mots/occurrence_detection.h"
#include "constantes/table_mots_fixes.h"

namespace {

// These are indexes into TableMotsFixes, the form rule rows use for triggers and proposals.
// Readings in a lattice carry word numbers instead, so a trigger laid by hand has to go through
// DonneNoMotPourMotFixe(kA) to match its rows.
constexpr std::uint16_t kA = 593;       // «a», the trigger of the rows below
constexpr std::uint16_t kAPrep = 642;   // «à»
constexpr std::uint16_t kAvoir = 1569;  // «avoir»
constexpr std::uint16_t kDe = 645;      // «de»
constexpr std::uint16_t kMe = 450;      // «me»

// Fixed-word readings built from the fixed-word table (verbs as verbs).
Mot* LectureMotFixe(RelaisAnalex& a, int n) {
  const EntreeMotFixe& e = TableMotsFixes[n];
  const std::string texte = kdt::ChaineN(e.texte).PreteUTF8();
  Mot* m = e.categorie == 151
               ? static_cast<Mot*>(essai::Lecture<Mot_Verbe>(&a, texte.c_str(), e.categorie, {}, 0, 1, 0, e.noMot))
               : essai::Lecture<Mot>(&a, texte.c_str(), e.categorie, {}, 0, 1, 0, e.noMot);
  // None of the percentages expected below is 100, so a proposal that kept this value instead of
  // taking its row's weight would fail the checks.
  m->MetsPourcentage(100);
  return m;
}

// Shared by the whole process because rule actions are plain functions; SetUp puts it back to 0 so
// that counts do not carry over from one test to the next.
int appelsAction = 0;
bool CompteAction(Mot*) { return ++appelsAction, true; }

// What EcritValeurs will write. A row holds a plain function pointer, which cannot capture a
// test's local values, so a test sets these two before it applies the rules.
std::uint8_t ecritCertitude = 0, ecritConfiance = 0;
bool EcritValeurs(Mot*, std::uint8_t* c, std::uint8_t* k) {
  *c = ecritCertitude;
  *k = ecritConfiance;
  return true;
}
// Refuses without touching the certainty or the confidence, so only the return value can stop the
// row.
bool Refuse(Mot*, std::uint8_t*, std::uint8_t*) { return false; }
// Tells two candidate readings of the same category apart by their text.
bool EstMarque(Mot* m, std::uint8_t*, std::uint8_t*) { return m->DonneChaine() == kdt::ChaineN("bon"); }

// Each test installs a few rows, lays a trigger «a» on a four-token lattice, calls
// AppliqueReglesSequences and then reads the proposals back from the lattice. The rule table and
// the fixed-word cache are global: SetUp and TearDown keep one test's rows and readings from
// reaching the next.
class ApplicationSequences : public ::testing::Test {
 protected:
  ApplicationSequences() : phrase({"a", "b", "c", "d"}) {}
  void SetUp() override {
    // The builder makes readings straight from the fixed-word table, so the proposals need no
    // lexicon.
    CacheMotsFixes::Cree(contexte, [](RelaisAnalex& a, int n) { return LectureMotFixe(a, n); });
    appelsAction = 0;
  }
  void TearDown() override {
    LibereCacheMotsFixes();
    // Installe has replaced the shared table with a test's own rows; the built table is put back
    // for whatever runs next.
    ConstruitReglesSequencesMots();
  }
  // Replaces the whole table rather than adding to it. A test that calls it twice works with the
  // second set only.
  void Installe(std::initializer_list<RegleSequenceMots> regles) {
    std::vector<RegleSequenceMots> v(regles);
    MetsReglesSequencesMots(v.data(), v.size());
  }
  // The span is in token positions, end excluded. The default covers «a» alone; a wider span
  // leaves later proposal groups tokens of their own.
  Mot* Declencheur(int debut = 0, int fin = 1) {
    return phrase.Ajoute("a", 45, debut, fin, {}, DonneNoMotPourMotFixe(kA));
  }
  // The proposals (rule readings) starting at p.
  std::vector<Mot*> Propositions(int p) const {
    // A reading laid by hand has a negative rule number, so a number of 0 or more marks a proposal
    // and gives the index of its row. The lattice's order is kept, with the latest filed first.
    std::vector<Mot*> r;
    for (Mot* m : phrase.analex.LecturesParDebut(p))
      if (m->DonneRegleSequence() >= 0) r.push_back(m);
    return r;
  }
  // Reads the first detection of slot 0 only. No detection gives 0, which also fails the flag
  // checks, since they expect 0x400 to be set.
  static std::uint32_t Drapeaux(const Mot* m) {
    const auto& d = m->Detections(0);
    return d.empty() || !d.front() ? 0 : d.front()->etat;
  }
  ContextePerso contexte;
  essai::Phrase phrase;
};

TEST_F(ApplicationSequences, PourcentagesOriginesEtDrapeaux) {
  RegleSequenceMots certaine{.noMotDeclencheur = kA,
                             .propositions = {{kAPrep}, {kDe}},
                             .certitude = 1,
                             .confiance = 85,
                             .typeDetection = "Conf_Lettre_A_MotPrepA"};
  // Same trigger and same proposals; only the certainty and the confidence differ, so any
  // difference between the two rows' proposals comes from these.
  RegleSequenceMots douteuse = certaine;
  douteuse.certitude = 0;
  douteuse.confiance = 0;
  Installe({certaine, douteuse});
  // Two tokens for two groups: «à» gets 0 to 1 and «de» gets 1 to 2.
  Mot* a = Declencheur(0, 2);
  phrase.analex.AppliqueReglesSequences(nullptr, a);
  // Every row of the block proposes; the group-2 proposals are not scaled.
  const auto p0 = Propositions(0), p1 = Propositions(1);
  ASSERT_EQ(p0.size(), 2u);
  ASSERT_EQ(p1.size(), 2u);
  for (Mot* m : p0) {
    EXPECT_EQ(m->DonneFin(), 1);
    // The mask keeps two bits: a group-1 proposal has 0x400 without 0x80, while a group-2 proposal
    // has both.
    EXPECT_EQ(Drapeaux(m) & 0x480u, 0x400u);
    ASSERT_FALSE(m->Detections(0).empty());
    EXPECT_STREQ(m->Detections(0).front()->nomDetection, "Conf_Lettre_A_MotPrepA");
  }
  // The latest proposal is filed first.
  EXPECT_EQ(p0[1]->DonneRegleSequence(), 0);
  // The confidence is brought to a scale of 128 and truncated: 85 * 128 / 100 = 108.8, giving 108.
  EXPECT_EQ(p0[1]->DonnePourcentage(), 108);
  EXPECT_EQ(p0[1]->DonneOrigine(), 2);
  EXPECT_EQ(p0[0]->DonneRegleSequence(), 1);
  // A confidence of 0 does not drop the proposal: it is filed with weight 0, and certainty 0 gives
  // it origin 3 instead of 2.
  EXPECT_EQ(p0[0]->DonnePourcentage(), 0);
  EXPECT_EQ(p0[0]->DonneOrigine(), 3);
  for (Mot* m : p1) {
    // Holds for both rows, even the one whose confidence is 0.
    EXPECT_EQ(m->DonnePourcentage(), 128);
    EXPECT_EQ(Drapeaux(m) & 0x480u, 0x480u);
    EXPECT_EQ(m->DonneFin(), 2);
  }
}

TEST_F(ApplicationSequences, LesTestsFixentLesValeurs) {
  ecritCertitude = 0;
  ecritConfiance = 50;
  // The first row says 1/100 but its test writes 0/50, and the written values win: 50 * 128 / 100
  // = 64, with the origin of an uncertain row. The second row's test refuses, so its certainty of
  // 1 yields nothing.
  Installe({{.noMotDeclencheur = kA,
             .testMot = &EcritValeurs,
             .propositions = {{kAPrep}},
             .certitude = 1,
             .confiance = 100,
             .typeDetection = "Conf_Lettre_A_MotPrepA"},
            {.noMotDeclencheur = kA,
             .testMot = &Refuse,
             .propositions = {{kDe}},
             .certitude = 1,
             .confiance = 100,
             .typeDetection = "Conf_Lettre_A_MotPrepA"}});
  phrase.analex.AppliqueReglesSequences(nullptr, Declencheur());
  const auto p = Propositions(0);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]->DonnePourcentage(), 64);
  EXPECT_EQ(p[0]->DonneOrigine(), 3);
}

TEST_F(ApplicationSequences, AuxiliaireOuDoubleLecture) {
  auto regle = [](std::uint8_t options) {
    return RegleSequenceMots{.noMotDeclencheur = kA,
                             .propositions = {{kAPrep}, {kAvoir}},
                             .certitude = 1,
                             .options = options,
                             .confiance = 100,
                             .typeDetection = "Conf_Lettre_A_MotPrepA"};
  };
  // Option 4 keeps only the category 206 reading of «avoir»; option 8, below, files both the 206
  // and the 151 readings.
  Installe({regle(4)});
  phrase.analex.AppliqueReglesSequences(nullptr, Declencheur(0, 2));
  auto p = Propositions(1);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]->DonneCategorie(), 206);

  // A fresh lattice, because the proposals of the first run are still in the other one.
  essai::Phrase autre({"a", "b"});
  Installe({regle(8)});
  Mot* a = autre.Ajoute("a", 45, 0, 2, {}, DonneNoMotPourMotFixe(kA));
  autre.analex.AppliqueReglesSequences(nullptr, a);
  std::vector<int> categories;
  for (Mot* m : autre.analex.LecturesParDebut(1))
    if (m->DonneRegleSequence() >= 0) categories.push_back(m->DonneCategorie());
  EXPECT_EQ(categories, (std::vector<int>{206, 151}));
}

TEST_F(ApplicationSequences, UnePorteeVideEstProposeeQuandMeme) {
  // Three groups over a trigger of two tokens with flag M4: group 2 is empty.
  Installe({{.noMotDeclencheur = kA,
             .propositions = {{kAPrep}, {kDe}, {kDe}},
             .actions = {nullptr, &CompteAction, nullptr},
             .certitude = 1,
             .confiance = 100,
             .typeDetection = "Conf_Lettre_A_MotPrepA"}});
  // With flag M4 the span 0 to 3 is shared out as 0 to 2 for group 1 and 2 to 3 for group 3, which
  // leaves nothing for group 2.
  Mot* a = Declencheur(0, 3);
  a->MetsDrapeauMorpho4(true);
  phrase.analex.AppliqueReglesSequences(nullptr, a);
  // The only trace of group 2: its action runs once although no reading of it is found at position
  // 1 or 2.
  EXPECT_EQ(appelsAction, 1);
  ASSERT_EQ(Propositions(0).size(), 1u);
  EXPECT_EQ(Propositions(0)[0]->DonneFin(), 2);
  EXPECT_TRUE(Propositions(1).empty());
  ASSERT_EQ(Propositions(2).size(), 1u);
  EXPECT_EQ(Propositions(2)[0]->DonneFin(), 3);
}

TEST_F(ApplicationSequences, UnJetonPourUnPronomEtUnVerbe) {
  // «me» | «avoir» over one token: the verb takes the token, spelled with
  // «m’», weighed by the confidence as a first proposal; «me» is not
  // proposed alone.
  Installe({{.noMotDeclencheur = kA,
             .propositions = {{kMe}, {kAvoir}},
             .certitude = 1,
             .options = 4,
             .confiance = 85,
             .typeDetection = "Conf_Ma_M_A"}});
  phrase.analex.AppliqueReglesSequences(nullptr, Declencheur());
  const auto p = Propositions(0);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]->DonneFin(), 1);
  EXPECT_EQ(p[0]->DonneCategorie(), 206);
  EXPECT_TRUE(p[0]->DonneChaine().CommencePar(kdt::ChaineN(u"m\u2019"))) << p[0]->DonneChaine().PreteUTF8();
  // 85 * 128 / 100, truncated. Had «avoir» been weighed as a second-group proposal, it would show
  // 128.
  EXPECT_EQ(p[0]->DonnePourcentage(), 108);
  EXPECT_TRUE(Propositions(1).empty());

  // A first word that does not elide («à») keeps its own proposal.
  essai::Phrase autre({"a", "b"});
  // The same single token, but «à» cannot join «avoir» as «me» does: «à» is filed alone and
  // «avoir» gets no proposal.
  Installe({{.noMotDeclencheur = kA,
             .propositions = {{kAPrep}, {kAvoir}},
             .certitude = 1,
             .confiance = 100,
             .typeDetection = "Conf_Lettre_A_MotPrepA"}});
  Mot* a = autre.Ajoute("a", 45, 0, 1, {}, DonneNoMotPourMotFixe(kA));
  autre.analex.AppliqueReglesSequences(nullptr, a);
  std::vector<int> categories;
  for (Mot* m : autre.analex.LecturesParDebut(0))
    if (m->DonneRegleSequence() >= 0) categories.push_back(m->DonneCategorie());
  EXPECT_EQ(categories, (std::vector<int>{TableMotsFixes[kAPrep].categorie}));
}

TEST_F(ApplicationSequences, MotsSuivants) {
  // Second word: the first candidate that passes its test, and only it.
  Installe({{.noMotDeclencheur = kA,
             .categoriesMotsSuivants = {45, 51},
             .testsMotsSuivants = {{&EstMarque, nullptr}},
             .propositions = {{kAPrep}, {kDe}},
             .certitude = 1,
             .confiance = 100,
             .typeDetection = "Conf_Lettre_A_MotPrepA"}});
  // The trigger covers one token; the words that follow must continue from where it ends, each one
  // starting where the previous one stops.
  Mot* a = Declencheur();
  // «bon» ends at 3, where «adj» starts, so the chain is 0-1, 1-3, 3-4. «mauvais» has the right
  // category but fails EstMarque.
  phrase.Ajoute("bon", 45, 1, 3);
  phrase.Ajoute("mauvais", 45, 1, 2);  // filed last, so tried first
  phrase.Ajoute("adj", 51, 3, 4);
  phrase.analex.AppliqueReglesSequences(nullptr, a);
  ASSERT_EQ(Propositions(0).size(), 1u);
  EXPECT_EQ(Propositions(0)[0]->DonneFin(), 3);  // group 1 up to the start of the last word
  ASSERT_EQ(Propositions(3).size(), 1u);
  EXPECT_EQ(Propositions(3)[0]->DonneFin(), 4);

  // A second word without its third word: the row fails.
  essai::Phrase autre({"a", "b", "c"});
  Mot* b = autre.Ajoute("a", 45, 0, 1, {}, DonneNoMotPourMotFixe(kA));
  autre.Ajoute("bon", 45, 1, 2);
  autre.analex.AppliqueReglesSequences(nullptr, b);
  // Looks at every start position: a row that fails halfway must leave no proposal behind, not
  // even for the words that did match.
  for (int p = 0; p < 3; ++p)
    for (Mot* m : autre.analex.LecturesParDebut(p)) EXPECT_LT(m->DonneRegleSequence(), 0);
}

}  // namespace
