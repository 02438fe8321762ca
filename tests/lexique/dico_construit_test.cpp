// The seven dictionary files built from the lexicon, read by the dictionary's
// own search object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "commun/chemins_test.h"
#include "commun/dico_construit_test.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche/structure_dico.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "dico/formes/valeur_trait.h"
#include "mots/table_mots_fixes.h"
#include "kdt/serialiseurs.h"
#include "verbule/contexte_perso.h"
#include "verbule/noms_fichiers.h"

namespace {

using DicoConstruit = DicoConstruitTest;

TEST_F(DicoConstruit, AvoirEtMangeaient) {
  std::shared_ptr<rdico::InfoFormeDicoFrancais> avoir;
  ASSERT_TRUE(recherche_->DonneInfoFormePourNoMot(92227, avoir));
  EXPECT_EQ(avoir->Forme, kdt::ChaineN("avoir"));
  EXPECT_EQ(avoir->InfoMot->NoCateg, 151);
  EXPECT_TRUE(avoir->ContientFlexion(63));
  auto eu = Entree("eu", 151);
  ASSERT_NE(eu, nullptr);
  EXPECT_EQ(eu->NoMot, 92227u);
  EXPECT_TRUE(eu->ContientFlexion(65));

  auto m = Entree("mangeaient", 151);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->FormeCanonique, kdt::ChaineN("manger"));
  EXPECT_EQ(m->NbFlexions(), 1u);
  EXPECT_TRUE(m->ContientFlexion(32));
  auto mange = Entree("mange", 151);
  ASSERT_NE(mange, nullptr);
  for (std::uint8_t f : {21, 23, 45, 47, 69}) EXPECT_TRUE(mange->ContientFlexion(f)) << int(f);
}

TEST_F(DicoConstruit, CategoriesTraitsEtDescripteurs) {
  auto belleN = Entree("belle", 45), belleA = Entree("belle", 51);
  ASSERT_NE(belleN, nullptr);
  ASSERT_NE(belleA, nullptr);
  EXPECT_TRUE(belleA->ContientFlexion(19));
  EXPECT_EQ(belleA->FormeCanonique, kdt::ChaineN("beau"));

  auto au = Entree("au", 53);
  ASSERT_NE(au, nullptr);
  EXPECT_TRUE(au->TrouveAttribut(1440, nullptr));

  auto nous = Entree("nous", 113);
  ASSERT_NE(nous, nullptr);
  ValeurTrait personne;
  ASSERT_TRUE(nous->TrouveAttribut(442, &personne));
  EXPECT_EQ(personne.PremierEntier(), 4);

  auto marie = Entree("Marie", 68);
  ASSERT_NE(marie, nullptr);
  bool prenom = false;
  for (const auto& d : marie->InfoMot->Descripteurs) prenom |= d.Code1 == 0 && d.Code2 == 1783;
  EXPECT_TRUE(prenom);

  auto hibou = Entree("hibou", 45);
  ASSERT_NE(hibou, nullptr);
  EXPECT_TRUE(hibou->TrouveAttribut(1230, nullptr));

  auto paraitre = Entree("paraitre", 151);
  ASSERT_NE(paraitre, nullptr);
  EXPECT_EQ(paraitre->Info & 3u, 2u);  // rectified spelling only
}

TEST_F(DicoConstruit, ChaqueMotFixeSeLitDansSaCategorie) {
  int manquants = 0;
  for (int n = 1; n <= kNbMotsFixes && manquants < 10; ++n) {
    const EntreeMotFixe& f = TableMotsFixes[n];
    std::shared_ptr<rdico::InfoFormeDicoFrancais> forme;
    if (!recherche_->DonneInfoFormePourNoMot(static_cast<std::uint32_t>(f.noMot), forme) ||
        forme->InfoMot->NoCateg != f.categorie) {
      ADD_FAILURE() << "mot fixe " << n << " (" << kdt::Utf16VersUtf8(f.texte) << ")";
      ++manquants;
    }
  }
}

TEST_F(DicoConstruit, FlexionsEtVariantes) {
  std::ifstream in(std::filesystem::path(kDonneesConstruites) / "Dicos" / kNomDicoFlexionsVariantesFrancais,
                   std::ios::binary);
  std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  kdt::TamponMemoire t(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
  std::uint64_t n = kdt::SerialiseurVarElias::Lis64(t);
  ASSERT_EQ(t.LisOctet(), 3);
  ASSERT_EQ(t.LisOctet(), 4);
  std::uint64_t taille = kdt::SerialiseurVarElias::Lis64(t);
  std::size_t debutEntrees = t.Position(), debutDonnees = debutEntrees + n * 7;
  ASSERT_EQ(debutDonnees + taille, octets.size());

  auto mangeaient = Entree("mangeaient", 151);
  ASSERT_NE(mangeaient, nullptr);
  const auto& s = recherche_->Prive()->DonneStructure();
  // Bisection over the entries, as the article readers do.
  std::uint64_t bas = 0, haut = n, adresse = UINT64_MAX;
  while (bas < haut) {
    std::uint64_t milieu = bas + (haut - bas) / 2;
    t.MetsPosition(debutEntrees + milieu * 7);
    std::uint64_t cle = t.LisEntier(3);
    if (cle == mangeaient->NoMot) {
      adresse = t.LisEntier(4);
      break;
    }
    if (cle < mangeaient->NoMot)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  ASSERT_NE(adresse, UINT64_MAX);
  t.MetsPosition(debutDonnees + adresse);
  std::uint64_t canonique = t.LisEntier(3);
  EXPECT_EQ(canonique >> 3, static_cast<std::uint64_t>(s.NoFormePourForme(kdt::ChaineN("manger"))));
  std::uint64_t nbFlexions = kdt::SerialiseurVarElias::Lis64(t);
  EXPECT_GT(nbFlexions, 40u);
  bool trouve = false;
  for (std::uint64_t i = 0; i < nbFlexions; ++i) {
    std::uint8_t flexion = t.LisOctet();
    std::uint64_t p = t.LisEntier(3);
    if (flexion == 32) {
      EXPECT_EQ(p >> 3, static_cast<std::uint64_t>(s.NoFormePourForme(kdt::ChaineN("mangeaient"))));
      EXPECT_EQ(p & 7, 3u);
      trouve = true;
    }
  }
  EXPECT_TRUE(trouve);
  EXPECT_EQ(kdt::SerialiseurVarElias::Lis64(t), 0u);  // no variant
}

}  // namespace
