// The inflections-and-variants reader over a small file written with its own
// records.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "kdt/donnees_indexees.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "verbule/contexte_perso.h"

namespace {

using Paires = std::vector<PaireNoFormeRegions>;

TEST(SerialiseurPaireFR, CodageEtBornes) {
  const SerialiseurPaireNoFormeRegionsFR s;
  EXPECT_EQ(s.DonneTaille(), 3u);
  EXPECT_EQ(s.DonneNbValeurs(), 8388608u);
  for (auto [forme, regions, valeur] : std::vector<std::tuple<std::uint32_t, std::uint8_t, std::uint32_t>>{
           {1048575, 7, 8388607}, {0, 0, 0}, {1, 0, 8}, {5, 3, 43}}) {
    kdt::TamponEcriture t;
    EXPECT_EQ(s.Ecris(t, {forme, regions}), 3u);
    ASSERT_EQ(t.Taille(), 3u);
    kdt::TamponMemoire v(t.Octets().data(), t.Taille());
    EXPECT_EQ(v.LisEntier(3), valeur);
    v.MetsPosition(0);
    PaireNoFormeRegions lue{99, 99};
    s.Lis(v, lue);
    EXPECT_EQ(lue, (PaireNoFormeRegions{forme, regions}));
  }
  kdt::TamponEcriture t;
  EXPECT_THROW(s.Ecris(t, {1048576, 0}), kdt::exceptions::IndexHorsBorne);
  EXPECT_THROW(s.Ecris(t, {5, 8}), kdt::exceptions::IndexHorsBorne);
  EXPECT_EQ(t.Taille(), 0u);  // nothing written for a refused pair
}

class FlexionsVariantes : public ::testing::Test {
 protected:
  static std::shared_ptr<StructureFlexionFrancais> Flexion(std::uint8_t no, std::uint32_t forme, std::uint8_t regions) {
    auto f = std::make_shared<StructureFlexionFrancais>();
    f->NoFlexion = no;
    f->MetsPaire({forme, regions});
    return f;
  }

  // Writes a file of the one record `s`, as word 9, at `chemin`.
  static void EcritMotSeul(const StructureFlexionsVariantesFrancais& s, const std::string& chemin) {
    kdt::EcrivainDonneesClefsEntier index;
    kdt::TamponEcriture t;
    s.Ecris(t);
    index.Ajoute(9, t);
    kdt::TamponEcriture sortie;
    index.Termine(sortie);
    kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(chemin), sortie.Octets().data(), sortie.Taille());
  }

  void SetUp() override {
    chemin_ =
        std::filesystem::temp_directory_path() /
        ("flexions_variantes_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".vfv");
    // Word 5: canonical form 10 and two variants: its own spelling (10),
    // inflection 21 in two forms (11 both spellings, 12 traditional only),
    // 26 in form 13; and a rectified one (20) with inflection 21 in form 21.
    // Word 9, without variants: form 1, inflection 17 in form 2.
    StructureFlexionsVariantesFrancais mot;
    mot.MetsPaire({10, 3});
    for (auto [forme, regions, flexions] :
         {std::tuple{10u, std::uint8_t{3}, std::vector{Flexion(21, 11, 3), Flexion(21, 12, 1), Flexion(26, 13, 3)}},
          std::tuple{20u, std::uint8_t{2}, std::vector{Flexion(21, 21, 2)}}}) {
      auto variante = std::make_shared<StructureVarianteFrancais>();
      variante->MetsPaire({forme, regions});
      variante->Flexions = flexions;
      mot.Variantes.push_back(variante);
    }
    StructureFlexionsVariantesFrancais seul;
    seul.MetsPaire({1, 0});
    seul.Flexions = {Flexion(17, 2, 3)};
    kdt::EcrivainDonneesClefsEntier index;
    for (auto [no, s] : {std::pair{5u, &mot}, std::pair{9u, &seul}}) {
      kdt::TamponEcriture t;
      s->Ecris(t);
      index.Ajoute(no, t);
    }
    kdt::TamponEcriture t;
    index.Termine(t);
    octets_ = t.Octets();
    kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(chemin_.string()), octets_.data(), octets_.size());
    donnees_ = std::make_unique<DonneesFlexionsVariantesFrancais>(kdt::UniChemin(chemin_.string()));
  }
  void TearDown() override { std::filesystem::remove(chemin_); }

