// The host command «verbule perso» on a dictionary of the test, and the
// personal words read by «verbule analex».
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analex/analex_test_commun.h"
#include "dico/perso/dico_ancien_essai.h"
#include "lance_hote.h"

namespace {

namespace fs = std::filesystem;

// Runs the host command as separate processes that share nothing but a personal dictionary file in
// a temporary folder. Each test gets its own folder, adds or imports words through one run, then
// reads them back through later runs or hands the same file to the analyser and the corrector. The
// tests therefore check both the exit codes and what was really saved on disk.
class PersoCommande : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test name keep runs in parallel from sharing a dictionary.
    dossier_ = fs::temp_directory_path() / ("perso_commande_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dossier_);
  }
  // Googletest also calls this after a fatal assertion in the test body, so a failed test leaves
  // no folder behind.
  void TearDown() override { fs::remove_all(dossier_); }
  // The path is quoted here, but the arguments are appended as they are: a caller quotes its own
  // words when they hold a space.
  SortieHote Perso(const std::string& arguments) const {
    return LanceHote("perso --perso '" + (dossier_ / "perso.txt").string() + "' " + arguments);
  }
  fs::path dossier_;
};

}  // namespace

TEST_F(PersoCommande, AjouteListeConjugue) {
  // The list must come back in this order, since the checks below go by index. The words without a
  // category show the defaults: «zorglub» is inflected as a noun and «googler» follows «aimer».
  for (const char* mot : {"zorglub", "googler", "'zvomir' verbe finir", "zcourir verbe courir", "zfendre verbe rendre"})
    EXPECT_EQ(Perso(std::string("ajoute ") + mot).code, 0) << mot;
  const SortieHote liste = Perso("--json liste");
  ASSERT_EQ(liste.code, 0) << liste.sortie;
  const nlohmann::json j = nlohmann::json::parse(liste.sortie);
  ASSERT_EQ(j.size(), 5u);
  EXPECT_EQ(j[0]["forme"], "zorglub");
  EXPECT_EQ(j[0]["flexions"].size(), 4u);
  EXPECT_EQ(j[0]["flexions"][1]["forme"], "zorglubs");
  EXPECT_EQ(j[1]["nom_modele"], "aimer");
  EXPECT_EQ(j[2]["nom_modele"], "finir");
  EXPECT_EQ(j[3]["nom_modele"], "courir");
  EXPECT_EQ(j[4]["nom_modele"], "rendre");
  const SortieHote conjugue = Perso("conjugue zvomir");
  ASSERT_EQ(conjugue.code, 0) << conjugue.sortie;
  // The model's endings go on the new stem: «zvomir» without «ir» gives «zvom», then «zvom» +
  // «issons».
  EXPECT_NE(conjugue.sortie.find("ns zvomissons"), std::string::npos) << conjugue.sortie;
  EXPECT_NE(conjugue.sortie.find("zvomissait"), std::string::npos);
  // Refusals: an unknown category, a prefix ending with a hyphen, a noun that is no verb.
  EXPECT_EQ(Perso("ajoute truc machin").code, 2);
  const SortieHote prefixe = Perso("ajoute zorg- prefixe");
  EXPECT_EQ(prefixe.code, 1);
  EXPECT_NE(prefixe.sortie.find("trait d’union"), std::string::npos) << prefixe.sortie;
  EXPECT_EQ(Perso("conjugue zorglub").code, 1);
  // The flag is accepted after the subcommand as well as before it.
  EXPECT_EQ(Perso("liste --json").code, 0);
}

