// Fixed words: the reading test, the cache (filled once, across threads) and
// the look-up of the dictionary records.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "fabrique_mots_test.h"
#include "mots/mots_fixes.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/contexte_perso.h"
#include "verbule/recherche_dico.h"

namespace {

// Builds a reading of fixed word n from its row, with no dictionary.
Mot* LectureDeLigne(RelaisAnalex& a, int n) {
  // The number is used as a direct index with no range check, so n must be a valid row of the
  // table.
  const EntreeMotFixe& ligne = TableMotsFixes[n];
  // The «x» is a filler, replaced on the next line by the text of the row. Category and word
  // number come from the row too, so the reading can pass EstMotFixe for n.
  auto f = essai::Forme("x", ligne.categorie, ligne.noMot);
  f->Forme = kdt::ChaineN(ligne.texte);
  // Returned as a bare pointer that nothing else holds here: the caller takes the reading over.
  auto* m = new Mot;
  m->Initialise(0, 1, f->Forme, f->Forme, 0, essai::NouvelleLexie(&a, f, ligne.categorie));
  return m;
}

// A French dictionary that answers the forms it was given.
class DicoEssai : public rdico::InterfaceRechercheDico {
 public:
  // Looks at the first requested form and ignores the others, the options and the interruption
  // delegate. Records with that exact form come back in the order they were stored; an empty
  // request gives an empty result.
  void DonneMotsAvecListe(const std::vector<kdt::ChaineN>& formes, const rdico::OptionsRechercheDico&,
                          rdico::ListeFormesDico& resultats, rdico::DelegueInterruptionRecherche*) const override {
    resultats.clear();
    for (const auto& f : formes_)
      if (!formes.empty() && f->Forme == formes[0]) resultats.push_back(f);
  }
  std::vector<InfoFormeLexie> formes_;
};

// The cache is reached through a global access point, so a test that left it in place would hand
// its readings to the next one.
struct CacheEssai : ::testing::Test {
  // GoogleTest runs TearDown before it destroys the fixture, so the cache goes while the context
  // it was created with still exists.
  void TearDown() override { LibereCacheMotsFixes(); }
  ContextePerso contexte;
};

}  // namespace

TEST(MotFixe, DictionnairePrincipalSeulement) {
  std::unique_ptr<Mot> avoir(
      essai::Lecture<Mot_Verbe>(nullptr, "avoir", 151, {}, 0, 1, 0, TableMotsFixes[MotFixeAvoir].noMot));
  EXPECT_TRUE(avoir->EstMotFixe(MotFixeAvoir));
  EXPECT_FALSE(avoir->EstMotFixe(MotFixeEtreV));
  EXPECT_FALSE(avoir->EstMotFixe(0));
  // This lexeme has the same form, category and word number as the fixed word but is of the class
  // LexieU_DP2, so it shows that the number alone does not make a fixed word.
  std::unique_ptr<LexieU_DP2> perso(new LexieU_DP2(kdt::ChaineN("avoir"), nullptr, kdt::ChaineN("avoir")));
  perso->InitialiseDepuisForme(nullptr, kdt::ChaineN("avoir"), 151,
                               essai::Forme("avoir", 151, TableMotsFixes[MotFixeAvoir].noMot));
  Mot personnel;
  // release() hands the lexeme to the reading, so the unique_ptr no longer deletes it.
  personnel.Initialise(0, 1, "avoir", "avoir", 0, perso.release());
  // Checks that the numbers are equal first; otherwise the refusal on the next line could come
  // from a different number.
  EXPECT_EQ(personnel.DonneNoMot(), TableMotsFixes[MotFixeAvoir].noMot);
  EXPECT_FALSE(personnel.EstMotFixe(MotFixeAvoir));
}