  std::filesystem::path chemin_;
  std::vector<std::uint8_t> octets_;
  std::unique_ptr<DonneesFlexionsVariantesFrancais> donnees_;
};

TEST_F(FlexionsVariantes, EnregistrementRelu) {
  ASSERT_TRUE(donnees_->EstOuvert()) << donnees_->Erreur();
  auto s = donnees_->DonneStructure(nullptr, 5, false);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Paire(), (PaireNoFormeRegions{10, 3}));
  EXPECT_TRUE(s->Flexions.empty());
  ASSERT_EQ(s->Variantes.size(), 2u);
  const auto& propre = s->Variantes[0]->Flexions;
  ASSERT_EQ(propre.size(), 3u);
  EXPECT_EQ(propre[1]->NoFlexion, 21);
  EXPECT_EQ(propre[1]->Paire(), (PaireNoFormeRegions{12, 1}));
  EXPECT_EQ(propre[2]->CodeFlexion, 0);
  EXPECT_EQ(s->Variantes[0]->Code, 0);
  EXPECT_EQ(s->Variantes[1]->Paire(), (PaireNoFormeRegions{20, 2}));
  ASSERT_EQ(s->Variantes[1]->Flexions.size(), 1u);
  EXPECT_EQ(s->Variantes[1]->Flexions[0]->Paire(), (PaireNoFormeRegions{21, 2}));
  // Without the spellings asked for, none is filled.
  EXPECT_TRUE(s->Chaine.EstNulle());
  EXPECT_TRUE(propre[0]->Chaine.EstNulle());

  auto seul = donnees_->DonneStructure(nullptr, 9, false);
  ASSERT_NE(seul, nullptr);
  ASSERT_EQ(seul->Flexions.size(), 1u);
  EXPECT_EQ(seul->Flexions[0]->Paire(), (PaireNoFormeRegions{2, 3}));
  EXPECT_TRUE(seul->Variantes.empty());
}

TEST_F(FlexionsVariantes, MotAbsent) {
  ContextePerso contexte;  // no dictionary: an absent word must not need one
  for (std::uint32_t no : {0u, 4u, 6u, 10u, 0xFFFFFFFFu}) {
    EXPECT_EQ(donnees_->LisStructure(&contexte, no, true), nullptr) << no;
    std::uint32_t forme = 77;
    EXPECT_FALSE(donnees_->DonneFlexionPourNoMotNoVar(no, 0, 21, forme));
    EXPECT_EQ(forme, 77u);
    Paires liste;
    EXPECT_FALSE(donnees_->DonneFlexionsPourNoMot(no, 21, liste));
    EXPECT_TRUE(liste.empty());
  }
  EXPECT_TRUE(donnees_->DonneChainePourNoForme(contexte, 0).EstNulle());
  // With no dictionary in the context, spellings stay null.
  auto s = donnees_->DonneStructure(&contexte, 5, true);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Chaine.EstNulle());
}

