// The spellings of the phonetic keys of typed words, as a new word of a text
// asks for them: every key of each word, spellings within two edits, at most
// 64 a key (words per second: items_per_second).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "verbule/generateur_phonetique.h"

namespace {

void BM_GraphiesPhonetiques(benchmark::State& state) {
  const rdicophon::GenerateurPhonetiqueFR generateur;
  const std::vector<kdt::ChaineN> mots = {"vien",   "apeller",  "probléme",  "beaucou",      "ortografe", "chaussure",
                                          "parmis", "quelquun", "aujourdui", "developement", "cinéma",    "enssemble",
                                          "tro",    "froit",    "atension",  "recomandation"};
  for (auto _ : state)
    for (const kdt::ChaineN& mot : mots)
      for (const auto& [score, cle] : generateur.Genere(nullptr, mot, 2))
        benchmark::DoNotOptimize(generateur.Graphies(cle, mot, 2, 64));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * mots.size()));
}

}  // namespace

BENCHMARK(BM_GraphiesPhonetiques)->Unit(benchmark::kMicrosecond);