// «il» is also «ils», «elle», «elles», which the lexicon lists as words of
// their own; no other fixed word takes their numbers.
TEST(MotFixe, AutresFormesDuMotFixe) {
  const EntreeMotFixe& il = TableMotsFixes[MotFixeIl];
  // Stops the test if the row has changed, because the loop below relies on this count.
  ASSERT_EQ(il.nbAutresNos, 3);
  std::vector<std::int32_t> nos{il.noMot};
  // The extra numbers of a row are a slice of a shared array: premierAutreNo is where it starts
  // and nbAutresNos its length. With the row's own number, four are tried.
  for (int i = 0; i < il.nbAutresNos; ++i) nos.push_back(NoMotsAutresFormes[il.premierAutreNo + i]);
  for (std::int32_t no : nos) {
    // The text is «il» each time, so the word number alone makes the difference.
    std::unique_ptr<Mot> m(essai::Lecture<Mot>(nullptr, "il", 113, {}, 0, 1, 0, no));
    EXPECT_TRUE(m->EstMotFixe(MotFixeIl)) << no;
    EXPECT_FALSE(m->EstMotFixe(MotFixeLOn)) << no;
  }
  std::unique_ptr<Mot> avoir(
      essai::Lecture<Mot_Verbe>(nullptr, "avoir", 151, {}, 0, 1, 0, TableMotsFixes[MotFixeAvoir].noMot));
  EXPECT_FALSE(avoir->EstMotFixe(MotFixeIl));
}

TEST_F(CacheEssai, PremiereDemandeConstruitLaSecondeReprend) {
  CacheMotsFixes::Cree(contexte, LectureDeLigne);
  CacheMotsFixes* cache = CacheMotsFixes::Courant();
  const Mot* a = DonneMotFixe(MotFixeAvoir);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->EstMotFixe(MotFixeAvoir));
  // The same address has to come back, and the count of 1 below confirms that the second request
  // built nothing.
  EXPECT_EQ(DonneMotFixe(MotFixeAvoir), a);
  EXPECT_EQ(cache->NbAnalyses(), 1);
  // Numbers just outside the table, 0 and one past the last, give null.
  EXPECT_EQ(DonneMotFixe(0), nullptr);
  EXPECT_EQ(DonneMotFixe(kNbMotsFixes + 1), nullptr);
}

TEST_F(CacheEssai, RemplieUneFoisMalgreLesFils) {
  std::atomic<int> appels{0};
  CacheMotsFixes::Cree(contexte, [&appels](RelaisAnalex& a, int n) {
    ++appels;
    // Keeps the first build going long enough for the other threads to ask for the same word
    // meanwhile; without the pause they might all arrive after it is done.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return LectureDeLigne(a, n);
  });
  std::vector<std::thread> fils;
  // Sized before the threads start, and each thread writes its own slot, so no lock is needed.
  std::vector<const Mot*> vus(8, nullptr);
  // Holds the threads back until all eight exist, so that their requests come close together.
  std::atomic<bool> depart{false};
  for (int i = 0; i < 8; ++i)
    fils.emplace_back([&, i] {
      while (!depart.load()) std::this_thread::yield();
      vus[i] = DonneMotFixe(MotFixeEtreV);
      // Memoised predicates of the shared reading may be asked at once.
      vus[i]->Memorise(1, [] { return true; });
    });
  depart = true;
  // The joins must come before the checks: only then are the slots and the memoised value
  // complete.
  for (auto& f : fils) f.join();
  EXPECT_EQ(appels.load(), 1);
  for (const Mot* m : vus) EXPECT_EQ(m, vus[0]);
  EXPECT_TRUE(vus[0]->EstMemoConnu(1) && vus[0]->DonneMemoValeur(1));
}

// A failed build is not remembered: two requests that get null call the builder twice, so a word
// missing once can still be found later.
TEST_F(CacheEssai, SansLectureRedemande) {
  std::atomic<int> appels{0};
  CacheMotsFixes::Cree(contexte, [&appels](RelaisAnalex&, int) {
    ++appels;
    return static_cast<Mot*>(nullptr);
  });
  EXPECT_EQ(DonneMotFixe(MotFixeNe), nullptr);
  EXPECT_EQ(DonneMotFixe(MotFixeNe), nullptr);
  EXPECT_EQ(appels.load(), 2);
}

