// The locution index of a small written dictionary: locution numbers, their
// spellings and information, the analogies of a word and the context test.
#include <gtest/gtest.h>

#include "constantes/libelles_categories.h"
#include "dico/recherche/index_locutions.h"
#include "dico_test.h"
#include "module/mot_resultat_fr.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

using indexdefloc::InfoLocutionAnalogie;
using indexdefloc::kPremierNoLocution;

// The two spellings with blanks are the locutions, numbered in this order: "bien sûr" first,
// "pomme de terre" second. These numbers are distinct from the word numbers 21 and 14 in the rows.
const std::vector<LigneDico> kLignes = {
    {"bien sûr", 21, "", 35, {}},
    {"chat", 10, "chat", 45, {17}},
    {"pomme", 13, "pomme", 45, {19}},
    {"pomme de terre", 14, "", 45, {19}},
};

TEST(IndexLocutions, NumerosEtInformations) {
  DicoTest dico(kLignes);
  // The index is a reference into the opened dictionary, so r must stay alive as long as it is
  // used.
  auto r = dico.Ouvre();
  const auto& index = StructureDe(*r).DonneIndexLocutions();
  ASSERT_EQ(index.NbLocutions(), 2u);
  // 197,919 is a word number; 197,920 the first locution.
  EXPECT_FALSE(index.InfoLocutionPourNo(kPremierNoLocution - 1, nullptr));
  EXPECT_EQ(index.FormeLocutionPourNo(kPremierNoLocution).PreteUTF8(), "bien sûr");
  InfoLocutionAnalogie info;
  ASSERT_TRUE(index.InfoLocutionPourNo(kPremierNoLocution + 1, &info));
  // The information leads from the locution number back to the word number of the row, 14.
  EXPECT_EQ(info.Numero, 14u);
  EXPECT_EQ(index.NoLocutionPourForme(kdt::ChaineN("pomme de terre")), kPremierNoLocution + 1);
  // With two locutions the last number is the first plus 1, so plus 2 is just past the end. The
  // output may be null when only the existence matters.
  EXPECT_FALSE(index.InfoLocutionPourNo(kPremierNoLocution + 2, nullptr));
  EXPECT_TRUE(index.FormeLocutionPourNo(kPremierNoLocution + 2).EstNulle());
  // Zero means no locution: "chat" is in the dictionary but is a single word.
  EXPECT_EQ(index.NoLocutionPourForme(kdt::ChaineN("chat")), 0u);
  // The lexicon gives no analogy.
  std::uint32_t v1 = 7, v2 = 7;
  // The list starts with one element and both values with 7, so that the checks show them reset
  // even though the lookup fails.
  indexdefloc::ListeAnalogies analogies(1);
  EXPECT_FALSE(index.AnalogiesPourNoMot(14, 1, &analogies, &v1, &v2));
  EXPECT_TRUE(analogies.empty());
  EXPECT_EQ(v1 + v2, 0u);
  EXPECT_FALSE(index.AnalogiesPourTexte(kdt::ChaineN("Pomme"), nullptr));
}

TEST(IndexLocutions, SelonLeContexte) {
  ContextePerso perso;
  auto reglages = std::make_shared<ReglagesFR>(perso);
  perso.InstalleReglages(1, reglages, true);
  // libre keeps its default flags and serves as the control case.
  InfoLocutionAnalogie exclue, quebec, libre;
  exclue.Drapeaux = 1;
  quebec.Drapeaux = 2;
  // Flag 1 excludes the locution when the last argument is 1 and has no effect when it is 0.
  EXPECT_FALSE(indexdefloc::InfoLocutionEstOKPourContexte(&perso, exclue, 1));
  EXPECT_TRUE(indexdefloc::InfoLocutionEstOKPourContexte(&perso, exclue, 0));
  EXPECT_TRUE(indexdefloc::InfoLocutionEstOKPourContexte(&perso, libre, 1));
  // Flag 2 depends on the author's region instead: refused under the initial settings, accepted
  // once the region is 3.
  EXPECT_FALSE(indexdefloc::InfoLocutionEstOKPourContexte(&perso, quebec, 0));
  reglages->Mets(reglages_fr::pos::kAuteurRegion, static_cast<std::int32_t>(3));
  EXPECT_TRUE(indexdefloc::InfoLocutionEstOKPourContexte(&perso, quebec, 0));
}

}  // namespace

