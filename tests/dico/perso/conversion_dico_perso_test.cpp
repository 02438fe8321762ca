// Legacy personal dictionaries: a small file written here in the legacy
// layout is opened, walked and converted; damaged ones are refused whole.
#include "dico/perso/conversion_dico_perso.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "dico/perso/dico_ancien_essai.h"
#include "dico/perso/forme_canonique_perso_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/fichier_dico_perso.h"
#include "verbule/preferences_perso.h"

namespace {

namespace fs = std::filesystem;

using namespace essai_dico_ancien;

class ConversionDicoPerso : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("dico_ancien_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }
  kdt::UniChemin Ecrit(const std::vector<std::uint8_t>& octets) const {
    const fs::path p = dossier_ / "Dico usager";
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    return kdt::UniChemin(p.string());
  }
  static rdico::DicoPersoFichier Destination() {
    rdico::DicoPersoFichier d(std::make_shared<rdico::CreationInfoFormeCanoniqueDicoPersoFR>());
    auto mot = std::make_shared<rdico::InfoFormeCanoniqueDicoPersoFR>();
    mot->InitAvecForme(kdt::ChaineN("déjàlà"));
    d.Ajoute(mot);
    return d;
  }
  fs::path dossier_;
};

}  // namespace

TEST_F(ConversionDicoPerso, OuvertParcouruConverti) {
  const kdt::UniChemin chemin = Ecrit(Exemple().Fichier());
  DicoUsagerDisque dico;
  dico.Ouvre(nullptr, chemin);
  ASSERT_TRUE(dico.ouvert);
  const std::vector<EntreeUsager> mots = Niveau12DeTRIE(dico).CreeMots();
  ASSERT_EQ(mots.size(), 4u);
  // Trie order: a node's entries before the words that extend it.
  EXPECT_EQ(mots[0].mot.PreteUTF8(), "googler");
  EXPECT_EQ(mots[0].categorie, 151);
  EXPECT_EQ(mots[1].mot.PreteUTF8(), "vite");
  EXPECT_EQ(mots[1].categorie, 35);
  EXPECT_EQ(mots[2].mot.PreteUTF8(), "zorglub");
  EXPECT_EQ(mots[3].mot.PreteUTF8(), "zorglubette");
  EXPECT_TRUE(dico.DonneAttributEntree(mots[0].offset, 437).EstVide());
  EXPECT_EQ(dico.DonneAttributEntree(mots[0].offset, 2927).PreteUTF8(), "googler");

  // The exchange text: one line a reading, in trie order, each ended by a line feed.
  const std::string texte = TexteEchangeDesEntrees(dico, mots).PreteUTF8();
  std::vector<std::string> lignes;
  for (std::size_t d = 0, f; (f = texte.find('\n', d)) != std::string::npos; d = f + 1)
    lignes.push_back(texte.substr(d, f - d));
  EXPECT_EQ(texte.back(), '\n');
  ASSERT_EQ(lignes.size(), 4u) << texte;
  EXPECT_EQ(lignes[0].substr(0, lignes[0].find('\t', lignes[0].find('\t') + 1)), "googler\tVerbe");
  EXPECT_EQ(lignes[1].substr(0, lignes[1].find('\t', 5)), "vite\tLocutionLatine");
  EXPECT_EQ(lignes[3].substr(0, 15), "zorglubette\tNom");
  EXPECT_FALSE(DonneSourceDicoUsager()) << "the store is given back";

  auto destination = Destination();
  const ResultatConversionDicoPerso r = ConvertisDicoPersoAncien(chemin, destination);
  EXPECT_EQ(r.importes, 4);
  ASSERT_EQ(destination.Mots().size(), 5u);
  const auto verbe = destination.Cherche(kdt::ChaineN("googlons"));
  ASSERT_EQ(verbe.size(), 1u);
  EXPECT_EQ(NoModeleConjugaison(*verbe[0]), 3u);
  const auto feminin = destination.Cherche(kdt::ChaineN("zorglubette"));
  ASSERT_EQ(feminin.size(), 1u);
  EXPECT_EQ(feminin[0]->TypesFormesFlechiesTries(), (std::vector<std::uint8_t>{3, 4}));
}

TEST_F(ConversionDicoPerso, FichierEndommageRefuseSansRienEcrire) {
  struct Cas {
    const char* nom;
    std::vector<std::uint8_t> octets;
  };
  std::vector<std::uint8_t> tronque = Exemple().Fichier();
  tronque.resize(tronque.size() - 64);
  std::vector<Cas> cas = {{"zone tronquée", Exemple().Fichier(20)},
                          {"chaîne cyclique", Exemple().Fichier(0, true)},
                          {"fichier tronqué", tronque},
                          {"racine hors du trie", Exemple().Fichier(0, false, 1000)}};
  DicoAncien entreeLoin = Exemple();
  // The first entry cell (of the node of "googler") now points far past the entries.
  for (std::size_t i = 4; i + 4 <= entreeLoin.trie.size(); i += 4)
    if (entreeLoin.trie[i] == 0) {
      entreeLoin.trie[i + 1] = 0x7F;
      break;
    }
  cas.push_back({"entrée hors de sa zone", entreeLoin.Fichier()});
  DicoAncien boucle = Exemple();
  // The root's first child points back at the root.
  const std::size_t r = boucle.racine * 4;
  boucle.trie[r + 1] = static_cast<std::uint8_t>(boucle.racine >> 16);
  boucle.trie[r + 2] = static_cast<std::uint8_t>(boucle.racine & 0xFF);
  boucle.trie[r + 3] = static_cast<std::uint8_t>((boucle.racine >> 8) & 0xFF);
  cas.push_back({"trie qui boucle", boucle.Fichier()});
  for (const Cas& c : cas) {
    auto destination = Destination();
    const kdt::UniChemin chemin = Ecrit(c.octets);
    try {
      ConvertisDicoPersoAncien(chemin, destination);
      ADD_FAILURE() << c.nom << " accepté";
    } catch (const ErreurDicoUsagerDisque& e) {
      EXPECT_FALSE(std::string(e.what()).empty());
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.nom << " : " << e.what();
    }
    ASSERT_EQ(destination.Mots().size(), 1u) << c.nom;
  }
  // A version above the last known one is not read.
  DicoAncien recent = Exemple();
  recent.version = 0x30002;
  auto destination = Destination();
  EXPECT_THROW(ConvertisDicoPersoAncien(Ecrit(recent.Fichier()), destination), ErreurDicoUsagerDisque);
  EXPECT_EQ(destination.Mots().size(), 1u);
}