TEST_F(FlexionsVariantes, FormesParFlexionEtVariante) {
  // (word, variant, inflection) -> first form number, 0 for none. Inflection
  // 0 is the main form; a word without variants is its own variant 0.
  for (auto [mot, variante, flexion, attendu] :
       std::vector<std::tuple<std::uint32_t, std::uint8_t, std::uint16_t, std::uint32_t>>{{5, 0, 21, 11},
                                                                                          {5, 1, 21, 21},
                                                                                          {5, 2, 21, 0},
                                                                                          {5, 0, 63, 0},
                                                                                          {5, 0, 0, 10},
                                                                                          {5, 1, 0, 20},
                                                                                          {9, 0, 0, 1},
                                                                                          {9, 0, 17, 2},
                                                                                          {9, 1, 17, 0}}) {
    std::uint32_t forme = 0;
    EXPECT_EQ(donnees_->DonneFlexionPourNoMotNoVar(mot, variante, flexion, forme), attendu != 0)
        << mot << " " << int(variante) << " " << flexion;
    EXPECT_EQ(forme, attendu) << mot << " " << int(variante) << " " << flexion;
  }

  Paires liste;
  ASSERT_TRUE(donnees_->DonneFlexionsPourNoMot(5, 21, liste));  // over all variants
  EXPECT_EQ(liste, (Paires{{11, 3}, {12, 1}, {21, 2}}));
  liste.clear();
  ASSERT_TRUE(donnees_->DonneFlexionsPourNoMotNoVar(5, 1, 21, liste));
  EXPECT_EQ(liste, (Paires{{21, 2}}));
  liste.clear();
  EXPECT_FALSE(donnees_->DonneFlexionsPourNoMot(5, 63, liste));
  EXPECT_TRUE(liste.empty());

  // More than one form for a region:
  // (variant, -1 for all, inflection, regions, all regions) -> answer.
  for (auto [variante, flexion, regions, toutes, attendu] :
       std::vector<std::tuple<int, std::uint16_t, std::uint8_t, std::uint8_t, bool>>{{-1, 21, 1, 0, true},
                                                                                     {-1, 21, 2, 0, true},
                                                                                     {0, 21, 2, 0, false},
                                                                                     {0, 21, 1, 0, true},
                                                                                     {0, 21, 2, 1, true},
                                                                                     {1, 21, 3, 1, false},
                                                                                     {-1, 26, 3, 1, false},
                                                                                     {-1, 63, 3, 1, false}}) {
    bool plus = !attendu;
    ASSERT_TRUE(variante < 0 ? donnees_->MotFlexionAPlusDUneFormePourRegion(5, flexion, regions, toutes, plus)
                             : donnees_->MotVarianteFlexionAPlusDUneFormePourRegion(
                                   5, static_cast<std::uint8_t>(variante), flexion, regions, toutes, plus));
    EXPECT_EQ(plus, attendu) << variante << " " << flexion << " " << int(regions) << " " << int(toutes);
  }
  bool plus = true;
  EXPECT_FALSE(donnees_->MotVarianteFlexionAPlusDUneFormePourRegion(5, 2, 21, 3, 1, plus));
  EXPECT_FALSE(donnees_->MotFlexionAPlusDUneFormePourRegion(4, 21, 3, 1, plus));
  EXPECT_TRUE(plus);
}

TEST_F(FlexionsVariantes, FichierManquantOuTronque) {
  DonneesFlexionsVariantesFrancais absent(kdt::UniChemin((chemin_.string() + ".absent")));
  EXPECT_FALSE(absent.EstOuvert());
  EXPECT_FALSE(absent.Erreur().empty());
  EXPECT_EQ(absent.LisStructure(nullptr, 5, false), nullptr);

  for (std::size_t taille : {std::size_t{0}, std::size_t{3}, octets_.size() - 1}) {
    kdt::Fichier::EcrisTout(kdt::UniChemin(chemin_.string()), octets_.data(), taille);
    DonneesFlexionsVariantesFrancais tronque{kdt::UniChemin(chemin_.string())};
    EXPECT_FALSE(tronque.EstOuvert()) << taille;
    std::uint32_t forme = 0;
    EXPECT_FALSE(tronque.DonneFlexionPourNoMotNoVar(5, 0, 21, forme)) << taille;
  }
}

// A record whose inflection count runs past the data raises the file's
// error rather than reading beyond it.
TEST_F(FlexionsVariantes, EnregistrementEndommage) {
  kdt::DonneesClefsEntierTriesSurDisque index(octets_.data(), octets_.size(), "test", 0);
  auto v = index.Vue();
  std::uint64_t adresse = 0;
  ASSERT_TRUE(index.Cherche(v, 5, false, nullptr, nullptr, &adresse));
  auto octets = octets_;
  octets[index.DebutDonnees() + adresse + 3] = 0x7F;  // the count after the 3-byte pair: 127 inflections
  kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(chemin_.string()), octets.data(), octets.size());
  DonneesFlexionsVariantesFrancais endommage{kdt::UniChemin(chemin_.string())};
  ASSERT_TRUE(endommage.EstOuvert());
  EXPECT_THROW(endommage.LisStructure(nullptr, 5, false), kdt::exceptions::Exception);
  EXPECT_NE(endommage.LisStructure(nullptr, 9, false), nullptr);  // the other record still reads
  // The answers raise it each time: a record that failed is not kept as absent.
  std::uint32_t forme = 0;
  for (int fois = 0; fois < 2; ++fois)
    EXPECT_THROW(endommage.DonneFlexionPourNoMotNoVar(5, 0, 21, forme), kdt::exceptions::Exception) << fois;
}

