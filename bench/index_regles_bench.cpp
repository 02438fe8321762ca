// The rule index: building it, and the three lookups of a pair of trees.
#include <benchmark/benchmark.h>

#include <vector>

#include "analyse/index_regles.h"
#include "constantes/groupes_categories.h"

namespace {

void BM_ConstruisIndexRegles(benchmark::State& etat) {
  ConstruisMasquesGroupesCategories();
  for (auto _ : etat) ConstruisIndexRegles();
  LibereIndexRegles();
}
BENCHMARK(BM_ConstruisIndexRegles)->Unit(benchmark::kMillisecond);

// Every pair of categories 0-762 in turn, as the parser meets them.
void BM_TrouveReglesPourArbres(benchmark::State& etat) {
  InitialiseGroupesCategories();
  std::uint16_t a = 0, b = 0;
  for (auto _ : etat) {
    ReglesPourArbres r = TrouveReglesPourArbres(a, b);
    benchmark::DoNotOptimize(r);
    if (++b == 763) {
      b = 0;
      if (++a == 763) a = 0;
    }
  }
  LibereIndexRegles();
}
BENCHMARK(BM_TrouveReglesPourArbres);

}  // namespace
