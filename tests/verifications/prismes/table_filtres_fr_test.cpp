// The revision filter table, the prism tree built from it and the guide
// articles of the framework prisms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "verbule/localisation.h"
#include "verbule/prismes.h"
#include "verifications/prismes/arborescence_prismes.h"
#include "verifications/prismes/table_filtres_fr.h"

// Checks the filter table as data: the numbering of its rows, their parents, labels, associated
// prisms and translations, then the tree built from it and the article lookup. A row's position is
// its module prism number, which lets the tests index the table directly. Parent links lead from
// row to row until they reach a framework prism, where the module's part of the tree hangs. The
// function declared here registers the embedded resources that the translation test reads, and it
// stands at global scope because the Qt resource compiler defines it there.
int qInitResources_verbulefr();

namespace {

// Indexes without a bounds check, so the prism must be a real row; FiltrePourId is the lookup that
// accepts other values.
const Filtre& Ligne(ePrismeFR p) { return TableFiltresFR[static_cast<std::uint16_t>(p)]; }

// The labels from the topmost prism of the module down to the row.
std::string Chemin(const Filtre& f) {
  // The recursion stops when a row has no parent row, which is where the parent is a framework
  // prism. Row 169 gives «Erreurs/Ponctuation/Virg. absente».
  const Filtre* parent = f.DonneFiltreParent();
  return (parent ? Chemin(*parent) + "/" : std::string()) + f.DonneLibelle().texte;
}

TEST(TableFiltres, RangsIdentifiantsEtParents) {
  int sansPrefs = 0, sansCouleur = 0, sansMasque = 0, typesCommuns = 0, associesModule = 0, associesCadre = 0;
  for (std::uint16_t n = 0; n < kNbPrismesFR; ++n) {
    const Filtre& f = TableFiltresFR[n];
    // Asserted rather than expected, since every direct index into the table depends on number and
    // position being equal.
    ASSERT_EQ(f.DonneId().Numero(), n);
    ASSERT_TRUE(f.DonneId().EstDuModule());
    ASSERT_EQ(&f, FiltrePourId(f.DonneId()));
    const IdPrisme p = f.DonneParent();
    if (p.EstDuModule()) {
      // A parent stands before its children, so following parents goes to ever smaller numbers and
      // must end; a cycle is impossible.
      EXPECT_LT(p.Numero(), n);
      EXPECT_EQ(f.DonneFiltreParent(), &TableFiltresFR[p.Numero()]);
    } else {
      EXPECT_TRUE(p.EstDuCadre()) << n;
    }
    EXPECT_EQ(f.DonneArticle().langue, 1);
    EXPECT_TRUE(f.DonneLibelleSecondaire().EstVide());
    sansPrefs += f.DonneTypePrefs() == eTypePrefsLing{0};
    sansCouleur += f.DonneCouleur() == eCouleurFiltre{0};
    sansMasque += f.DonneMasque() == 0;
    typesCommuns += f.DonneTypeCommun() != typFiltresCommunsExpl{0};
    associesModule += f.DonneAssocie().EstDuModule();
    // Counts each associate other than framework prism 0, module ones included. The total is
    // therefore 36 module associates plus 17 framework ones.
    associesCadre += f.DonneAssocie() != IdPrisme(ePrisme{0});
  }
  EXPECT_EQ(sansPrefs, 181);
  EXPECT_EQ(sansCouleur, 194);
  EXPECT_EQ(sansMasque, 155);
  EXPECT_EQ(typesCommuns, 6);
  EXPECT_EQ(associesModule, 36);
  EXPECT_EQ(associesCadre, 36 + 17);
}

TEST(TableFiltres, CheminsDesLibelles) {
  // The labels are compared byte for byte, including the no-break spaces inside the guillemets and
  // the typographic apostrophe.
  const std::pair<ePrismeFR, const char*> cas[] = {
      {ePrismeFR::ErreursPonctuationVirgAbsente, "Erreurs/Ponctuation/Virg. absente"},
      {ePrismeFR::AlertesGrammaireTout, "Alertes/Grammaire/«\u00a0tout\u00a0»"},
      {ePrismeFR::ComplDObjetDirectCOD, "Compl. d’objet/direct (COD)"},
      {ePrismeFR::AccordsDeterminantNom, "Accords/Déterminant-nom"},
      {ePrismeFR::AdverbesInterrogatifs, "Adverbes/interrogatifs"},
      {ePrismeFR::DeterminantsInterrogatifs, "Déterminants/interrogatifs"},
  };
  for (const auto& [p, chemin] : cas) EXPECT_EQ(Chemin(Ligne(p)), chemin);
  EXPECT_EQ(static_cast<int>(ePrismeFR::ErreursPonctuationVirgAbsente), 169);
  // The two agreement groups are children of «Accords», beside the links.
  EXPECT_EQ(Ligne(ePrismeFR::AccordsDansLeGroupeDuNom).DonneParent(), IdPrisme(ePrismeFR::Accords));
  EXPECT_EQ(Ligne(ePrismeFR::AccordsAdjectifNom).DonneParent(), IdPrisme(ePrismeFR::Accords));
}

TEST(TableFiltres, SansPrismeEstVide) {
  const Filtre& f = Ligne(ePrismeFR::SansPrisme);
  EXPECT_EQ(f.DonneId().Numero(), 207);
  EXPECT_TRUE(f.DonneLibelle().EstVide() && f.DonneLibelle().domaine.empty());
  EXPECT_TRUE(f.DonneLibelleSecondaire().EstVide());
  EXPECT_EQ(f.DonneParent(), IdPrisme(ePrisme{0}));
  EXPECT_EQ(f.DonneArticle(), (IdArticle{1, 0}));
  EXPECT_EQ(f.DonneTypeCommun(), typFiltresCommunsExpl{0});
  EXPECT_EQ(f.DonneMasque(), 0u);
  EXPECT_EQ(f.DonneAssocie(), IdPrisme(ePrisme{0}));
  EXPECT_TRUE(f.EstInvisible());
  EXPECT_FALSE(Ligne(ePrismeFR::Accords).EstInvisible());
}

TEST(TableFiltres, PrismesAssocies) {
  // The associate cannot be worked out from the names: ErreursOrthographeGraphie goes with
  // AlertesOrthographeDivers. Rows with framework prism 0 pin the value that the count in the
  // first test leaves out.
  const std::pair<ePrismeFR, IdPrisme> cas[] = {
      {ePrismeFR::ErreursOrthographeHomophones, ePrismeFR::AlertesOrthographeHomophones},
      {ePrismeFR::ErreursPersonnelles, ePrismeFR::AlertesPersonnelles},
      {ePrismeFR::ErreursOrthographeGraphie, ePrismeFR::AlertesOrthographeDivers},
      {ePrismeFR::ErreursPonctuationVirgEnTrop, ePrismeFR::AlertesPonctuationVirgule},
      {ePrismeFR::ErreursPonctuationPointFinal, ePrismeFR::AlertesPonctuationPoint},
      {ePrismeFR::ErreursGrammaireNumeral, ePrisme{0}},
      {ePrismeFR::ErreursGrammaireTout, ePrisme{0}},
      {ePrismeFR::ErreursEspacementEspaceRequise, ePrisme{0}},
      {ePrismeFR::ErreursOrthographe, ePrisme{0}},
      {ePrismeFR::IndicatifPresent, ePrisme{204}},
      {ePrismeFR::IndicatifImparfait, ePrisme{205}},
      {ePrismeFR::SubjonctifPasse, ePrisme{205}},
      {ePrismeFR::ParticipePasseCompose, ePrisme{205}},
      {ePrismeFR::IndicatifFuturAnterieur, ePrisme{206}},
      {ePrismeFR::IndicatifConditionnel, ePrisme{0}},
      {ePrismeFR::SubjonctifPresent, ePrisme{0}},
      {ePrismeFR::ParticipePasse, ePrisme{0}},
  };
  for (const auto& [p, associe] : cas) EXPECT_EQ(Ligne(p).DonneAssocie(), associe) << static_cast<int>(p);
}

TEST(TableFiltres, FiltreParIdentifiantEtAscendance) {
  const Filtre* virgule = FiltrePourId(ePrismeFR::ErreursPonctuationVirgAbsente);
  ASSERT_NE(virgule, nullptr);
  EXPECT_TRUE(virgule->DescendantDe(ePrismeFR::ErreursPonctuation));
  EXPECT_TRUE(virgule->DescendantDe(ePrismeFR::Erreurs));
  // The ascent does not end at the module's topmost row: framework prism 15, the parent of
  // Erreurs, also counts as an ancestor.
  EXPECT_TRUE(virgule->DescendantDe(IdPrisme(ePrisme{15})));
  EXPECT_FALSE(virgule->DescendantDe(ePrismeFR::Alertes));
  // The relation is strict, so a prism does not descend from itself.
  EXPECT_FALSE(virgule->DescendantDe(ePrismeFR::ErreursPonctuationVirgAbsente));
  EXPECT_FALSE(virgule->EstErreurGrave());
  EXPECT_TRUE(FiltrePourId(ePrismeFR::ErreursGrammaireVerbe)->EstErreurGrave());
  // Framework prisms, no prism and numbers past the table have no row.
  EXPECT_EQ(FiltrePourId(IdPrisme(ePrisme{22})), nullptr);
  EXPECT_EQ(FiltrePourId(IdPrisme()), nullptr);
  // The last row is 207, which makes 208 the first number without one.
  EXPECT_EQ(FiltrePourId(static_cast<ePrismeFR>(208)), nullptr);
  EXPECT_EQ(DonneFiltreFR(ePrismeFR::SansPrisme), &Ligne(ePrismeFR::SansPrisme));
  EXPECT_EQ(DonneFiltreFR(ePrismeFR::Accords), &TableFiltresFR[0]);
  // Framework prism 0 has the same number as Accords, whose row is 0, and must not return that
  // row.
  EXPECT_EQ(DonneFiltreFR(IdPrisme(ePrisme{0})), nullptr);
  EXPECT_EQ(DonneFiltreFR(static_cast<ePrismeFR>(4000)), nullptr);
}

TEST(ArborescencePrismes, LeModulePendSesPrismesSousCeuxDuCadre) {
  ArborescencePrisme arbre;
  ConstruitArborescencePrismes(&arbre);
  EXPECT_EQ(arbre.prismeInitial, IdPrisme(ePrismeFR::Accords));
  // The order is part of the check: the module's prisms come before the framework siblings 23 to
  // 26.
  const std::vector<IdPrisme> attendus = {ePrismeFR::Accords, ePrismeFR::Genres, ePrismeFR::Rectifications,
                                          ePrisme{23},        ePrisme{24},       ePrisme{25},
                                          ePrisme{26}};
  EXPECT_EQ(arbre.DonneEnfants(IdPrisme(ePrisme{22})), attendus);
  const std::vector<IdPrisme>& accords = arbre.DonneEnfants(ePrismeFR::Accords);
  ASSERT_EQ(accords.size(), 9u);
  // Accords is row 0 and its nine children are rows 1 to 9, kept in table order.
  for (std::uint16_t i = 0; i < 9; ++i) EXPECT_EQ(accords[i], IdPrisme(static_cast<ePrismeFR>(i + 1)));
  EXPECT_EQ(arbre.DonneEnfants(IdPrisme(ePrisme{15})), (std::vector<IdPrisme>{ePrismeFR::Erreurs, ePrismeFR::Alertes}));
  EXPECT_EQ(arbre.DonneParent(ePrismeFR::ErreursPonctuationVirgAbsente), IdPrisme(ePrismeFR::ErreursPonctuation));
  EXPECT_EQ(arbre.DonneParent(ePrismeFR::NomsPropres), IdPrisme(ePrisme{23}));
  EXPECT_FALSE(arbre.Contient(ePrismeFR::SansPrisme));
  int modules = 0;
  for (std::uint16_t n = 0; n < kNbPrismesFR; ++n) modules += arbre.Contient(static_cast<ePrismeFR>(n));
  // The table has 208 rows, and SansPrisme is the one left out of the tree.
  EXPECT_EQ(modules, 207);
}

TEST(ArborescencePrismes, ArticlesDesPrismesDuCadre) {
  // Prisms 8 and 304 keep the requested language with article 0, whereas 305, the module's prisms
  // and the empty identifier give 0 for both. The pairs around those numbers pin the limits of the
  // lookup.
  const std::pair<IdPrisme, IdArticle> cas[] = {
      {ePrisme{0}, {1, 0}},
      {ePrisme{8}, {1, 0}},
      {ePrisme{9}, {1, 844}},
      {ePrisme{294}, {1, 1567}},
      {ePrisme{42}, {1, 632}},
      {ePrisme{207}, {1, 632}},
      {ePrisme{209}, {1, 1635}},
      {ePrisme{211}, {1, 1635}},
      {ePrisme{233}, {1, 1635}},
      {ePrisme{304}, {1, 0}},
      {ePrisme{305}, {0, 0}},
      {ePrismeFR::Accords, {0, 0}},
      {ePrismeFR::SansPrisme, {0, 0}},
      {IdPrisme(), {0, 0}},
  };
  for (const auto& [p, article] : cas) EXPECT_EQ(TrouveArticlePrisme(p, 1), article) << p.valeur;
  // The language is taken from the argument, while the article number 844 stays the same.
  EXPECT_EQ(TrouveArticlePrisme(IdPrisme(ePrisme{9}), 2), (IdArticle{2, 844}));
}

TEST(TableFiltres, LibellesTraduits) {
  // Resources linked in from a static library are not registered by themselves, so this must run
  // before the domain is given a path that lies inside them.
  qInitResources_verbulefr();
  Localisation::EnregistreDomaine("VerbFR", ":/fichiers/VerbuleFr");
  for (const Filtre& f : TableFiltresFR) {
    // SansPrisme has neither label nor domain, so the checks below would fail on it.
    if (f.EstInvisible()) continue;
    const ChaineLocalisable& l = f.DonneLibelle();
    EXPECT_EQ(l.domaine, "VerbFR");
    EXPECT_TRUE(l.texteSecondaire.empty());
    // The label is at once the key and the French text, so translating it into French must return
    // it unchanged.
    EXPECT_EQ(Localisation::Traduis("fr", l.domaine, l.texte).PreteUTF8(), l.texte);
    EXPECT_NE(Localisation::Traduis("en", l.domaine, l.texte).PreteUTF8(), "") << l.texte;
  }
  const std::pair<ePrismeFR, const char*> anglais[] = {
      {ePrismeFR::ErreursPonctuationVirgAbsente, "Missing comma"},
      {ePrismeFR::ErreursGrammaireNom, "Name"},
      {ePrismeFR::AlertesGrammaireNom, "Name"},
      {ePrismeFR::AlertesGrammaireTout, "“all”"},
      {ePrismeFR::PronomsInterrogatifs, "interrogative"},
      {ePrismeFR::ErreursLexiqueConfusions, "Word choice"},
  };
  for (const auto& [p, en] : anglais)
    for (const char* langue : {"en", "en_CA"})
      EXPECT_EQ(Localisation::Traduis(langue, "VerbFR", Ligne(p).DonneLibelle().texte).PreteUTF8(), en);
}

}  // namespace
