// The personal-dictionary file: words written and read back the same, a
// failed or interrupted write leaves the previous file, a damaged file is
// refused whole; the spellings answered to the lexical analysis.
#include "verbule/fichier_dico_perso.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dico/perso/forme_canonique_perso_fr.h"

namespace {

namespace fs = std::filesystem;

// With categorie 0, the entry keeps what InitAvecForme worked out from the spelling alone.
std::shared_ptr<rdico::InfoFormeCanoniqueDicoPerso> Mot(const char* texte, std::uint32_t categorie = 0) {
  auto f = std::make_shared<rdico::InfoFormeCanoniqueDicoPersoFR>();
  f->InitAvecForme(kdt::ChaineN(texte));
  if (categorie) f->InfereAvecCategorie(categorie);
  return f;
}

// The factory decides which class Lis creates for the words it reads; the round-trip test checks
// it with a dynamic_cast.
rdico::DicoPersoFichier Dico() {
  return rdico::DicoPersoFichier(std::make_shared<rdico::CreationInfoFormeCanoniqueDicoPersoFR>());
}

// Binary mode, so that files are compared byte for byte with no line-end conversion.
std::string Contenu(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class FichierDicoPerso : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process number and test name keep tests run in parallel out of each other's folder.
    dossier_ = fs::temp_directory_path() / ("dico_perso_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed may have left a folder under the same name, as process numbers are
    // reused.
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }
  kdt::UniChemin Chemin() const { return kdt::UniChemin((dossier_ / "perso.txt").string()); }
  fs::path dossier_;
};

}  // namespace

TEST_F(FichierDicoPerso, EcritureEtRelecture) {
  auto d = Dico();
  d.Ajoute(Mot("zorglub"));
  d.Ajoute(Mot("googler"));
  auto p = Mot("Tartempion");
  // Tab and line feed separate the fields and records of the file, and the backslash starts an
  // escape, so all three must be escaped on writing and restored on reading.
  p->MetsChaineDuTrait(kTraitTitreDefinition, kdt::ChaineN("un\tnom\nà \\ lui"));
  d.Ajoute(p);
  d.Enregistre(Chemin());
  auto relu = Dico();
  relu.Lis(Chemin());
  ASSERT_EQ(relu.Mots().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // This comparison leaves the identifier out, so the next line checks it apart.
    EXPECT_TRUE(relu.Mots()[i]->EquivalentSaufIdentificateur(*d.Mots()[i])) << i;
    EXPECT_EQ(relu.Mots()[i]->Identificateur(), d.Mots()[i]->Identificateur());
    EXPECT_NE(dynamic_cast<rdico::InfoFormeCanoniqueDicoPersoFR*>(relu.Mots()[i].get()), nullptr);
  }
  // Writing what was read gives the same text again, so repeated saving does not alter the file.
  EXPECT_EQ(relu.EnTexte(), d.EnTexte());
  // The same word again replaces it.
  d.Ajoute(Mot("zorglub"));
  // A fourth Ajoute, still three words: the second «zorglub» took the place of the first.
  EXPECT_EQ(d.Mots().size(), 3u);
  // An absent file is an empty dictionary.
  auto vide = Dico();
  vide.Lis(kdt::UniChemin((dossier_ / "absent.txt").string()));
  EXPECT_TRUE(vide.Mots().empty());
}

TEST_F(FichierDicoPerso, EcritureInterrompueLaissePrecedent) {
  auto d = Dico();
  d.Ajoute(Mot("zorglub"));
  d.Enregistre(Chemin());
  // Taken while the file holds only «zorglub»; the failed write further down must leave exactly
  // these bytes.
  const std::string avant = Contenu(Chemin().Texte());
  d.Ajoute(Mot("googler"));
  // A crash while the temporary file was being written left half of it.
  {
    // The same name that Enregistre writes to before replacing the file. Lis must ignore it and
    // find the one word of the last complete save.
    std::ofstream f(Chemin().Texte() + ".tmp", std::ios::binary);
    const std::string t = d.EnTexte();
    f << t.substr(0, t.size() / 2);
  }
  auto relu = Dico();
  relu.Lis(Chemin());
  EXPECT_EQ(relu.Mots().size(), 1u);
  // A write that fails leaves the file as it was.
  fs::remove(Chemin().Texte() + ".tmp");
  // A directory under the temporary name cannot be opened as a file, so Enregistre fails before it
  // reaches the real one.
  fs::create_directory(Chemin().Texte() + ".tmp");
  EXPECT_THROW(d.Enregistre(Chemin()), rdico::ErreurDicoPerso);
  EXPECT_EQ(Contenu(Chemin().Texte()), avant);
}

