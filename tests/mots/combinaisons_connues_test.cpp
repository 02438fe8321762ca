// The combinations dictionary asked about words: pairs with fixed words, on
// a small data file, and no pair known without data.
#include "mots/combinaisons_connues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "constantes/table_mots_fixes.h"
#include "cooc/ctrl_combi_fr.h"
#include "mots/fabrique_mots_test.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_traits_regions_origines.h"

namespace {

// The module's controller over a data file written for the test, released after it.
class DonneesCombi {
 public:
  explicit DonneesCombi(const std::string& lignes)
      : chemin_(
            std::filesystem::temp_directory_path() /
            ("combinaisons-connues-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".vcb")) {
    std::ofstream(chemin_) << "VERBULE-COMBINAISONS\t1\n" << lignes;
    CtrlCombiFR::Libere();
    CtrlCombiFR::MetsFichierDonnees(kdt::UniChemin(chemin_));
  }
  ~DonneesCombi() {
    CtrlCombiFR::Libere();
    CtrlCombiFR::MetsFichierDonnees(kdt::UniChemin());
    std::filesystem::remove(chemin_);
  }

 private:
  std::filesystem::path chemin_;
};

std::string Ligne(std::int32_t lexieA, int categA, std::int32_t lexieB, int categB, int relation) {
  return "C\t" + std::to_string(lexieA) + "\t" + std::to_string(categA) + "\t" + std::to_string(lexieB) + "\t" +
         std::to_string(categB) + "\t" + std::to_string(relation) + "\t0\t50\n";
}

}  // namespace

TEST(CombinaisonsConnues, PairesAvecMotsFixes) {
  std::unique_ptr<Mot> but(essai::Lecture<Mot>(nullptr, "précis", 51, {}, 0, 1, 0, 4000));
  std::unique_ptr<Mot> verbe(essai::Lecture<Mot>(nullptr, "prendre", 151, {}, 0, 1, 0, 4001));
  std::unique_ptr<Mot> adverbe(essai::Lecture<Mot>(nullptr, "presque", 35, {}, 0, 1, 0, 4002));
  EXPECT_FALSE(EstCombinaisonApresBut(but.get()));  // no data
  DonneesCombi donnees(Ligne(DonneNoMotPourMotFixe(MotFixeBut), 45, 4000, 51, 150) +
                       Ligne(4001, 151, DonneNoMotPourMotFixe(MotFixePart), 45, 81) +
                       Ligne(4002, 35, DonneNoMotPourMotFixe(MotFixeAussitotAdv), 35, 64));
  EXPECT_TRUE(EstCombinaisonApresBut(but.get()));
  EXPECT_FALSE(EstCombinaisonApresNon(but.get()));
  EXPECT_FALSE(EstCombinaisonApresBut(verbe.get()));
  EXPECT_TRUE(EstVerbeCombinableAvecPart(verbe.get()));
  EXPECT_FALSE(EstVerbeCombinableAvecPart(adverbe.get()));  // not a verb
  EXPECT_TRUE(EstCombinaisonAvecAussitot(adverbe.get()));
  EXPECT_FALSE(EstCombinaisonConnue(151, 4001, 45, 0, 81));  // a pair names two words
}

// A reading's combinations: the other reading in the category the rule names
// before it, through the lemma of a linking word, and before a fixed word.
TEST(CombinaisonsConnues, CombinaisonsDUneLecture) {
  std::unique_ptr<Mot> nom(essai::Lecture<Mot>(nullptr, "ligne", 45, {}, 0, 1, 0, 5000));
  std::unique_ptr<Mot> verbe(essai::Lecture<Mot>(nullptr, "mettre", 151, {}, 0, 1, 0, 5001));
  std::unique_ptr<Mot> en(essai::Lecture<Mot>(nullptr, "en", 5, {}, 0, 1, 0, 5002));
  std::unique_ptr<Mot> de(essai::Lecture<Mot>(nullptr, "de", 5, {}, 0, 1, 0, 5003));
  EXPECT_FALSE(nom->ACombiAvecMot(verbe.get(), 151, 81));  // no data
  DonneesCombi donnees("L\t7\ten\n" + Ligne(5001, 151, 5000, 45, 81) +
                       "C\t5001\t151\t5000\t45\t62\t7\t50\n" +
                       Ligne(5000, 45, DonneNoMotPourMotFixe(MotFixeNonN), 45, 150));
  EXPECT_TRUE(nom->ACombiAvecMot(verbe.get(), 151, 81));
  EXPECT_FALSE(nom->ACombiAvecMot(verbe.get(), 151, 62));  // that pair needs its linking word
  EXPECT_FALSE(verbe->ACombiAvecMot(nom.get(), 45, 81));   // word A is the other reading
  EXPECT_FALSE(nom->ACombiAvecMot(nullptr, 151, 81));
  EXPECT_TRUE(nom->ACombiAvecTexte(verbe.get(), 151, 62, en.get()));
  EXPECT_FALSE(nom->ACombiAvecTexte(verbe.get(), 151, 62, de.get()));  // «de» is no linking word here
  EXPECT_FALSE(nom->ACombiAvecTexte(verbe.get(), 151, 81, en.get()));
  EXPECT_TRUE(nom->ACombiAvecMotFixe(MotFixeNonN, 45, 150));
  EXPECT_FALSE(nom->ACombiAvecMotFixe(MotFixeBut, 45, 150));
}
