// Word combinations through the host: `verbule combinaisons` on a small
// combination file written for the built dictionary's word numbers, and the
// parse marking the links whose words the file knows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commun/chemins_test.h"
#include "lance_hote.h"

namespace {

namespace fs = std::filesystem;

SortieHote Hote(const std::string& arguments, const std::string& donnees = kDonneesConstruites) {
  return LanceHote("--donnees '" + donnees + "' " + arguments, false);
}

// The number of the word of a spelling with the given category.
int Numero(const std::string& texte, int categorie) {
  for (const auto& m : nlohmann::json::parse(Hote("mot --json " + texte).sortie))
    if (m["categorie"] == categorie) return m["numero"];
  ADD_FAILURE() << texte << " " << categorie;
  return 0;
}

// «manger» + «pomme» as direct object, «pomme» + the adjective «rouge», and
// «pomme» after any verb under «de» (an entry naming one word only).
class CombinaisonsHote : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("verbule-combinaisons-" + std::to_string(::getpid()));
    fs::create_directories(dossier_ / "Dicos");
    for (const auto& e : fs::directory_iterator(kDonneesConstruites))
      if (e.path().filename() != "Dicos") fs::create_directory_symlink(e.path(), dossier_ / e.path().filename());
    for (const auto& e : fs::directory_iterator(fs::path(kDonneesConstruites) / "Dicos"))
      fs::create_symlink(e.path(), dossier_ / "Dicos" / e.path().filename());
    manger_ = Numero("manger", 151);
    pomme_ = Numero("pomme", 45);
    rouge_ = Numero("rouge", 51);
    std::ofstream(Fichier()) << "VERBULE-COMBINAISONS\t1\nL\t1\tde\n"
                             << "C\t" << manger_ << "\t151\t" << pomme_ << "\t45\t81\t0\t2500\n"
                             << "C\t" << pomme_ << "\t45\t" << rouge_ << "\t51\t150\t0\t900\n"
                             << "C\t0\t151\t" << pomme_ << "\t45\t85\t1\t12\t20\n";
  }
  void TearDown() override { fs::remove_all(dossier_); }
  std::string Fichier() const { return (dossier_ / "Dicos" / "DicoFR.Combinaisons.vcb").string(); }

  fs::path dossier_;
  int manger_ = 0, pomme_ = 0, rouge_ = 0;
};

// The flags of the links of relation `relation` in the chosen tree.
void LiensDeRelation(const nlohmann::json& noeud, int relation, std::vector<std::uint32_t>* indicateurs) {
  for (const auto& l : noeud["liens"]) {
    if (l["relation"] == relation) indicateurs->push_back(l["indicateurs"]);
    LiensDeRelation(l["noeud"], relation, indicateurs);
  }
}

std::vector<std::uint32_t> Indicateurs(const SortieHote& s, int relation) {
  std::vector<std::uint32_t> r;
  LiensDeRelation(nlohmann::json::parse(s.sortie)["arbre"], relation, &r);
  return r;
}

}  // namespace

TEST_F(CombinaisonsHote, ListeDesCombinaisonsDUnMot) {
  const SortieHote s = Hote("combinaisons --json --fichier '" + Fichier() + "' pomme");
  ASSERT_EQ(s.code, 0) << s.sortie;
  const auto mots = nlohmann::json::parse(s.sortie)["mots"];
  const auto nom = std::find_if(mots.begin(), mots.end(), [](const auto& m) { return m["categorie"] == 45; });
  ASSERT_NE(nom, mots.end());
  const auto& l = (*nom)["combinaisons"];
  ASSERT_EQ(l.size(), 3u) << l.dump();
  EXPECT_EQ(l[0]["titre_groupe"], "Avec adjectif descriptif");
  EXPECT_EQ(l[0]["role"], "tete");
  EXPECT_EQ(l[0]["autre"]["texte"], "rouge");
  EXPECT_EQ(l[0]["relation_combi"], "R_Combi_Epit");
  EXPECT_EQ(l[1]["titre_groupe"], "Complément direct");
  EXPECT_EQ(l[1]["role"], "dependant");
  EXPECT_EQ(l[1]["autre"]["texte"], "manger");
  EXPECT_EQ(l[1]["relation_combi"], "R_Combi_COD");
  EXPECT_EQ(l[1]["score"], 2500);
  EXPECT_EQ(l[2]["titre_groupe"], "Complément autre");
  EXPECT_TRUE(l[2]["autre"]["texte"].is_null());  // any verb
  EXPECT_EQ(l[2]["liaison"], "de");
  EXPECT_EQ(l[2]["drapeaux"], 0x20);
  const SortieHote texte = Hote("combinaisons --fichier '" + Fichier() + "' rouge");
  EXPECT_EQ(texte.code, 0);
  EXPECT_NE(texte.sortie.find("  Adjectif descriptif\n    ← pomme, relation 150 R_Combi_Epit, score 900"),
            std::string::npos)
      << texte.sortie;
  EXPECT_EQ(Hote("combinaisons --fichier '" + Fichier() + "' chien").code, 1);
  EXPECT_EQ(Hote("combinaisons").code, 2);
}