namespace {
std::string Octets(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
}  // namespace

// The module's conversion: a damaged legacy file is kept under the
// corruption suffix and replaced by its newest backup (equal dates: the
// lower number), which is converted; without a backup nothing is added but
// the destination is still written.
TEST_F(ConversionDicoPerso, FichierEndommageRemplaceParSaSauvegarde) {
  const kdt::UniChemin source = Ecrit(Exemple().Fichier(0, true));
  const std::string abime = Octets(source.Texte());
  const fs::path sauv3 = source.Texte() + ".sauv3", sauv7 = source.Texte() + ".sauv7";
  const fs::path sauv5 = source.Texte() + ".sauv5";
  for (const fs::path& p : {sauv3, sauv7, sauv5}) fs::copy_file(source.Texte(), p);
  // sauv3 and sauv7 are the newest, sauv3 good; sauv5 older and damaged.
  const auto bon = Exemple().Fichier();
  std::ofstream(sauv3, std::ios::binary)
      .write(reinterpret_cast<const char*>(bon.data()), static_cast<std::streamsize>(bon.size()));
  const auto date = fs::last_write_time(sauv3);
  fs::last_write_time(sauv7, date);
  fs::last_write_time(sauv5, date - std::chrono::hours(1));
  const kdt::UniChemin destination((dossier_ / "perso.txt").string());
  const ResultatConversionDicoPerso r = Dico().ConvertisDicoPerso(nullptr, source, destination);
  EXPECT_EQ(r.importes, 4);
  EXPECT_EQ(Octets(source.Texte() + ".corrompu"), abime);
  EXPECT_FALSE(fs::exists(sauv3));
  EXPECT_TRUE(fs::exists(sauv7) && fs::exists(sauv5));
  rdico::DicoPersoFichier relu(std::make_shared<rdico::CreationInfoFormeCanoniqueDicoPersoFR>());
  relu.Lis(destination);
  EXPECT_EQ(relu.Mots().size(), 4u);

  // Damaged with only damaged backups: all consumed, nothing added, the
  // copy of the first damaged file kept.
  const kdt::UniChemin seul = Ecrit(Exemple().Fichier(20));
  const std::string tronque = Octets(seul.Texte());
  fs::copy_file(seul.Texte(), seul.Texte() + ".sauv0");
  fs::remove(seul.Texte() + ".corrompu");
  const kdt::UniChemin vide((dossier_ / "vide.txt").string());
  EXPECT_EQ(Dico().ConvertisDicoPerso(nullptr, seul, vide).importes, 0);
  for (const fs::path& p : {fs::path(seul.Texte()), fs::path(seul.Texte() + ".sauv0"), sauv5, sauv7})
    EXPECT_FALSE(fs::exists(p)) << p;
  EXPECT_EQ(Octets(seul.Texte() + ".corrompu"), tronque);
  relu.Lis(vide, false);
  EXPECT_TRUE(relu.Mots().empty());
}

// A file another process keeps locked is not read (no error), unless the
// workaround setting turns the locking off.
TEST_F(ConversionDicoPerso, FichierVerrouilleAilleurs) {
  const kdt::UniChemin chemin = Ecrit(Exemple().Fichier());
  const int autre = ::open(chemin.Texte().c_str(), O_RDONLY);
  ASSERT_GE(autre, 0);
  ASSERT_EQ(::flock(autre, LOCK_EX | LOCK_NB), 0);
  DicoUsagerDisque verrouille;
  verrouille.Ouvre(nullptr, chemin);
  EXPECT_EQ(verrouille.etatFichier, 2);
  EXPECT_FALSE(verrouille.ouvert);
  EXPECT_TRUE(Niveau12DeTRIE(verrouille).CreeMots().empty());
  ContextePerso contexte;
  contexte.DonneSourcePrefs().EcrisBooleen(PreferencesPerso::kCleEmpecherVerrouDicoPers, true);
  DicoUsagerDisque sansVerrou;
  sansVerrou.Ouvre(&contexte, chemin);
  EXPECT_TRUE(sansVerrou.ouvert);
  ::close(autre);
  DicoUsagerDisque libre;
  libre.Ouvre(nullptr, chemin);
  EXPECT_TRUE(libre.ouvert);
}
