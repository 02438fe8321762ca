// Form filters of the searches by dictionary kind and options, and the
// special forms of the spelling list search.
#include <gtest/gtest.h>

#include "analex/formes_speciales_fr.h"
#include "dico/formes/categories_formes.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico_test.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/services_reglages.h"

namespace {

using rdico::InfoFormeDicoFrancais;
using rdico::OptionsRechercheDico;

// Description of a form for the filters. The defaults give an ordinary canonical form, so a case
// spells out just the traits that matter to it.
struct Forme {
  std::uint16_t categ = 20;
  std::uint32_t infoMot = 0;
  // Bits 0 to 2 are set; bit 2 (0x4) is the canonical flag, which a case clears by giving 0x3.
  std::uint32_t info = 0x7;
  std::vector<std::uint8_t> flexions = {};
  std::vector<std::uint16_t> attributsMot = {};
  std::uint8_t indicateurB = 0;
  std::uint32_t noMot = 500;
  const char* forme = "mot";
};

// Builds the form directly in memory, without a dictionary, so that the filters are tested apart
// from the search.
std::shared_ptr<InfoFormeDicoFrancais> Cree(const Forme& d) {
  auto f = std::make_shared<InfoFormeDicoFrancais>();
  f->InfoMot->NoCateg = d.categ;
  f->InfoMot->Info = d.infoMot;
  f->InfoMot->IdentDico = rdico::kIdentDicoPlumeralFR;
  // Only the attribute number matters to these filters; the other members are left empty.
  for (auto a : d.attributsMot) f->InfoMot->Attributs.push_back({a, 0, {}});
  f->Info = d.info;
  // Fills the first slots in place; those after the given inflections keep their default value.
  for (std::size_t i = 0; i < d.flexions.size(); ++i) f->NosFlexions[i].NoFlexion = d.flexions[i];
  f->IndicateurB = d.indicateurB;
  f->NoMot = d.noMot;
  f->Forme = kdt::ChaineN(d.forme);
  return f;
}

// Installs a reader of the word settings that answers `region`, for the filters that depend on the
// region, and takes it away after each test.
class RegionInstallee : public ::testing::Test {
 protected:
  // Static so that the captureless lambda of SetUp can read it. The value outlives a test: one
  // that changes it has to put 2 back.
  static inline int region = 2;
  void SetUp() override {
    InstalleLecteurReglagesMots({[](const ContextePerso&) { return region; }, nullptr});
  }
  void TearDown() override { InstalleLecteurReglagesMots({}); }
  ContextePerso contexte;
};

constexpr std::uint32_t kLocution = 1u << 10;  // kinds 0 and 1 ask for it
constexpr std::uint32_t kBit2 = 1u << 2;       // kind 3 asks for bits 2 or 25

using FiltreForme = RegionInstallee;

// Runs the filter with no option and the typed text "mot", so that the kind and the traits of the
// form alone decide.
TEST_F(FiltreForme, SelonLeTypeDeDico) {
  struct Cas {
    const char* quoi;
    Forme forme;
    int type;
    bool retenu;
  };
  // A refused case usually carries the bits its kind asks for, so that the refusal comes from the
  // trait named. The sub-locution of kind 3 has bit 2, which would admit it, and is refused for
  // bit 3 (8). For the same kind 0x400 fails while 0x600, bits 9 and 10 together, passes. For
  // verbs, one inflection other than 72 and 73 is enough: {72, 21} is kept and {72, 73} is not.
  // Word 178363 is refused even by kind 2, which keeps the form of the first case.
  const Cas cas[] = {
      {"kind 2 keeps everything", {.infoMot = 0x20000}, 2, true},
      {"word 178363", {.noMot = 178363}, 2, false},
      {"ete of 95297 with form bit 10", {.info = 0x407, .noMot = 95297, .forme = "ete"}, 2, false},
      {"kind above 5", {}, 6, false},
      {"kind 4, word bit 1 and form bit 13, indicator 0, category 4",
       {.categ = 4, .infoMot = 2, .info = 0x2007},
       4,
       true},
      {"kind 4, indicator 1, category 4", {.categ = 4, .infoMot = 2, .info = 0x2007, .indicateurB = 1}, 4, false},
      {"kind 4, indicator 1, nominal", {.categ = 45, .infoMot = 2, .info = 0x2007, .indicateurB = 1}, 4, false},
      {"kind 4, indicator 1, other category", {.categ = 20, .infoMot = 2, .info = 0x2007, .indicateurB = 1}, 4, true},
      {"kind 4 without the bits", {}, 4, false},
      {"kind 4, word bit 17", {.infoMot = 2 | 0x20000, .info = 0x2007}, 4, false},
      {"kind 0 needs word bits 2, 10 or 25", {}, 0, false},
      {"kind 0 locution", {.infoMot = kLocution}, 0, true},
      {"kind 0 drops word bit 0", {.infoMot = kLocution | 1}, 0, false},
      {"kind 1 keeps word bit 0", {.infoMot = kLocution | 1}, 1, true},
      {"kind 5 keeps word bit 0", {.infoMot = 1}, 5, true},
      {"kind 3 needs bits 2 or 25, or 9 and 10", {.infoMot = kLocution}, 3, false},
      {"kind 3 with bits 9 and 10", {.infoMot = 0x600}, 3, true},
      {"sub-locution", {.infoMot = kBit2 | 8}, 3, false},
      {"word bit 15", {.infoMot = 0x8000}, 5, false},
      {"form bit 10", {.info = 0x407}, 5, false},
      {"category 38", {.categ = 38}, 5, false},
      {"category 43 without 17 nor 1266", {.categ = 43}, 5, false},
      {"category 43 with inflection 17", {.categ = 43, .flexions = {17}}, 5, true},
      {"category 43 with 1266", {.categ = 43, .attributsMot = {1266}}, 5, true},
      {"verb with 72 and 73 only", {.categ = 151, .flexions = {72, 73}}, 5, false},
      {"verb without inflection", {.categ = 151}, 5, false},
      {"verb with 72 then 21", {.categ = 151, .flexions = {72, 21}}, 5, true},
      {"word bit 17", {.infoMot = 0x20000}, 5, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Cree(c.forme)->EstRetenuParOptions(&contexte, c.type, {}, kdt::ChaineN("mot")), c.retenu) << c.quoi;
}

// With the censorship option, a word with bit 6 (0x40) is dropped by kinds 0, 3 and 5, while kind
// 1 still accepts it under a condition on the spelling.
TEST_F(FiltreForme, Censure) {
  OptionsRechercheDico censure;
  censure.Mets(rdico::AvecCensure, 1);
  // Bit 10 is added because kinds 0 and 1 ask for it; for them the outcome then depends on bit 6.
  auto f = Cree({.infoMot = kLocution | 0x40});
  for (int k : {0, 3, 5}) EXPECT_FALSE(f->EstRetenuParOptions(&contexte, k, censure, kdt::ChaineN("mot"))) << k;
  EXPECT_TRUE(f->EstRetenuParOptions(&contexte, 5, {}, kdt::ChaineN("mot")));
  // Kind 1: the offensive form must be spelled as typed.
  EXPECT_TRUE(f->EstRetenuParOptions(&contexte, 1, censure, kdt::ChaineN("mot")));
  // The comparison takes case into account: "Mot" is not the spelling "mot" of the form.
  EXPECT_FALSE(f->EstRetenuParOptions(&contexte, 1, censure, kdt::ChaineN("Mot")));
}

TEST_F(FiltreForme, Attribut3167SelonLaRegion) {
  // Bits 10 and 2 together satisfy kinds 0, 1, 3 and 5, which leaves attribute 3167 and the region
  // to decide.
  auto f = Cree({.infoMot = kLocution | kBit2, .attributsMot = {3167}});
  for (int r : {2, 3}) {
    region = r;
    // Region 2 refuses the attribute and region 3 accepts it.
    for (int k : {0, 1, 3, 5}) EXPECT_EQ(f->EstRetenuParOptions(&contexte, k, {}, {}), r == 3) << k << " " << r;
    // Kind 2 does not look at this attribute, whatever the region.
    EXPECT_TRUE(f->EstRetenuParOptions(&contexte, 2, {}, {}));
  }
  // Back to the fixture's initial value, both for the checks below and for the tests that run
  // later.
  region = 2;
  // Word bit 1 and form bit 13 (0x2000) are what kind 4 asks for; with them it keeps the form even
  // in region 2.
  auto adj = Cree({.infoMot = 2, .info = 0x2007, .attributsMot = {3167}});
  EXPECT_TRUE(adj->EstRetenuParOptions(&contexte, 4, {}, {}));
  // Kind 4 admits adjectives of attribute 987 under its option.
  auto avec987 = Cree({.attributsMot = {987}});
  OptionsRechercheDico o;
  EXPECT_FALSE(avec987->EstRetenuParOptions(&contexte, 4, o, {}));
  o.Mets(rdico::AvecAdjPPDicoDefSlmt, 1);
  EXPECT_TRUE(avec987->EstRetenuParOptions(&contexte, 4, o, {}));
}

// Tests the options one at a time under kind 2, which by itself keeps these forms, so that a
// refusal can be put down to the option.
TEST_F(FiltreForme, OptionsDeRecherche) {
  struct Cas {
    const char* quoi;
    const kdt::ChaineN* option;
    Forme forme;
    bool retenu;
  };
  // Several options have an exemption, shown by a pair of cases. Word bit 2 saves a locution, bit
  // 25 saves a faulty form, and inflection 63 saves a verb that also has 21, whereas 21 with 22 is
  // refused.
  const Cas cas[] = {
      {"canonical only, non canonical", &rdico::SlmtFormeCanonique, {.info = 0x3}, false},
      {"canonical only, canonical", &rdico::SlmtFormeCanonique, {}, true},
      {"no proper nouns", &rdico::NePasInclureNomsPropres, {.categ = 68}, false},
      {"no locutions", &rdico::NePasInclureLocutions, {.infoMot = kLocution}, false},
      {"no locutions, bit 2 too", &rdico::NePasInclureLocutions, {.infoMot = kLocution | kBit2}, true},
      {"no sub-locutions", &rdico::NePasInclureSousLoc, {.infoMot = 8}, false},
      {"no verb forms, 21 and 63", &rdico::NePasInclureFlexionsVerbales, {.categ = 151, .flexions = {21, 63}}, true},
      {"no verb forms, 21 and 22", &rdico::NePasInclureFlexionsVerbales, {.categ = 151, .flexions = {21, 22}}, false},
      {"no faulty forms", &rdico::NePasInclureFautifsAnalyseSlmt, {.infoMot = 1}, false},
      {"no faulty forms, bit 25 too", &rdico::NePasInclureFautifsAnalyseSlmt, {.infoMot = 1 | (1u << 25)}, true},
  };
  for (const auto& c : cas) {
    // Fresh options for each case, so that no option carries over to the next.
    OptionsRechercheDico o;
    o.Mets(*c.option, 1);
    EXPECT_EQ(Cree(c.forme)->EstRetenuParFiltre(&contexte, 2, o, {}), c.retenu) << c.quoi;
  }
  // This option goes before the exclusion of particular words too: 178363 passes with it and is
  // refused without it.
  OptionsRechercheDico tout;
  tout.Mets(rdico::AucunFiltrage, 1);
  EXPECT_TRUE(Cree({.noMot = 178363})->EstRetenuParFiltre(&contexte, 2, tout, {}));
  EXPECT_FALSE(Cree({.noMot = 178363})->EstRetenuParFiltre(&contexte, 2, {}, {}));
}

TEST(CategoriesFormes, NominalesEtPresumees) {
  EXPECT_TRUE(rdico::EstCategorieNominale(45));
  EXPECT_FALSE(rdico::EstCategorieNominale(43));
  // Category 43 counts as nominal in the wider test and not in the strict one.
  EXPECT_TRUE(rdico::EstCategorieNominaleOuAssimilee(43));
  EXPECT_TRUE(rdico::EstCategorieNominale(756));
  EXPECT_FALSE(rdico::EstCategorieNominale(151));
  EXPECT_TRUE(rdico::EstNoMotPresume(static_cast<std::uint32_t>(DonneNoMotPourMotFixe(618))));
  EXPECT_TRUE(rdico::EstNoMotPresume(static_cast<std::uint32_t>(DonneNoMotPourMotFixe(698))));
  // 625 lies between 618 and 698 and is not presumed, so the test cannot be a plain range over
  // these numbers.
  EXPECT_FALSE(rdico::EstNoMotPresume(static_cast<std::uint32_t>(DonneNoMotPourMotFixe(625))));
  EXPECT_FALSE(rdico::EstNoMotPresume(0));
}

// Gives the spellings in the order of the results and keeps duplicates, so a comparison checks
// both.
std::vector<std::string> Formes(const rdico::ListeFormesDico& l) {
  std::vector<std::string> r;
  for (auto& f : l) r.push_back(f->DonneForme().PreteUTF8());
  return r;
}

TEST(RechercheListe, FormesSpecialesEtFiltre) {
  // "chat" is an ordinary form, "12" has inflection 72 and so does not shut out special forms, and
  // "x" lacks the locution bit. "1234" is left out on purpose: its answer must come from the
  // detector.
  DicoTest dico({{"chat", 10, "chat", 45, {17}}, {"12", 30, "", 151, {72}}, {"x", 40, "", 45, {17}}});
  auto r = dico.Ouvre();
  rdico::ListeFormesDico l;
  r->DonneMots(kdt::ChaineN("1234"), {}, l);
  ASSERT_EQ(Formes(l), (std::vector<std::string>{"1234"}));
  const auto& s = static_cast<const InfoFormeDicoFrancais&>(*l[0]);
  // Runs the detector separately over the four characters, so that the expected category and word
  // number follow its rules instead of being copied here.
  DetecteurFormesSpecialesFR detecteur(kdt::ChaineN("1234"), {0, 4}, true, true);
  // Stops the test here, since front() on an empty list is undefined.
  ASSERT_FALSE(detecteur.DonneFormes()->empty());
  const auto type = detecteur.DonneFormes()->front().Type;
  EXPECT_EQ(s.InfoMot->NoCateg, DetecteurFormesSpecialesFR::DonneCategoriePourType(type));
  EXPECT_EQ(s.NoMot, static_cast<std::uint32_t>(
                         DonneNoMotPourMotFixe(DetecteurFormesSpecialesFR::DonneNoMotFixePourType(type))));
  // Bit 23 of the word's information is set on this special form.
  EXPECT_TRUE((s.InfoMot->Info >> 23) & 1);
  // The end is the position after the last character: 4 for "1234".
  EXPECT_EQ(s.Fin, 4);
  // A dictionary form of that very spelling answers alone, unless it is of inflection 72 to 74.
  r->DonneMots(kdt::ChaineN("chat"), {}, l);
  EXPECT_EQ(l.size(), 1u);
  r->DonneMots(kdt::ChaineN("12"), {}, l);
  // The same spelling comes twice, once from the dictionary and once as a special form.
  EXPECT_EQ(Formes(l), (std::vector<std::string>{"12", "12"}));
  rdico::OptionsRechercheDico sans;
  sans.Mets(rdico::NePasInclureFormesSpeciales, 1);
  // The list still holds the two results for "12"; finding it empty shows that a search clears it
  // first.
  r->DonneMots(kdt::ChaineN("1234"), sans, l);
  EXPECT_TRUE(l.empty());
  r->DonneMots(kdt::ChaineN(""), {}, l);
  EXPECT_TRUE(l.empty());
  // A search without any word also gives an empty list, and accepts a null last argument.
  r->DonneMotsAvecListe({}, {}, l, nullptr);
  EXPECT_TRUE(l.empty());
  // The kind's filter applies to the search: kind 1 wants locutions.
  rdico::OptionsRechercheDico type1;
  // The option holds the kind plus one: 2 selects kind 1. Kind 2 itself would have kept "x".
  type1.Mets(rdico::TypeDico, 2);
  r->DonneMots(kdt::ChaineN("x"), type1, l);
  EXPECT_TRUE(l.empty());
  // Without the option "x" is found, so the empty answer above was due to the filter.
  r->DonneMots(kdt::ChaineN("x"), {}, l);
  EXPECT_EQ(l.size(), 1u);
}

}  // namespace

namespace {

TEST(RechercheListe, ALaFrappeUneFormeEnSPourUneRequeteEnS) {
  // Both rows belong to word 90, and a single one of them is expected in the answer. From "xys",
  // dropping the 's' gives "xy" and replacing 'y' by 'z' gives "xzs".
  DicoTest dico({{"xy", 90, "xy", 45, {17}}, {"xzs", 90, "xy", 45, {18}}});
  auto r = dico.Ouvre();
  rdico::OptionsRechercheDico o;
  // Neither spelling equals the query, so both are reachable through error recovery alone.
  o.Mets(rdico::AvecRecuperation, 1);
  o.Mets(rdico::MaxErreurRecuperation, 4);
  rdico::ListeFormesDico l;
  // Neither is spelled as typed and both cost one edit: the first in order stays...
  r->DonneMots(kdt::ChaineN("xys"), o, l);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->DonneForme(), kdt::ChaineN("xy"));
  // ...unless the search is type-ahead: the form in "s" answers a query in "s".
  o.Mets(rdico::RechercheALaFrappe, 1);
  // The recovery options set above still apply; type-ahead is the sole difference from the first
  // search.
  r->DonneMots(kdt::ChaineN("xys"), o, l);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->DonneForme(), kdt::ChaineN("xzs"));
}

}  // namespace