TEST_F(FichierDicoPerso, FichierEndommageRefuse) {
  auto d = Dico();
  d.Ajoute(Mot("zorglub"));
  const std::string bon = d.EnTexte();
  // Drops the closing «fin» record, which carries the number of words and shows that the text is
  // complete.
  const std::string sansFin = bon.substr(0, bon.rfind("fin"));
  // Among the cases: another version, a flexion before its word, a number with a letter after it,
  // a wrong word count, a record after «fin» and an unknown escape.
  for (const std::string& mauvais : std::vector<std::string>{
           sansFin, bon.substr(0, bon.size() / 2), std::string("autre chose\n"), std::string(""),
           "VerbuleDicoPerso\t2\nfin\t0\n", "VerbuleDicoPerso\t1\nflexion\t1\tx\nfin\t0\n",
           "VerbuleDicoPerso\t1\nmot\t1\t9\t1\tx\tx\tx\nfin\t1\n",
           "VerbuleDicoPerso\t1\nmot\t1\t2\t1x\tx\tx\tx\nfin\t1\n", "VerbuleDicoPerso\t1\nfin\t3\n",
           bon + "mot\t9\t2\t1\ty\ty\ty\n", "VerbuleDicoPerso\t1\nmot\t1\t2\t1\t\\q\tx\tx\nfin\t1\n"}) {
    auto cible = Dico();
    // The target already holds a word, to show that a refused text leaves the dictionary as it
    // was, not emptied or half filled.
    cible.Ajoute(Mot("googler"));
    EXPECT_THROW(cible.DepuisTexte(mauvais, "essai"), rdico::ErreurDicoPerso) << mauvais;
    ASSERT_EQ(cible.Mots().size(), 1u);
    EXPECT_EQ(cible.Mots()[0]->Forme().PreteUTF8(), "googler");
  }
  try {
    // The loop above already requires this text to throw; here the message must also say that it
    // is truncated.
    Dico().DepuisTexte(sansFin, "essai");
  } catch (const rdico::ErreurDicoPerso& e) {
    EXPECT_NE(std::string(e.what()).find("tronqué"), std::string::npos) << e.what();
  }
}

TEST_F(FichierDicoPerso, GraphiesCherchees) {
  auto d = Dico();
  d.Ajoute(Mot("zorglub"));
  d.Ajoute(Mot("googler"));
  std::vector<rdico::ResultatDicoPerso> r;
  d.DonneMots(kdt::ChaineN("Les zorglubs aiment googler et nous googlons."), {}, r);
  // Only spellings of the dictionary's words are answered, in text order: «zorglubs», «googler»,
  // «googlons». The ASSERT guards the indexing below.
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].forme.PreteUTF8(), "zorglubs");
  EXPECT_EQ(r[0].types, (std::vector<std::uint8_t>{2}));
  rdico::FormeCanoniqueDicoPerso c;
  // noMot leads from the inflected spelling back to its word: «googlons» gives «googler».
  ASSERT_TRUE(d.DonneFormeCanonique(r[2].noMot, c));
  EXPECT_EQ(c.texte.PreteUTF8(), "googler");
  EXPECT_EQ(c.categorie, 151);
  EXPECT_EQ(c.modeleConjugaison, 3);
  EXPECT_EQ(r[2].types.size(), 2u);  // indicative present and imperative, 1st plural
}
