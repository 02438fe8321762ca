// The seven dictionary files built from the lexicon, read by the dictionary's
// own search object.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "commun/chemins_test.h"
#include "commun/dico_construit_test.h"
#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/formes/collections_attributs.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/formes/valeur_trait.h"
#include "dico/recherche/structure_dico.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "kdt/serialiseurs.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/contexte_perso.h"
#include "verbule/emplacement_fichiers.h"
#include "verbule/noms_fichiers.h"

namespace {

using Paires = std::vector<PaireNoFormeRegions>;

// The shared fixture, with the inflections file opened on demand.
class DicoConstruit : public DicoConstruitTest {
 protected:
  // Runs once after the last test of the suite. It hides the base version, so it has to call it
  // explicitly. The pointers go back to null so that OuvreFlexions opens the files afresh if the
  // suite is run again in the same process; deleting null is harmless when no test opened them.
  static void TearDownTestSuite() {
    delete flexions_;
    flexions_ = nullptr;
    delete contexteFlexions_;
    contexteFlexions_ = nullptr;
    DicoConstruitTest::TearDownTestSuite();
  }
  // A context holding its own search of the built dictionary, and the
  // inflections file, for the spellings of form numbers.
  static void OuvreFlexions() {
    // Every test that needs the inflections calls this first, so none depends on another having
    // run before it.
    if (flexions_) return;
    std::filesystem::path dicos = std::filesystem::path(kDonneesConstruites) / "Dicos";
    // The context has to exist before the search, because Ouvre takes it as an argument. The
    // context then receives that search through a shared pointer.
    contexteFlexions_ = new ContextePerso();
    contexteFlexions_->InstalleRechercheDico(
        1, std::shared_ptr<rdico::InterfaceRechercheDico>(
               rdico::RechercheDicoGrimoireFrancais::Ouvre(*contexteFlexions_, kdt::UniChemin(dicos.string()))));
    // Assigned last, so a non-null flexions_ also tells that the context and its search are ready.
    flexions_ =
        new DonneesFlexionsVariantesFrancais(kdt::UniChemin((dicos / kNomDicoFlexionsVariantesFrancais).string()));
  }

  // Static because googletest builds a new fixture object for each test, while these two must
  // outlive a single test. The suite owns them and TearDownTestSuite frees them.
  static ContextePerso* contexteFlexions_;
  static DonneesFlexionsVariantesFrancais* flexions_;
};
ContextePerso* DicoConstruit::contexteFlexions_ = nullptr;
DonneesFlexionsVariantesFrancais* DicoConstruit::flexions_ = nullptr;

TEST_F(DicoConstruit, AvoirEtMangeaient) {
  std::shared_ptr<rdico::InfoFormeDicoFrancais> avoir;
  // Looking up by word number yields the form of the word itself, here the infinitive, inflection
  // 63.
  ASSERT_TRUE(recherche_->DonneInfoFormePourNoMot(92227, avoir));
  EXPECT_EQ(avoir->Forme, kdt::ChaineN("avoir"));
  EXPECT_EQ(avoir->InfoMot->NoCateg, 151);
  EXPECT_TRUE(avoir->ContientFlexion(63));
  auto eu = Entree("eu", 151);
  ASSERT_NE(eu, nullptr);
  // An inflected form carries the number of its lemma: «eu» leads back to 92227 and keeps its own
  // inflection, 65.
  EXPECT_EQ(eu->NoMot, 92227u);
  EXPECT_TRUE(eu->ContientFlexion(65));

  auto m = Entree("mangeaient", 151);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->FormeCanonique, kdt::ChaineN("manger"));
  EXPECT_EQ(m->NbFlexions(), 1u);
  EXPECT_TRUE(m->ContientFlexion(32));
  auto mange = Entree("mange", 151);
  ASSERT_NE(mange, nullptr);
  // The dictionary has one entry for «mange» as a verb, which gathers the present indicative (21,
  // 23), the present subjunctive (45, 47) and the imperative (69). The cast to int makes a failure
  // print a number, since a uint8_t would print as a character.
  for (std::uint8_t f : {21, 23, 45, 47, 69}) EXPECT_TRUE(mange->ContientFlexion(f)) << int(f);
}