TEST_F(PersoCommande, ImporteAncien) {
  const fs::path ancien = dossier_ / "Dico usager";
  // Binary mode keeps the bytes unchanged. The stream is a temporary, closed at the end of the
  // statement, so the file is complete before the command opens it; a second call overwrites the
  // first content.
  auto ecrit = [&](const std::vector<std::uint8_t>& octets) {
    std::ofstream(ancien, std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  };
  ecrit(essai_dico_ancien::Exemple().Fichier(0, true));
  const SortieHote refuse = Perso("importe '" + ancien.string() + "'");
  EXPECT_EQ(refuse.code, 1);
  EXPECT_NE(refuse.sortie.find("cyclique"), std::string::npos) << refuse.sortie;
  // A refused import must leave nothing behind, not even an empty dictionary.
  EXPECT_FALSE(fs::exists(dossier_ / "perso.txt"));
  ecrit(essai_dico_ancien::Exemple().Fichier());
  const SortieHote importe = Perso("importe '" + ancien.string() + "'");
  ASSERT_EQ(importe.code, 0) << importe.sortie;
  EXPECT_NE(importe.sortie.find("4 mots importés"), std::string::npos) << importe.sortie;
  EXPECT_NE(Perso("liste").sortie.find("zorglubette"), std::string::npos);
}

TEST_F(PersoCommande, LuParAnalex) {
  if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  ASSERT_EQ(Perso("ajoute zorglub").code, 0);
  ASSERT_EQ(Perso("ajoute googler").code, 0);
  const SortieHote r = LanceHote(std::string("--donnees '") + kDonneesConstruites + "' analex --json --perso '" +
                                 (dossier_ / "perso.txt").string() + "' \"Les zorglubs googlent.\"");
  ASSERT_EQ(r.code, 0) << r.sortie;
  const nlohmann::json j = nlohmann::json::parse(r.sortie);
  // One matching reading is enough, as a word may have others. Position 0 is «Les», so the noun is
  // at 1 and the verb at 2.
  bool nom = false, verbe = false;
  for (const auto& l : j["positions"][1]["lectures"])
    nom |= l["categorie"] == 45 && l["lemme"] == "zorglub" && l["flexions"] == "masc. plur.";
  for (const auto& l : j["positions"][2]["lectures"])
    verbe |= l["categorie"] == 151 && l["lemme"] == "googler" &&
             l["flexions"].get<std::string>().find("3e plur.") != std::string::npos;
  EXPECT_TRUE(nom) << j["positions"][1].dump();
  EXPECT_TRUE(verbe) << j["positions"][2].dump();
  // The corrector reads them too: without the dictionary both words are
  // unknown; with it neither is flagged, and the sentences parse whole (the
  // verb takes its subject and a direct object).
  struct Correction {
    std::string inconnus, suggestions;
    std::size_t echecs = 0;
  };
  // The text goes between double quotes on the command line, so it must not contain any itself.
  auto corrige = [&](const std::string& dico, const std::string& texte) {
    const SortieHote c =
        LanceHote(std::string("--donnees '") + kDonneesConstruites + "' corrige --json --temps-illimite --perso '" +
                  (dossier_ / dico).string() + "' \"" + texte + "\"");
    EXPECT_EQ(c.code, 0) << c.sortie;
    const nlohmann::json p = nlohmann::json::parse(c.sortie);
    Correction r;
    // Only detections whose name starts with "Ortho_" count as unknown words. Each is followed by
    // a space, hence the trailing space in the expected strings.
    for (const auto& d : p["detections"])
      if (d["nom"].get<std::string>().rfind("Ortho_", 0) == 0) r.inconnus += d["texte"].get<std::string>() + " ";
    r.echecs = p["intervalles_echec"].size();
    // Takes the suggestions of every detection, spelling or not, so comparing the whole string
    // also proves that nothing else was suggested.
    for (const auto& d : p["detections"])
      for (const auto& x : d["suggestions"]) r.suggestions += x.get<std::string>() + " ";
    return r;
  };
  // A valid dictionary without words gives the baseline: it shows that the silence checked next
  // comes from the personal words.
  std::ofstream(dossier_ / "vide.txt") << "VerbuleDicoPerso\t1\nfin\t0\n";
  EXPECT_EQ(corrige("vide.txt", "Les zorglubs googlent.").inconnus, "zorglubs googlent ");
  // Only the infinitive was added, so «googlent» and «googlerons» must come from the model's
  // conjugation.
  for (const char* phrase : {"Les zorglubs googlent.", "Ils googlent la page.", "Nous googlerons demain."}) {
    const Correction r = corrige("perso.txt", phrase);
    EXPECT_EQ(r.inconnus, "") << phrase;
    EXPECT_EQ(r.echecs, 0u) << phrase;
  }
  // An agreement correction spells the personal noun with its own plural;
  // a personal verb is never spelled with its model's placeholder.
  EXPECT_EQ(corrige("perso.txt", "Les zorglub dorment.").suggestions, "zorglubs ");
  EXPECT_EQ(corrige("perso.txt", "Ils google souvent.").suggestions.find("zzverbe"), std::string::npos);
  // A damaged dictionary is refused with its reason.
  std::ofstream(dossier_ / "abime.txt") << "VerbuleDicoPerso\t1\nmot\t1\t2\t1\tx\n";
  const SortieHote abime = LanceHote(std::string("--donnees '") + kDonneesConstruites + "' analex --perso '" +
                                     (dossier_ / "abime.txt").string() + "' \"Les zorglubs.\"");
  EXPECT_EQ(abime.code, 1);
  EXPECT_NE(abime.sortie.find("illisible"), std::string::npos) << abime.sortie;
}