TEST_F(CacheEssai, CopiesIndependantes) {
  CacheMotsFixes::Cree(contexte, LectureDeLigne);
  Analex a(&contexte);
  // Each call makes a separate reading that the caller owns, attached to the Analex passed in and
  // not to the one used to fill the cache.
  std::unique_ptr<Mot> c1(CopieMotFixe(MotFixeAvoir, &a));
  std::unique_ptr<Mot> c2(CopieMotFixe(MotFixeAvoir, &a));
  ASSERT_TRUE(c1 && c2);
  EXPECT_NE(c1.get(), c2.get());
  EXPECT_EQ(c1->DonneAnalex(), &a);
  // Changes form and percentage on one copy; the shared reading must still say «avoir» and 128
  // afterwards, since other callers use it.
  c1->MetsForme(kdt::ChaineN("change"));
  c1->MetsPourcentage(3);
  EXPECT_EQ(DonneMotFixe(MotFixeAvoir)->DonneChaine(), kdt::ChaineN("avoir"));
  EXPECT_EQ(DonneMotFixe(MotFixeAvoir)->DonnePourcentage(), 128);
}

TEST_F(CacheEssai, RemplacementDuCache) {
  CacheMotsFixes::Cree(contexte, LectureDeLigne);
  DonneMotFixe(MotFixeAvoir);
  CacheMotsFixes::Cree(contexte, LectureDeLigne);
  // The count is back to 0 although the first cache had built «avoir»: nothing carries over, and
  // the next request builds the word again.
  EXPECT_EQ(CacheMotsFixes::Courant()->NbAnalyses(), 0);
  EXPECT_NE(DonneMotFixe(MotFixeAvoir), nullptr);
}

TEST_F(CacheEssai, LectureDepuisLesFormesDuDictionnaire) {
  auto dico = std::make_shared<DicoEssai>();
  auto bonne = essai::Forme("ne", 20, TableMotsFixes[MotFixeNe].noMot);
  auto autreCategorie = essai::Forme("ne", 45, TableMotsFixes[MotFixeNe].noMot);
  auto autreNumero = essai::Forme("ne", 20, 1);
  // The three records share the text «ne». The right one is in the middle, so taking the first or
  // the last match would fail: category and word number must both agree with the row.
  dico->formes_ = {autreCategorie, bonne, autreNumero};
  auto crochet = essai::Forme("]", 177, TableMotsFixes[MotFixeCrochetFermant].noMot);
  dico->formes_.push_back(crochet);
  contexte.InstalleRechercheDico(1, dico);
  // No builder is passed, so the readings come from the dictionary installed in the context just
  // above.
  CacheMotsFixes::Cree(contexte);
  const Mot* ne = DonneMotFixe(MotFixeNe);
  ASSERT_NE(ne, nullptr);
  EXPECT_EQ(ne->DonneCategorie(), 20);
  // Compares with the record itself, which shows that the reading was built on the stored one and
  // not on a lookalike.
  EXPECT_EQ(ne->DonneInfoForme(), bonne);
  EXPECT_TRUE(ne->EstMotFixe(MotFixeNe));
  const Mot* c = DonneMotFixe(MotFixeCrochetFermant);  // a one-character text is kept whole
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->DonneChaine(), kdt::ChaineN("]"));
  EXPECT_EQ(DonneMotFixe(MotFixeAvoir), nullptr);  // not in this dictionary
}

TEST_F(CacheEssai, LesMotsFixesPresumesOntLeDrapeau3) {
  auto dico = std::make_shared<DicoEssai>();
  const EntreeMotFixe& ligne = TableMotsFixes[MotFixeZzsegment];
  auto f = essai::Forme("x", ligne.categorie, ligne.noMot);
  // Both the form and its canonical form get the text of the row in place of the filler «x».
  f->Forme = f->FormeCanonique = kdt::ChaineN(ligne.texte);
  dico->formes_ = {f};
  contexte.InstalleRechercheDico(1, dico);
  CacheMotsFixes::Cree(contexte);
  const Mot* m = DonneMotFixe(MotFixeZzsegment);
  ASSERT_NE(m, nullptr);
  // Nothing in the record above sets this flag, so it comes from the way the cache builds the
  // reading.
  EXPECT_TRUE(m->DonneLexie()->EstDrapeau3());
}
