/*
 * Opens the built main dictionary once for a whole suite and keeps it, with its context, in static
 * pointers that the lookups share. A lookup goes from the spelling to a form number, then to the
 * complete records, which can be filtered by category.
 */
#include "commun/dico_construit_test.h"

#include <filesystem>

#include "commun/chemins_test.h"

ContextePerso* DicoConstruitTest::contexte_ = nullptr;
rdico::RechercheDicoGrimoireFrancais* DicoConstruitTest::recherche_ = nullptr;

void DicoConstruitTest::SetUpTestSuite() {
  contexte_ = new ContextePerso();
  recherche_ = rdico::RechercheDicoGrimoireFrancais::Ouvre(
                   *contexte_, kdt::UniChemin((std::filesystem::path(kDonneesConstruites) / "Dicos").string()))
                   .release();
}

void DicoConstruitTest::TearDownTestSuite() {
  // The search was opened on the context, so it goes first.
  delete recherche_;
  delete contexte_;
  recherche_ = nullptr;
  contexte_ = nullptr;
}

std::vector<rdico::InfoFormeFR> DicoConstruitTest::Entrees(const char* forme) {
  const auto& s = recherche_->Prive()->DonneStructure();
  kdt::ChaineN f(forme);
  std::vector<rdico::InfoFormeFR> r;
  std::int64_t no = s.NoFormePourForme(f);
  // A negative number means an unknown spelling, and the list stays empty.
  if (no >= 0) s.DonneInfosFormeCompletes(static_cast<std::uint32_t>(no), r, f);
  return r;
}

rdico::InfoFormeFR DicoConstruitTest::Entree(const char* forme, std::uint16_t categorie) {
  for (auto& e : Entrees(forme))
    if (e->InfoMot->NoCateg == categorie) return e;
  return nullptr;
}
