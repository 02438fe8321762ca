// The inflections-and-variants data on the file built from the lexicon: the
// forms of one inflection of a word (what the word and spelling code ask
// most) and the whole record with its spellings, over every word number of
// the dictionary in turn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "verbule/contexte_perso.h"
#include "verbule/noms_fichiers.h"

namespace {

// Holds what both benchmarks share: the context with its dictionary, the open data file and the
// word numbers to query. An empty nosMots, as left when the file does not open, is their signal to
// skip.
struct FlexionsBench {
  ContextePerso contexte;
  std::unique_ptr<DonneesFlexionsVariantesFrancais> donnees;
  std::vector<std::uint32_t> nosMots;

  FlexionsBench() {
    std::filesystem::path dicos = std::filesystem::path(VERBULE_DONNEES_CONSTRUITES) / "Dicos";
    // Installed in the same context that BM_StructureAvecGraphies later passes to LisStructure, so
    // this has to happen before any timed loop.
    contexte.InstalleRechercheDico(
        1, std::shared_ptr<rdico::InterfaceRechercheDico>(
               rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, kdt::UniChemin(dicos.string()))));
    donnees = std::make_unique<DonneesFlexionsVariantesFrancais>(
        kdt::UniChemin((dicos / kNomDicoFlexionsVariantesFrancais).string()));
    if (!donnees->EstOuvert()) return;
    kdt::TamponMemoire vue = donnees->Index().Vue();
    // Takes the word numbers from the index keys, one per record and in record order, so the
    // benchmarks query numbers that have a record. A single view serves for reading every key.
    for (std::uint64_t i = 0; i < donnees->Index().NbEnregistrements(); ++i)
      nosMots.push_back(static_cast<std::uint32_t>(donnees->Index().ClefPourEnregistrement(vue, i)));
  }
  static FlexionsBench& Commun() {
    // Built on the first call and reused afterwards. Both benchmarks call Commun() before their
    // loop, so opening the files is never timed.
    static FlexionsBench b;
    return b;
  }
};

void BM_FlexionsPourNoMot(benchmark::State& etat) {
  auto& b = FlexionsBench::Commun();
  if (b.nosMots.empty()) {
    etat.SkipWithError("données construites absentes");
    return;
  }
  std::size_t i = 0;
  std::vector<PaireNoFormeRegions> liste;
  for (auto _ : etat) {
    // Emptied so that results do not pile up from one word to the next; the vector keeps its
    // capacity, which spares most iterations an allocation.
    liste.clear();
    benchmark::DoNotOptimize(b.donnees->DonneFlexionsPourNoMot(b.nosMots[i], 18, liste));
    // Wraps to the first word after the last: with three numbers, i goes 0, 1, 2, 0. The emptiness
    // test above guarantees that index 0 exists.
    if (++i == b.nosMots.size()) i = 0;
  }
  etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(BM_FlexionsPourNoMot);

void BM_StructureAvecGraphies(benchmark::State& etat) {
  auto& b = FlexionsBench::Commun();
  if (b.nosMots.empty()) {
    etat.SkipWithError("données construites absentes");
    return;
  }
  std::size_t i = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(b.donnees->LisStructure(&b.contexte, b.nosMots[i], true));
    if (++i == b.nosMots.size()) i = 0;
  }
  etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(BM_StructureAvecGraphies);

}  // namespace