namespace {

// Builds a form bearing the given attribute codes, each with the integer value 1, and the given
// information bits on its word.
std::shared_ptr<rdico::InfoFormeDicoFrancais> FormeAvec(std::initializer_list<std::uint16_t> traits,
                                                        std::uint32_t infoMot = 0) {
  auto f = std::make_shared<rdico::InfoFormeDicoFrancais>();
  f->InfoMot->Info = infoMot;
  for (std::uint16_t t : traits) {
    rdico::EntreeAttribut e;
    e.Code = t;
    e.Valeur = ValeurTrait::Entier(1);
    f->Attributs.push_back(e);
  }
  return f;
}

// The interface's result words: one of the last form given for any word.
class FabriqueEssai : public indexdefloc::FabriqueMotsResultats {
 public:
  std::unique_ptr<MotResultatImpl> MotResultatPourNo(std::uint32_t no) override {
    // Without a form the factory has no word to give; setting the field between calls is how the
    // test steers the index.
    if (!forme) return nullptr;
    return std::make_unique<MotResultatFR>(static_cast<int>(no), static_cast<int>(no), kdt::ChaineN("chat"), 45,
                                           kdt::ChaineN(""), kdt::ChaineN(""), 0, rdico::kIdentDicoPlumeralFR, forme);
  }
  // Passes the arguments straight into the word, so the test can read back what the index asked
  // for. No form is attached.
  std::unique_ptr<MotResultatImpl> NouveauMotResultat(std::uint32_t no, std::uint32_t representant,
                                                      const kdt::ChaineN& texte, std::uint16_t categorie, int valeur,
                                                      const kdt::ChaineN& ident) override {
    return std::make_unique<MotResultatFR>(static_cast<int>(no), static_cast<int>(representant), texte, categorie,
                                           kdt::ChaineN(""), kdt::ChaineN(""), valeur, ident, nullptr);
  }
  std::shared_ptr<rdico::InfoFormeDicoFrancais> forme;
};

}  // namespace

TEST(IndexLocutions, MotResultatPourNo) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  const auto& index = StructureDe(*r).DonneIndexLocutions();
  ContextePerso perso;
  auto reglages = std::make_shared<ReglagesFR>(perso);
  perso.InstalleReglages(1, reglages, true);
  FabriqueEssai interface;
  EXPECT_FALSE(index.DonneMotResultatPourNo(interface, &perso, 10, nullptr));  // the interface has none

  interface.forme = FormeAvec({});
  auto mot = index.DonneMotResultatPourNo(interface, &perso, 10, nullptr);
  ASSERT_TRUE(mot);
  EXPECT_EQ(mot->NoMot(), 10);
  interface.forme = FormeAvec({}, 1u << 22);
  mot = index.DonneMotResultatPourNo(interface, &perso, 10, nullptr);
  ASSERT_TRUE(mot);
  // Bit 22 changes the label: the word was built with category 45 but shows the short name of
  // category 67, for display and for sorting alike.
  EXPECT_EQ(mot->ChaineCateg(), NomsCategoriesCourts()[67]);
  EXPECT_EQ(mot->ChaineCategPourTri(), NomsCategoriesCourts()[67]);
  // Attribute 58 rejects the word outright, although the factory can supply it.
  interface.forme = FormeAvec({58});
  EXPECT_FALSE(index.DonneMotResultatPourNo(interface, &perso, 10, nullptr));
  interface.forme = FormeAvec({3167});
  // Attribute 3167 rejects the word until the region is set to 3. The number just below the first
  // locution is still a word number, so the word comes from the factory's form.
  EXPECT_FALSE(index.DonneMotResultatPourNo(interface, &perso, kPremierNoLocution - 1, nullptr));
  reglages->Mets(reglages_fr::pos::kAuteurRegion, static_cast<std::int32_t>(3));
  EXPECT_TRUE(index.DonneMotResultatPourNo(interface, &perso, kPremierNoLocution - 1, nullptr));

  // A locution: a new word of category 677 with its analogy information.
  InfoLocutionAnalogie info;
  // A stale value, to show that the call overwrites it: 14 on success, 0 when the number is past
  // the end.
  info.Numero = 99;
  mot = index.DonneMotResultatPourNo(interface, &perso, kPremierNoLocution + 1, &info);
  ASSERT_TRUE(mot);
  EXPECT_EQ(mot->ChaineMot().PreteUTF8(), "pomme de terre");
  // The category is 677, not the 45 of the dictionary row, and the representative is the row's
  // word number, 14.
  EXPECT_EQ(mot->NoCateg(), 677);
  EXPECT_EQ(mot->NoMotRepresentant(), 14);
  EXPECT_EQ(mot->ChaineCateg(), NomsCategoriesCourts()[677]);
  EXPECT_EQ(info.Numero, 14u);
  EXPECT_FALSE(index.DonneMotResultatPourNo(interface, &perso, kPremierNoLocution + 2, &info));
  EXPECT_EQ(info.Numero, 0u);
}