// The possessive and demonstrative determiners that the lexicon lists as
// lemmas of their own are forms of «son», «mon», «ce»…, with their
// inflections; the fixed words copied from them keep their own spelling.
TEST_F(DicoConstruit, DeterminantsFormesDeLeurLemme) {
  // Each row gives a spelling, the fixed word whose number it must share, and its inflection. For
  // example «sa» must carry the number of «son» with 19, feminine singular, and «ses» the same
  // number with 18, masculine plural.
  for (auto [forme, fixe, flexion] :
       {std::tuple{"sa", MotFixeSonDet, 19}, std::tuple{"ses", MotFixeSonDet, 18}, std::tuple{"mes", MotFixeMon, 18},
        std::tuple{"cette", MotFixeCeDet, 19}, std::tuple{"ces", MotFixeCeDet, 18}}) {
    auto e = Entree(forme, 53);
    ASSERT_NE(e, nullptr) << forme;
    EXPECT_EQ(e->NoMot, static_cast<std::uint32_t>(DonneNoMotPourMotFixe(fixe))) << forme;
    EXPECT_TRUE(e->ContientFlexion(static_cast<std::uint8_t>(flexion))) << forme;
  }
  // Entree searches by spelling and category, and returns null when that pair does not exist.
  EXPECT_EQ(Entree("ces", 45), nullptr) << "the noun «ce» does not take the determiner's forms";
}

TEST_F(DicoConstruit, CategoriesTraitsEtDescripteurs) {
  // The same spelling has one entry per category, so «belle» is looked up once as a noun and once
  // as an adjective.
  auto belleN = Entree("belle", 45), belleA = Entree("belle", 51);
  ASSERT_NE(belleN, nullptr);
  ASSERT_NE(belleA, nullptr);
  EXPECT_TRUE(belleA->ContientFlexion(19));
  EXPECT_EQ(belleA->FormeCanonique, kdt::ChaineN("beau"));

  auto au = Entree("au", 53);
  ASSERT_NE(au, nullptr);
  // A null second argument asks just whether the attribute is present.
  EXPECT_TRUE(au->TrouveAttribut(1440, nullptr));

  auto nous = Entree("nous", 113);
  ASSERT_NE(nous, nullptr);
  ValeurTrait personne;
  ASSERT_TRUE(nous->TrouveAttribut(442, &personne));
  // Same value as the tag table gives for a first person plural: 4, not 1.
  EXPECT_EQ(personne.PremierEntier(), 4);

  auto marie = Entree("Marie", 68);
  ASSERT_NE(marie, nullptr);
  bool prenom = false;
  // The descriptors are scanned in full, as their order is not part of the check. 1783 is the code
  // that the tag :M1 gives to «Marie».
  for (const auto& d : marie->InfoMot->Descripteurs) prenom |= d.Code1 == 0 && d.Code2 == 1783;
  EXPECT_TRUE(prenom);

  auto hibou = Entree("hibou", 45);
  ASSERT_NE(hibou, nullptr);
  EXPECT_TRUE(hibou->TrouveAttribut(1230, nullptr));

  auto paraitre = Entree("paraitre", 151);
  ASSERT_NE(paraitre, nullptr);
  // The two low bits of Info use the same mask as the tag table, where /R gives 2.
  EXPECT_EQ(paraitre->Info & 3u, 2u);  // rectified spelling only
}

TEST_F(DicoConstruit, ChaqueMotFixeSeLitDansSaCategorie) {
  int manquants = 0;
  // Fixed words are numbered from 1 to kNbMotsFixes inclusive. The loop ends early after ten
  // failures.
  for (int n = 1; n <= kNbMotsFixes && manquants < 10; ++n) {
    const EntreeMotFixe& f = TableMotsFixes[n];
    // Declared inside the loop so that a failed lookup cannot leave the previous word's form in
    // place.
    std::shared_ptr<rdico::InfoFormeDicoFrancais> forme;
    // The order of the two tests matters: forme is dereferenced only once the lookup has
    // succeeded.
    if (!recherche_->DonneInfoFormePourNoMot(static_cast<std::uint32_t>(f.noMot), forme) ||
        forme->InfoMot->NoCateg != f.categorie) {
      ADD_FAILURE() << "mot fixe " << n << " (" << kdt::Utf16VersUtf8(f.texte) << ")";
      ++manquants;
    }
  }
}

