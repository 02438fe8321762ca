// The combinations controller: reading its data file, scoring word pairs,
// linking words, and refusing a damaged file whole.
#include "verbule/ctrl_combi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// A data file that lives as long as the object. Declare it before the controller that reads it, so
// that it is removed last.
class FichierCombi {
 public:
  // The test's name is part of the file name, so two tests of one run do not write to the same
  // path. Objects made one after the other in a single test do share it, each replacing the file
  // of the one before.
  explicit FichierCombi(const std::string& texte)
      : chemin_(std::filesystem::temp_directory_path() /
                ("combi-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".vcb")) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, before a
    // controller can open the file.
    std::ofstream(chemin_) << texte;
  }
  ~FichierCombi() { std::filesystem::remove(chemin_); }
  kdt::UniChemin Chemin() const { return kdt::UniChemin(chemin_); }

 private:
  std::filesystem::path chemin_;
};

// CreeInstance hands back a raw pointer that the caller owns; wrapping it at once frees it even
// when an ASSERT leaves the test early.
std::unique_ptr<CtrlCombiPub> Ctrl(const FichierCombi& f) {
  return std::unique_ptr<CtrlCombiPub>(CtrlCombiPub::CreeInstance(nullptr, f.Chemin()));
}

// Tab-separated rows. «L» gives a linking word its number. «C» gives first word, its category,
// second word, its category, the link's number, the linking word (0 for none), the score and
// optional flags in hexadecimal. A word of 0 matches any word of that category.
constexpr const char* kDonnees =
    "# manger une pomme, une pomme rouge, «de» and «à»\n"
    "VERBULE-COMBINAISONS\t1\n"
    "L\t1\tde\n"
    "L\t2\tà\n"
    "C\t500\t151\t700\t45\t81\t0\t2000\n"
    "C\t700\t45\t0\t51\t150\t0\t40\t20\n"
    "C\t0\t151\t700\t45\t295\t0\t12.5\n"
    "C\t500\t151\t800\t45\t85\t2\t300\n";

}  // namespace

TEST(CtrlCombi, ScoreSelonLesMotsReconnus) {
  FichierCombi f(kDonnees);
  auto ctrl = Ctrl(f);
  ASSERT_TRUE(ctrl->ADonnees()) << ctrl->DonneErreur();
  // Only «C» rows count as entries; the comment and the two «L» rows do not.
  EXPECT_EQ(ctrl->DonneNbEntrees(), 4u);
  struct {
    // The constructor takes both categories before both words, unlike the file, where each word
    // comes just before its category.
    CombiAnalyse c;
    float score;
    // 0x4 when both words are named by the entry, 0x8 when only the first is, 0x10 when only the
    // second is. The row's own flags are added: the second entry's «20» gives 0x8 | 0x20.
    std::uint32_t drapeaux;
    std::uint32_t entree;
  } cas[] = {
      {CombiAnalyse(151, 45, 500, 700, 81, 0), 2000, 0x4, 1},
      {CombiAnalyse(45, 51, 700, 901, 150, 0), 40, 0x8 | 0x20, 2},  // any adjective after «pomme»
      {CombiAnalyse(151, 45, 502, 700, 295, 0), 12.5f, 0x10, 3},    // any verb with «pomme» as subject
      {CombiAnalyse(151, 45, 500, 800, 85, 2), 300, 0x4, 4},
      {CombiAnalyse(151, 45, 500, 800, 85, 1), 0, 0, 0},  // another linking word
      {CombiAnalyse(151, 45, 500, 701, 81, 0), 0, 0, 0},
  };
  for (auto& k : cas) {
    // Starting from 99 and 7 shows that a pair without an entry is written too: entry and score
    // must come back as 0. Entries are numbered from 1, which leaves 0 free for «none».
    std::uint32_t entree = 99;
    k.c.score = 7;
    EXPECT_EQ(ctrl->EvalueCombi(&k.c, &entree, 0), k.entree != 0);
    EXPECT_EQ(k.c.score, k.score);
    EXPECT_EQ(k.c.scoreBase, k.score);
    EXPECT_EQ(k.c.drapeaux, k.drapeaux);
    EXPECT_EQ(entree, k.entree);
  }
  EXPECT_EQ(ctrl->DonneNoMotLiaison(kdt::ChaineN("à")), 2);
  EXPECT_EQ(ctrl->DonneNoMotLiaison(kdt::ChaineN("avec")), 0);
  EXPECT_EQ(ctrl->DonneTexteMotLiaison(1), kdt::ChaineN("de"));
  EXPECT_TRUE(ctrl->DonneTexteMotLiaison(9).EstVide());
  // Word 700 is found on either side: second word of entries 1 and 3, first word of entry 2.
  EXPECT_EQ(ctrl->DonneCombinaisonsDe(700).size(), 3u);
  // 0 stands for any word in the file, so asking for it lists nothing, although entries 2 and 3
  // contain it.
  EXPECT_EQ(ctrl->DonneCombinaisonsDe(0).size(), 0u);
}

