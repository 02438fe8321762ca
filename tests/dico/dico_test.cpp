/*
 * Turns a table of form rows into dictionary files on disk and opens them through the real French
 * search. The constructor hands the writer the word parts first, then the entries grouped by
 * spelling, and lets the callbacks of the settings alter both before the files are written.
 * Opening reads that folder back with the context held by the object, so the object must outlive
 * the searches it opens.
 */
#include "dico_test.h"

#include <map>
#include <random>

DicoTest::DicoTest(const std::vector<LigneDico>& lignes, const Reglages& reglages) {
  std::random_device hasard;
  // The random number and the object's address keep simultaneous runs and objects in separate
  // folders.
  dossier_ = std::filesystem::temp_directory_path() /
             ("dico_test_" + std::to_string(hasard()) + "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  rdico::EcrivainDicoGrimoire e;
  std::map<std::uint32_t, std::uint16_t> categories;
  for (const auto& l : lignes) categories.try_emplace(l.noMot, l.categ);
  for (auto [no, categ] : categories) {
    if (std::find(reglages.motsSansPartie.begin(), reglages.motsSansPartie.end(), no) != reglages.motsSansPartie.end())
      continue;
    rdico::MotEcrit m;
    m.NoCateg = categ;
    if (reglages.mot) reglages.mot(no, m);
    e.AjouteMot(no, m);
  }
  std::map<std::u16string, std::vector<const LigneDico*>> parForme;
  // The groups point into `lignes`, which stays alive for the whole constructor.
  for (const auto& l : lignes) parForme[kdt::Utf8VersUtf16(l.forme)].push_back(&l);
  for (auto& [forme, ls] : parForme) {
    std::vector<rdico::EntreeFormeEcrite> entrees;
    for (const LigneDico* l : ls) {
      rdico::EntreeFormeEcrite x;
      x.NoMot = l->noMot;
      x.Lemme = kdt::ChaineN(l->lemme.empty() ? l->forme : l->lemme);
      if (l->lemme.empty() || l->lemme == l->forme) x.Info |= 0x4;
      for (auto f : l->flexions) x.Flexions.push_back({f});
      // The size before the push is the index of this homograph: 0 for the first row of a
      // spelling.
      if (reglages.entree) reglages.entree(l->forme, entrees.size(), x);
      entrees.push_back(std::move(x));
    }
    e.AjouteForme(kdt::ChaineN(forme), entrees);
  }
  if (reglages.sansIndexFormes) e.SansIndexFormes();
  if (reglages.avant) reglages.avant(e);
  e.Ecris(kdt::UniChemin(dossier_));
}

DicoTest::~DicoTest() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dossier_, ec);
}

std::unique_ptr<rdico::RechercheDicoGrimoireFrancais> DicoTest::Ouvre() const {
  return rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte_, kdt::UniChemin(dossier_));
}

const rdico::RechercheDicoGrimoireFrancaisPrive::Structure& StructureDe(const rdico::RechercheDicoGrimoireFrancais& r) {
  return r.Prive()->DonneStructure();
}