// The records read are kept by word number modulo 1,024: two words of the
// same place, asked in turn, each keep their own answers.
TEST_F(FlexionsVariantes, MotsDeMemePlaceDansLesEnregistrementsLus) {
  kdt::EcrivainDonneesClefsEntier index;
  for (auto [no, flexion, forme] : {std::tuple{9u, 17, 2u}, std::tuple{9u + 1024u, 17, 7u}}) {
    StructureFlexionsVariantesFrancais s;
    s.MetsPaire({1, 0});
    s.Flexions = {Flexion(static_cast<std::uint8_t>(flexion), forme, 3)};
    kdt::TamponEcriture t;
    s.Ecris(t);
    index.Ajoute(no, t);
  }
  kdt::TamponEcriture t;
  index.Termine(t);
  kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(chemin_.string()), t.Octets().data(), t.Taille());
  DonneesFlexionsVariantesFrancais donnees{kdt::UniChemin(chemin_.string())};
  ASSERT_TRUE(donnees.EstOuvert()) << donnees.Erreur();
  for (std::uint32_t no : {9u, 1033u, 9u, 1033u, 2057u}) {
    std::uint32_t forme = 0;
    EXPECT_EQ(donnees.DonneFlexionPourNoMotNoVar(no, 0, 17, forme), no != 2057u) << no;
    EXPECT_EQ(forme, no == 9u ? 2u : no == 1033u ? 7u : 0u) << no;
  }
}

// A form lists its inflections in any order: the pairs of one inflection
// come in list order, inflection 0 gives the main pair first and leaves out
// an entry of the main form; the kept record answers as the first reading.
TEST_F(FlexionsVariantes, FlexionsHorsDOrdre) {
  StructureFlexionsVariantesFrancais s;
  s.MetsPaire({1, 0});
  s.Flexions = {Flexion(26, 5, 3), Flexion(21, 4, 1), Flexion(0, 1, 3), Flexion(21, 3, 2), Flexion(0, 6, 2),
                Flexion(17, 2, 3)};
  EcritMotSeul(s, chemin_.string());
  DonneesFlexionsVariantesFrancais donnees{kdt::UniChemin(chemin_.string())};
  ASSERT_TRUE(donnees.EstOuvert()) << donnees.Erreur();
  for (int fois = 0; fois < 2; ++fois)
    for (const auto& [flexion, attendues] : std::vector<std::pair<std::uint16_t, Paires>>{
             {21, {{4, 1}, {3, 2}}}, {0, {{1, 0}, {6, 2}}}, {26, {{5, 3}}}, {17, {{2, 3}}}, {63, {}}, {300, {}}}) {
      Paires liste;
      EXPECT_EQ(donnees.DonneFlexionsPourNoMot(9, flexion, liste), !attendues.empty()) << flexion << " " << fois;
      EXPECT_EQ(liste, attendues) << flexion << " " << fois;
    }
}

// The records a thread keeps belong to the object that read them: two
// objects asked in turn, and one made where a destroyed one stood, each
// answer from their own file.
TEST_F(FlexionsVariantes, EnregistrementsLusParObjet) {
  auto fichier = [&](std::uint32_t forme) {
    const std::string chemin = chemin_.string() + "." + std::to_string(forme);
    StructureFlexionsVariantesFrancais s;
    s.MetsPaire({1, 0});
    s.Flexions = {Flexion(17, forme, 3)};
    EcritMotSeul(s, chemin);
    return chemin;
  };
  auto forme = [](const DonneesFlexionsVariantesFrancais& d) {
    std::uint32_t f = 0;
    EXPECT_TRUE(d.DonneFlexionPourNoMotNoVar(9, 0, 17, f));
    return f;
  };
  const std::string sept = fichier(7), huit = fichier(8);
  auto autre = std::make_unique<DonneesFlexionsVariantesFrancais>(kdt::UniChemin(sept));
  for (int fois = 0; fois < 2; ++fois) {
    EXPECT_EQ(forme(*donnees_), 2u);
    EXPECT_EQ(forme(*autre), 7u);
  }
  autre.reset();
  autre = std::make_unique<DonneesFlexionsVariantesFrancais>(kdt::UniChemin(huit));
  EXPECT_EQ(forme(*autre), 8u);
  EXPECT_EQ(forme(*donnees_), 2u);
  std::filesystem::remove(sept);
  std::filesystem::remove(huit);
}

TEST(DonneesFlexionsVariantesPartagees, UnSeulObjet) {
  auto* a = DonneesFlexionsVariantesFrancais::Partagee();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(DonneesFlexionsVariantesFrancais::Partagee(), a);
}

}  // namespace