TEST_F(CombinaisonsHote, SansDonneesOuDonneesAbimees) {
  const SortieHote absent = Hote("combinaisons --json pomme");  // the built data ship none
  EXPECT_EQ(absent.code, 3);
  EXPECT_NE(nlohmann::json::parse(absent.sortie)["erreur"].get<std::string>().find("aucune donnée de combinaisons"),
            std::string::npos);
  std::ofstream(Fichier(), std::ios::app) << "C\t1\t2\n";
  const SortieHote abime = Hote("combinaisons --json --fichier '" + Fichier() + "' pomme");
  EXPECT_EQ(abime.code, 3);
  EXPECT_NE(abime.sortie.find("ligne 6"), std::string::npos) << abime.sortie;
}

// The links whose words the data know carry the positive and strong marks;
// without the data the same parse marks none.
TEST_F(CombinaisonsHote, LiensMarquesParLeursScores) {
  const std::string phrase = "analyse --json --temps-illimite \"Il mange une pomme rouge.\"";
  const SortieHote avec = Hote(phrase, dossier_.string());
  ASSERT_EQ(avec.code, 0) << avec.sortie;
  for (int relation : {81, 150}) {
    const auto l = Indicateurs(avec, relation);
    ASSERT_EQ(l.size(), 1u) << relation;
    EXPECT_EQ(l[0] & 0x60, 0x60u) << relation;
  }
  EXPECT_EQ(Indicateurs(avec, 295).at(0) & 0x60, 0u);  // «il mange»: unknown to the data
  const SortieHote sans = Hote(phrase);
  for (int relation : {81, 150}) EXPECT_EQ(Indicateurs(sans, relation).at(0) & 0x60, 0u) << relation;
  // An attribute is scored with the noun it describes, as its epithet would be.
  const SortieHote attribut = Hote("analyse --json --temps-illimite \"La pomme est rouge.\"", dossier_.string());
  ASSERT_EQ(attribut.code, 0) << attribut.sortie;
  EXPECT_EQ(Indicateurs(attribut, 50).at(0) & 0x60, 0x60u);
}

// Strong combinations imposed on a sentence where they compete with the
// other readings of «petite» and «brise»: the parse still ends complete,
// dropping what it cannot honour in the recovery.
TEST_F(CombinaisonsHote, ImposeesPuisRelacheesSansPerdreLAnalyse) {
  const int brise = Numero("brise", 45), glacer = Numero("glacer", 151), petit = Numero("petite", 51);
  std::ofstream(Fichier()) << "VERBULE-COMBINAISONS\t1\n"
                           << "C\t" << brise << "\t45\t" << petit << "\t51\t150\t0\t5000\n"
                           << "C\t" << glacer << "\t151\t" << brise << "\t45\t295\t0\t5000\n";
  const SortieHote s = Hote("analyse --json --temps-illimite \"La petite brise la glace.\"", dossier_.string());
  ASSERT_EQ(s.code, 0) << s.sortie;
  const auto avec = nlohmann::json::parse(s.sortie);
  EXPECT_EQ(avec["code"], 0);
  EXPECT_FALSE(avec["secours"].get<bool>());
  EXPECT_EQ(avec["debut"], 0);
  EXPECT_EQ(avec["arbre"]["fin"], 6);
}
