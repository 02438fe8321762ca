// A form's inflection structure, its rectified-only inflected spellings and
// the category test against a personal word, over a source of structures
// written here.
#include <gtest/gtest.h>

#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/perso/forme_canonique_perso_fr.h"
#include "dico/perso/formes_dico_perso_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/dico_perso.h"
#include "verbule/fichier_dico_perso.h"

namespace {

// Builds one inflection entry; drapeaux goes into Regions. In these tests 3 puts the entry in both
// spelling systems and 2 in the rectified one only. CodeFlexion is not set here.
std::shared_ptr<StructureFlexionFrancais> Flexion(std::uint8_t no, std::uint8_t drapeaux, std::uint32_t forme) {
  auto f = std::make_shared<StructureFlexionFrancais>();
  f->NoFlexion = no;
  f->Regions = drapeaux;
  f->NoForme = forme;
  return f;
}

// Stands in for the dictionary's source of structures. Both spelling look-ups report a miss, so
// results can only come from the structures. DonneStructure ignores which word is asked for and
// hands out one shared structure, while personal words go through the real builder
// CreeFlexionsVariantesPourFormePerso.
class SourceEssai : public rdico::SourceGraphiesFlexion {
 public:
  bool DonneFlexionsPourNoMot(std::uint32_t, std::uint16_t, rdico::ListePairesGraphies&) const override {
    return false;
  }
  bool DonneFlexionsPourNoMotNoVar(std::uint32_t, std::uint8_t, std::uint16_t,
                                   rdico::ListePairesGraphies&) const override {
    return false;
  }
  std::shared_ptr<StructureFlexionsVariantesML> DonneStructure(const ContextePerso*, std::uint32_t noMot,
                                                               bool) const override {
    demande = noMot;
    return structure;
  }
  std::shared_ptr<StructureFlexionsVariantesML> DonneStructureDicoPerso(
      const rdico::InfoFormeCanoniqueDicoPerso& forme) const override {
    return CreeFlexionsVariantesPourFormePerso(forme);
  }
  // Shared with the code under test by pointer: a test changes it in place between calls, and can
  // compare the returned pointer with this one to prove it was passed through.
  std::shared_ptr<StructureFlexionsVariantesFrancais> structure =
      std::make_shared<StructureFlexionsVariantesFrancais>();
  // Last word number requested, which shows whether the form asked by its own number or by
  // another. Mutable because DonneStructure is const.
  mutable std::uint32_t demande = 0;
};

struct FormeStructure : ::testing::Test {
  void SetUp() override {
    // The source is installed globally by plain pointer to a fixture member. TearDown must take it
    // out again, since the fixture is destroyed right after and the pointer would dangle.
    rdico::InstalleSourceGraphiesFlexion(&source);
    // The default form is a noun of the main French dictionary; tests change one field at a time
    // from here to see what that field decides.
    forme.InfoMot->IdentDico = kdt::ChaineN(rdico::kIdentDicoPlumeralFR);
    forme.InfoMot->NoCateg = 45;
    forme.NoMot = 12;
  }
  void TearDown() override { rdico::InstalleSourceGraphiesFlexion(nullptr); }
  SourceEssai source;
  rdico::InfoFormeDicoFrancais forme;
};

}  // namespace