// The inflections-and-variants file read back, its spellings taken from the
// dictionary of a context.
TEST_F(DicoConstruit, FlexionsEtVariantes) {
  OuvreFlexions();
  const ContextePerso& contexte = *contexteFlexions_;
  const DonneesFlexionsVariantesFrancais& donnees = *flexions_;
  // The constructor does not report a failed opening by itself, so the state is checked before any
  // read, with the message from Erreur.
  ASSERT_TRUE(donnees.EstOuvert()) << donnees.Erreur();
  const auto& s = recherche_->Prive()->DonneStructure();

  auto mangeaient = Entree("mangeaient", 151);
  ASSERT_NE(mangeaient, nullptr);
  // Querying with the number found through «mangeaient» returns the structure of «manger», because
  // an inflected form shares its lemma's number.
  auto manger = donnees.DonneStructure(&contexte, mangeaient->NoMot, true);
  ASSERT_NE(manger, nullptr);
  EXPECT_EQ(manger->Chaine, kdt::ChaineN("manger"));
  // The form number kept in the inflections file must be the one the dictionary's own structure
  // gives for that spelling; otherwise the spellings read through the context would be those of
  // other words.
  EXPECT_EQ(manger->NoForme, static_cast<std::uint32_t>(s.NoFormePourForme(kdt::ChaineN("manger"))));
  EXPECT_GT(manger->Flexions.size(), 40u);
  EXPECT_TRUE(manger->Variantes.empty());  // one word for both spellings
  // Without this flag the loop would pass silently if inflection 32 were missing from the list.
  bool trouve = false;
  for (const auto& f : manger->Flexions)
    if (f->NoFlexion == 32) {
      EXPECT_EQ(f->Chaine, kdt::ChaineN("mangeaient"));
      EXPECT_EQ(f->Regions, 3u);
      trouve = true;
    }
  EXPECT_TRUE(trouve);

  // «entraînement» and «entrainement» are each other's variant.
  auto trad = Entree("entraînement", 45), rect = Entree("entrainement", 45);
  ASSERT_NE(trad, nullptr);
  ASSERT_NE(rect, nullptr);
  // Both directions are checked with the same steps: starting from either spelling, the other one
  // must be the second variant.
  for (auto [mot, autre, pluriel] :
       {std::tuple{trad, "entrainement", "entrainements"}, std::tuple{rect, "entraînement", "entraînements"}}) {
    auto e = donnees.DonneStructure(&contexte, mot->NoMot, true);
    ASSERT_NE(e, nullptr);
    // Fatal because entries 0 and 1 are read just below.
    ASSERT_EQ(e->Variantes.size(), 2u);  // its own spelling, then the other
    EXPECT_EQ(e->Variantes[0]->Chaine, mot->Forme);
    EXPECT_EQ(e->Variantes[1]->Chaine, kdt::ChaineN(autre));
    std::uint32_t forme = 0;
    // Variant 1 is the other spelling, so asking for the plural (18) of «entraînement» in that
    // variant gives the number of «entrainements». The file returns a form number; the context's
    // dictionary turns it into text.
    ASSERT_TRUE(donnees.DonneFlexionPourNoMotNoVar(mot->NoMot, 1, 18, forme));
    EXPECT_EQ(donnees.DonneChainePourNoForme(contexte, forme), kdt::ChaineN(pluriel));
  }

  // «payer» has two forms of the indicative present third singular.
  auto paie = Entree("paie", 151);
  ASSERT_NE(paie, nullptr);
  bool plus = false;
  // The return value says whether the question could be answered, and the answer itself comes back
  // in plus.
  ASSERT_TRUE(donnees.MotFlexionAPlusDUneFormePourRegion(paie->NoMot, 23, 3, 0, plus));
  EXPECT_TRUE(plus);
  // plus is still true from «payer», so reading false afterwards proves that the call wrote the
  // answer for «manger».
  ASSERT_TRUE(donnees.MotFlexionAPlusDUneFormePourRegion(mangeaient->NoMot, 23, 3, 0, plus));
  EXPECT_FALSE(plus);
}

// A verb the lexicon lacks, conjugated on a lexicon verb: its forms read like
// any verb's, in the dictionary and in the inflections file.
TEST_F(DicoConstruit, VerbeAjouteConjugue) {
  OuvreFlexions();
  const ContextePerso& contexte = *contexteFlexions_;
  const DonneesFlexionsVariantesFrancais& donnees = *flexions_;
  // The added verb is reached through the table of fixed words, which holds its word number.
  const std::uint32_t textoter = static_cast<std::uint32_t>(TableMotsFixes[MotFixeTextoter].noMot);
  // Each pair makes a round trip. For 32, the inflections file must give one form, spelled
  // «textotaient»; looking up that spelling as a verb must lead back to the number of «textoter»,
  // with 32 among its inflections.
  for (auto [flexion, forme] : std::vector<std::pair<std::uint16_t, const char*>>{{63, "textoter"},
                                                                                  {21, "textote"},
                                                                                  {26, "textotent"},
                                                                                  {32, "textotaient"},
                                                                                  {44, "textotèrent"},
                                                                                  {38, "textoteront"},
                                                                                  {65, "textoté"},
                                                                                  {68, "textotées"},
                                                                                  {64, "textotant"},
                                                                                  {70, "textotons"}}) {
    // A new list for each inflection, so the size checked below counts the forms of this one
    // alone.
    Paires liste;
    ASSERT_TRUE(donnees.DonneFlexionsPourNoMot(textoter, flexion, liste));
    ASSERT_EQ(liste.size(), 1u) << flexion;
    EXPECT_EQ(donnees.DonneChainePourNoForme(contexte, liste[0].NoForme), kdt::ChaineN(forme)) << flexion;
    auto e = Entree(forme, 151);
    ASSERT_NE(e, nullptr) << forme;
    EXPECT_EQ(e->NoMot, textoter) << forme;
    EXPECT_EQ(e->FormeCanonique, kdt::ChaineN("textoter")) << forme;
    // ContientFlexion is given a byte; the codes listed here go up to 70, so the cast loses
    // nothing.
    EXPECT_TRUE(e->ContientFlexion(static_cast<std::uint8_t>(flexion))) << forme;
  }
  // Every fixed verb, placeholders included, has an infinitive (but the
  // presentatives, verbs without conjugation).
  for (int n = 1; n <= kNbMotsFixes; ++n) {
    const EntreeMotFixe& f = TableMotsFixes[n];
    if (f.categorie != 151 || n == MotFixeVoici || n == MotFixeVoilaV) continue;
    Paires liste;
    // A successful call with an empty list counts as a failure too. The check is not fatal, so one
    // run names every verb without an infinitive.
    EXPECT_TRUE(donnees.DonneFlexionsPourNoMot(static_cast<std::uint32_t>(f.noMot), 63, liste) && !liste.empty())
        << kdt::Utf16VersUtf8(f.texte);
  }
}

}  // namespace