TEST(CtrlCombi, SansFichierAucuneDonnee) {
  std::unique_ptr<CtrlCombiPub> ctrl(CtrlCombiPub::CreeInstance(nullptr, kdt::UniChemin("/nulle/part.vcb")));
  EXPECT_FALSE(ctrl->ADonnees());
  EXPECT_NE(ctrl->DonneErreur().find("aucune donnée de combinaisons"), std::string::npos);
  CombiAnalyse c(151, 45, 500, 700, 81, 0);
  // The entry pointer is optional, and without data the score is still set to 0.
  EXPECT_FALSE(ctrl->EvalueCombi(&c, nullptr, 0));
  EXPECT_EQ(c.score, 0);
}

TEST(CtrlCombi, FichierAbimeRefuseEntier) {
  struct {
    const char* texte;
    const char* erreur;
  } cas[] = {
      {"", "fichier vide"},
      {"COMBINAISONS\t1\n", "ligne 1 : en-tête"},
      {"VERBULE-COMBINAISONS\t2\n", "version 2"},
      {"VERBULE-COMBINAISONS\t1\nC\t500\t151\t700\t45\t81\t0\t2000\nC\t1\t2\t3\n", "ligne 3 : combinaison attendue"},
      {"VERBULE-COMBINAISONS\t1\nC\t500\t151\t700\t45\t81\t0\t-4\n", "score positif"},
      {"VERBULE-COMBINAISONS\t1\nC\t0\t151\t0\t45\t81\t0\t4\n", "au moins un mot"},
      {"VERBULE-COMBINAISONS\t1\nC\t5x\t151\t700\t45\t81\t0\t4\n", "nombre invalide"},
      {"VERBULE-COMBINAISONS\t1\nC\t5\t151\t700\t45\t81\t0\t4\tzz\n", "hexadécimaux"},
      {"VERBULE-COMBINAISONS\t1\nL\t0\tde\n", "mot de liaison"},
      {"VERBULE-COMBINAISONS\t1\nX\t1\n", "«X» inconnu"},
  };
  // The fourth case has a valid row before the bad one: ADonnees must still be false, so no row
  // read before the error is kept.
  for (const auto& k : cas) {
    FichierCombi f(k.texte);
    auto ctrl = Ctrl(f);
    EXPECT_FALSE(ctrl->ADonnees()) << k.texte;
    EXPECT_NE(ctrl->DonneErreur().find(k.erreur), std::string::npos) << ctrl->DonneErreur();
  }
}

TEST(CombiAnalyse, AjustementEtEgalite) {
  CombiAnalyse c(7, 9, 2, 3, 0, 1, 1, 1, 151, 45, 9, 7, 0, 2, 81, 0);
  // Both scores are set because the third argument of AjusteScore chooses which one is multiplied.
  c.score = c.scoreBase = 1000;
  EXPECT_TRUE(c.AjusteScore(nullptr, 0.5f, false, false));
  EXPECT_EQ(c.score, 500);
  // 1000 × 0.25 = 250; starting from the current score of 500 would give 125.
  EXPECT_TRUE(c.AjusteScore(nullptr, 0.25f, true, false));  // from the base score
  EXPECT_EQ(c.score, 250);
  // A factor of 1 leaves 250 as it is, and the result tells whether the score changed.
  EXPECT_FALSE(c.AjusteScore(nullptr, 1.0f, false, false));
  CombiAnalyse d = c;
  d.score = 3;
  d.drapeaux = 0x20;
  EXPECT_TRUE(c.Egal(d));  // scores and flags aside
  d.fin2 = 2;
  EXPECT_FALSE(c.Egal(d));
}