TEST_F(FormeStructure, FormesRectifieesSeulement) {
  // 19 and 18 only rectified, 20 in both systems: fs and mp, not fp.
  source.structure->Flexions = {Flexion(20, 3, 8), Flexion(19, 2, 7), Flexion(19, 2, 70), Flexion(18, 2, 9)};
  // Each flag starts at the opposite of its expected value, so a flag the call failed to write
  // would be caught. The text starts as "x" for the same reason: finding it empty shows it was
  // cleared.
  bool fs = false, fp = true, mp = false;
  kdt::ChaineN texte("x");
  EXPECT_TRUE(forme.DonneFormesRectifieesFlechies(nullptr, &fs, &fp, &mp, &texte, nullptr, nullptr));
  EXPECT_TRUE(fs);
  EXPECT_FALSE(fp);
  EXPECT_TRUE(mp);
  EXPECT_TRUE(texte.EstVide());  // no dictionary to spell form 7 in
  EXPECT_EQ(source.demande, 12u);

  // With variants, the form's own variant counts; an only-rectified one gives none.
  auto variante = std::make_shared<StructureVarianteFrancais>();
  variante->Regions = 1;
  variante->Flexions = {Flexion(20, 2, 5)};
  auto rectifiee = std::make_shared<StructureVarianteFrancais>();
  rectifiee->Regions = 2;
  rectifiee->Flexions = {Flexion(20, 2, 6)};
  // Once there are variants, the word's own Flexions no longer count. Variant 0 has only 20 as
  // rectified, so fs drops from true to false and fp rises to true, although the word's list still
  // holds 19.
  source.structure->Variantes = {variante, rectifiee};
  EXPECT_TRUE(forme.DonneFormesRectifieesFlechies(nullptr, &fs, &fp, &mp, nullptr, nullptr, nullptr));
  EXPECT_FALSE(fs);
  EXPECT_TRUE(fp);
  // NoVariante indexes Variantes from 0: 1 picks the variant whose Regions is 2, and 2 is past the
  // end of the two-element list, which must give false and not read outside it.
  forme.NoVariante = 1;
  EXPECT_FALSE(forme.DonneFormesRectifieesFlechies(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
  forme.NoVariante = 2;
  EXPECT_FALSE(forme.DonneFormesRectifieesFlechies(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));

  // Verbs and other dictionaries' forms have none.
  forme.NoVariante = 0;
  // Back on variant 0 the call would succeed, so the false result comes from the verb category
  // alone. The outputs are all null here, which the call accepts.
  forme.InfoMot->NoCateg = 151;
  EXPECT_FALSE(forme.DonneFormesRectifieesFlechies(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
  // The noun category is restored first, leaving the dictionary identifier as the only reason for
  // refusal.
  forme.InfoMot->NoCateg = 45;
  forme.InfoMot->IdentDico = kdt::ChaineN("DicoPerso");
  EXPECT_FALSE(forme.DonneFormesRectifieesFlechies(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
}

TEST_F(FormeStructure, StructureDuMotPrincipalOuPerso) {
  // NoMot is still 12 from SetUp, so a request for 40 shows that the representing word's number
  // takes precedence over the form's own.
  forme.NoMotRepresentant = 40;
  EXPECT_EQ(forme.DonneStructureFlexions(nullptr), source.structure);
  EXPECT_EQ(source.demande, 40u);

  // A personal form: the structure of the word of its number in the
  // context's personal dictionaries.
  ContextePerso contexte;
  auto dico =
      std::make_shared<rdico::DicoPersoFichier>(std::make_shared<rdico::CreationInfoFormeCanoniqueDicoPersoFR>());
  auto mot = std::make_shared<rdico::InfoFormeCanoniqueDicoPersoFR>();
  mot->InitAvecForme(kdt::ChaineN("zorglub"));
  mot->InfereAvecCategorie(kCategPersoNom);
  // The word number comes from the object Ajoute returns, so later look-ups use garde and not mot.
  const auto garde = dico->Ajoute(mot);
  contexte.InstalleDicoPerso(dico);
  forme.InfoMot->IdentDico = kdt::ChaineN("DicoPerso");
  // NoMotRepresentant is still 40, yet the look-up must succeed with this number: a personal form
  // is found by NoMot.
  forme.NoMot = garde->Identificateur();
  const auto s = std::dynamic_pointer_cast<StructureFlexionsVariantesFrancais>(forme.DonneStructureFlexions(&contexte));
  // These two checks stop the test before Flexions[0] is read through a null pointer or from an
  // empty list.
  ASSERT_TRUE(s);
  ASSERT_FALSE(s->Flexions.empty());
  EXPECT_EQ(s->Flexions[0]->CodeFlexion, 17);
  // The dictionary holds a single word, so the next number belongs to none and the result is null.
  forme.NoMot = garde->Identificateur() + 1;
  EXPECT_FALSE(forme.DonneStructureFlexions(&contexte));

  // Without a context's personal dictionaries a personal form has none.
  forme.InfoMot->IdentDico = kdt::ChaineN("DicoPerso");
  EXPECT_FALSE(forme.DonneStructureFlexions(nullptr));
}

TEST_F(FormeStructure, MemeCategorieQueLeMotPerso) {
  // This word is never added to a dictionary: the comparison needs only the category inferred from
  // kCategPersoNom.
  rdico::InfoFormeCanoniqueDicoPersoFR nom;
  nom.InitAvecForme(kdt::ChaineN("zorglub"));
  nom.InfereAvecCategorie(kCategPersoNom);
  // Confirms that the personal noun maps to 45, the category SetUp gives the form; otherwise the
  // two checks below would prove nothing.
  ASSERT_EQ(nom.CategorieDico(), 45);
  EXPECT_TRUE(forme.MemeCategorieQue(nom));
  forme.InfoMot->NoCateg = 51;
  EXPECT_FALSE(forme.MemeCategorieQue(nom));
}