// The spelling listing reads the word's inflections from the shared
// inflections file of the data folder.
TEST_F(DicoConstruit, GraphiesDesFlexionsDuFichier) {
  OuvreFlexions();
  // The data folder and the spelling source are global settings. Both must be in place before the
  // first DonnePremiereGraphie, which has no file argument and finds the inflections through them.
  EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin(kDonneesConstruites));
  rdico::InstalleSourceGraphiesFlexion(&SourceGraphiesFlexionFR());
  auto mangeaient = Entree("mangeaient", 151);
  ASSERT_NE(mangeaient, nullptr);
  // An inflection source is addressed by dictionary identity and word number together; the number
  // is that of «manger», reached through one of its forms.
  const rdico::IdentiteFlexion manger{&rdico::kIdentDicoPlumeralFR, mangeaient->NoMot};
  EXPECT_EQ(rdico::DonnePremiereGraphie(manger, contexteFlexions_, 32, 0, false), kdt::ChaineN("mangeaient"));
  EXPECT_EQ(rdico::DonnePremiereGraphie(manger, contexteFlexions_, 63, 0, false), kdt::ChaineN("manger"));
  // 17 is a masculine singular, which a verb does not have; a missing inflection gives a null
  // string.
  EXPECT_TRUE(rdico::DonnePremiereGraphie(manger, contexteFlexions_, 17, 0, false).EstNulle());
  // Put both global settings back to empty, so that tests run later do not read through this
  // source or folder.
  rdico::InstalleSourceGraphiesFlexion(nullptr);
  EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin());
}

// The government frames of regimes.tsv: one list-valued attribute per
// preposition, read back as frames with their weight, construction and kind.
TEST_F(DicoConstruit, CadresDeRegime) {
  // Each row names a word, its category, the attribute code of one preposition, and the
  // construction and kind expected in the frame.
  const struct {
    const char* forme;
    std::uint16_t categorie, code;
    std::uint16_t construction;
    std::uint32_t genre;
  } cas[] = {{"pense", 151, 4138, 0, 6},    {"parle", 151, 4151, 0, 6},  {"besoin", 45, 4145, 0, 5},
             {"soirée", 45, 4139, 2616, 2}, {"midi", 45, 4148, 2612, 2}, {"maison", 45, 4138, 2616, 1}};
  for (const auto& k : cas) {
    auto f = Entree(k.forme, k.categorie);
    ASSERT_NE(f, nullptr) << k.forme;
    // The attribute is looked up by code first, then its value is read as a list of frames. For
    // «soirée», code 4139 must give one frame of weight 128, construction 2616 and kind 2.
    EXPECT_TRUE(f->TrouveAttribut(k.code, nullptr)) << k.forme;
    std::vector<rdico::ArgumentDico> cadres;
    // The frames belong to the word, which several spellings may share, so the variant number of
    // the form found is passed along.
    f->InfoMot->DonneArguments(k.code, f->NoVariante, cadres);
    ASSERT_EQ(cadres.size(), 1u) << k.forme;
    EXPECT_EQ(cadres[0].Poids, 128);
    EXPECT_EQ(cadres[0].CodeA, k.construction) << k.forme;
    EXPECT_EQ(cadres[0].Genre, k.genre) << k.forme;
  }
  // A preposition the word does not take: no frame.
  auto f = Entree("pense", 151);
  EXPECT_FALSE(f->TrouveAttribut(4144, nullptr));
  std::vector<rdico::ArgumentDico> aucun;
  // The list starts empty and must stay so: «pense» has a frame under 4138, but asking for 4144
  // must not bring it back.
  f->InfoMot->DonneArguments(4144, f->NoVariante, aucun);
  EXPECT_TRUE(aucun.empty());
}
