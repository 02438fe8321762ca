// The whole correction request on one core: real French sentences (the
// corpus file named by VERBULE_CORPUS, by default the shared corpus), each
// as a paragraph cut into sentences and segments, through the parser the
// module makes, on the built data. Reports sentences per second and the
// peak resident memory of the process. The first argument picks the lines:
// 0 all, N > 0 those of at most N words (short sentences), N < 0 those of at
// least -N words (long sentences). The second is the lines of one iteration:
// 1 corrects the next line each time (the lines met depend on the speed);
// K > 1 corrects the first K lines picked in each iteration, the same
// sentences whatever the speed (for comparing two builds).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "module/verbule_fr.h"
#include "verbule/analyseur_abs.h"
#include "verbule/contexte_perso.h"
#include "verbule/requete_correction.h"

namespace {

std::size_t NbMots(const std::string& l) {
  std::istringstream flux(l);
  std::size_t n = 0;
  for (std::string mot; flux >> mot;) ++n;
  return n;
}

std::vector<kdt::ChaineN> Corpus(std::int64_t mots) {
  const char* env = std::getenv("VERBULE_CORPUS");
  std::ifstream f(env && *env ? env : "/work/shared/corpus/phrases-fr.txt");
  std::vector<kdt::ChaineN> lignes;
  std::string l;
  while (std::getline(f, l)) {
    if (l.empty()) continue;
    const auto n = static_cast<std::int64_t>(NbMots(l));
    if (mots == 0 || (mots > 0 && n <= mots) || (mots < 0 && n >= -mots)) lignes.emplace_back(l);
  }
  return lignes;
}

void BM_RequeteCorrection(benchmark::State& etat) {
  std::vector<kdt::ChaineN> corpus = Corpus(etat.range(0));
  const auto parIteration = static_cast<std::size_t>(std::max<std::int64_t>(etat.range(1), 1));
  if (parIteration > 1 && corpus.size() > parIteration) corpus.resize(parIteration);
  if (corpus.empty()) {
    etat.SkipWithError("corpus introuvable (VERBULE_CORPUS)");
    return;
  }
  setenv("VERBULE_DONNEES", VERBULE_DONNEES_CONSTRUITES, 1);
  VerbuleFR* module = VerbuleFR::Commun();
  ContextePerso contexte;
  module->Initialise(contexte);
  module->CompleteInitialisation(contexte, false);
  std::int32_t code = 0;
  if (!module->InitPourCorrecteur(nullptr, &code)) {
    etat.SkipWithError("module non prêt");
    return;
  }
  module->InitialiseContextePerso(contexte, true);
  std::unique_ptr<AnalyseurAbs> analyseur(module->CreeAnalyseur(contexte));
  CtrlCorr ctrl;
  RequeteCorrection requete(*analyseur, &ctrl);
  std::size_t i = 0, phrases = 0, detections = 0;
  std::size_t paragraphes = 0;
  for (auto _ : etat) {
    for (std::size_t k = 0; k < parIteration && k < corpus.size(); ++k) {
      ParagrapheCorrige p = requete.Corrige(corpus[i]);
      phrases += static_cast<std::size_t>(p.nbPhrases);
      detections += p.detections.size();
      ++paragraphes;
      benchmark::DoNotOptimize(p.detections.data());
      i = (i + 1) % corpus.size();
    }
  }
  etat.counters["phrases/s"] = benchmark::Counter(static_cast<double>(phrases), benchmark::Counter::kIsRate);
  etat.counters["paragraphes/s"] = benchmark::Counter(static_cast<double>(paragraphes), benchmark::Counter::kIsRate);
  etat.counters["detections/paragraphe"] =
      static_cast<double>(detections) / static_cast<double>(paragraphes ? paragraphes : 1);
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  etat.counters["memoire_max_Mo"] = static_cast<double>(r.ru_maxrss) / 1024.0;
  analyseur.reset();
}
BENCHMARK(BM_RequeteCorrection)
    ->Args({0, 1})
    ->Args({15, 1})
    ->Args({-30, 1})
    ->Args({15, 150})
    ->Args({-30, 8})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace
