// The lexical stage (Analex::Analyse) on the real sentences of the corpus, on
// the dictionary built from the lexicon: sentences per second on one core,
// heap allocations per sentence once warm, time per token of long segments,
// and the throughput of 8 threads with one analyser each.
//
// The corpus is read from VERBULE_BENCH_CORPUS when set, else from
// ../shared/corpus/phrases-fr.txt beside the source tree (one sentence a line).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "analex/analex.h"
#include "analex/reponses_dico_en_cache.h"
#include "analex/relais_analyseur_simple.h"
#include "analyse/sequences_table.h"
#include "compte_allocations.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "mots/mots_fixes.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

namespace {

std::vector<std::string> PhrasesDuCorpus() {
  const char* env = std::getenv("VERBULE_BENCH_CORPUS");
  const std::filesystem::path chemin =
      env && *env ? std::filesystem::path(env)
                  : std::filesystem::path(VERBULE_SOURCES) / ".." / "shared" / "corpus" / "phrases-fr.txt";
  std::ifstream f(chemin);
  std::vector<std::string> phrases;
  for (std::string l; std::getline(f, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (!l.empty()) phrases.push_back(l);
  }
  return phrases;
}

// The built dictionary and the tokenised corpus, shared by the benchmarks
// (searching the dictionary is safe from any number of threads).
struct Corpus {
  ContextePerso contexte;
  std::shared_ptr<rdico::InterfaceRechercheDico> dico;
  std::vector<std::string> textes;
  std::vector<std::unique_ptr<PhraseImpl>> phrases;
  std::vector<std::vector<Segment>> segments;
  std::size_t jetons = 0;
  std::string erreur;

  Corpus() {
    try {
      dico = rdico::RechercheDicoGrimoireFrancais::Ouvre(
          contexte, kdt::UniChemin(std::filesystem::path(VERBULE_DONNEES_CONSTRUITES) / "Dicos"));
    } catch (...) {
      erreur = "dictionnaire construit absent";
      return;
    }
    contexte.InstalleRechercheDico(1, dico);
    textes = PhrasesDuCorpus();
    if (textes.empty()) {
      erreur = "corpus introuvable (VERBULE_BENCH_CORPUS)";
      return;
    }
    for (const std::string& t : textes) {
      phrases.push_back(PhraseImpl::Jetonise(kdt::ChaineN(t)));
      segments.push_back(DecoupeEnSegments(*phrases.back()));
      jetons += static_cast<std::size_t>(phrases.back()->NbJetons());
    }
  }
};

Corpus& LeCorpus() {
  static Corpus c;
  return c;
}

// The word-sequence rules and the fixed-word readings, as the host sets them
// up; made again when another benchmark released them. Called before the
// timed loop, by the first thread only (the loop's start waits for it).
void PrepareCommeLHote(benchmark::State& etat, Corpus& c) {
  if (etat.thread_index() != 0) return;
  ConstruitReglesSequencesMots();
  if (!CacheMotsFixes::Courant()) RemplisCacheMotsFixes(c.contexte);
}

// One analyser, as the host runs it.
struct Analyseur {
  RelaisAnalyseurSimple relais;
  Analex analex;
  explicit Analyseur(ContextePerso* contexte) : analex(contexte) {
    analex.Reinitialise();
    analex.MetsAnalyseur(&relais);
  }
  void Analyse(std::vector<Segment>& segments) {
    for (Segment& s : segments) {
      benchmark::DoNotOptimize(analex.Analyse(nullptr, &s));
      relais.Vide();
      analex.Recommence();
    }
  }
};

// The whole corpus, sentence after sentence; with several threads, each has
// its analyser and starts at another place of the corpus.
void BM_AnalexCorpus(benchmark::State& etat) {
  Corpus& c = LeCorpus();
  if (!c.erreur.empty()) {
    etat.SkipWithError(c.erreur.c_str());
    return;
  }
  PrepareCommeLHote(etat, c);
  Analyseur a(&c.contexte);
  const std::size_t n = c.segments.size();
  std::size_t i = static_cast<std::size_t>(etat.thread_index()) * n / static_cast<std::size_t>(etat.threads());
  for (auto _ : etat) {
    a.Analyse(c.segments[i]);
    i = (i + 1) % n;
  }
  etat.SetItemsProcessed(static_cast<std::int64_t>(etat.iterations()));
  etat.counters["phrases"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kAvgThreads);
  etat.counters["jetons_par_phrase"] =
      benchmark::Counter(static_cast<double>(c.jetons) / static_cast<double>(n), benchmark::Counter::kAvgThreads);
}
// One thread on processor time; 1 and 8 threads on real time for the scaling.
BENCHMARK(BM_AnalexCorpus)->MinTime(3.0);
BENCHMARK(BM_AnalexCorpus)->MinTime(3.0)->Threads(1)->Threads(8)->UseRealTime();

// Heap allocations per sentence over the corpus, after a first pass.
void BM_AnalexAllocations(benchmark::State& etat) {
  Corpus& c = LeCorpus();
  if (!c.erreur.empty()) {
    etat.SkipWithError(c.erreur.c_str());
    return;
  }
  PrepareCommeLHote(etat, c);
  Analyseur a(&c.contexte);
  for (auto& s : c.segments) a.Analyse(s);
  std::uint64_t allocations = 0;
  const ReponsesDicoEnCache& cache = a.analex.DonneReponsesEnCache();
  const std::uint64_t cherches = cache.ModelesCherches(), trouves = cache.ModelesTrouves();
  for (auto _ : etat) {
    const std::uint64_t avant = AllocationsFaites();
    for (auto& s : c.segments) a.Analyse(s);
    allocations += AllocationsFaites() - avant;
  }
  // The share of the walk's readings copied from a kept one, once warm.
  const std::uint64_t n = cache.ModelesCherches() - cherches;
  etat.counters["lectures_copiees_pct"] =
      n ? 100.0 * static_cast<double>(cache.ModelesTrouves() - trouves) / static_cast<double>(n) : 0.0;
  const double phrases = static_cast<double>(c.segments.size() * etat.iterations());
  etat.counters["allocations_par_phrase"] = static_cast<double>(allocations) / phrases;
  etat.counters["allocations_par_jeton"] =
      static_cast<double>(allocations) / static_cast<double>(c.jetons * etat.iterations());
}
BENCHMARK(BM_AnalexAllocations)->Iterations(2)->Unit(benchmark::kMillisecond);
// The same over more passes: the per-thread tables that fill during the
// first passes are full, what is left is allocated per call. Named apart so
// that the filter of the two-pass one does not take it.
void BM_AllocationsAnalexEtablies(benchmark::State& etat) { BM_AnalexAllocations(etat); }
BENCHMARK(BM_AllocationsAnalexEtablies)->Iterations(10)->Unit(benchmark::kMillisecond);

// One segment of the given number of tokens, made of corpus sentences put
// end to end: the time per token should not grow with the length.
void BM_AnalexSegmentLong(benchmark::State& etat) {
  Corpus& c = LeCorpus();
  if (!c.erreur.empty()) {
    etat.SkipWithError(c.erreur.c_str());
    return;
  }
  PrepareCommeLHote(etat, c);
  const int voulu = static_cast<int>(etat.range(0));
  std::string texte;
  for (std::size_t i = 0, jetons = 0; jetons < static_cast<std::size_t>(voulu); i = (i + 1) % c.textes.size()) {
    texte += (texte.empty() ? "" : " ") + c.textes[i];
    jetons += static_cast<std::size_t>(c.phrases[i]->NbJetons());
  }
  const auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(texte));
  if (phrase->NbJetons() < voulu) {
    etat.SkipWithError("segment trop court");
    return;
  }
  Analyseur a(&c.contexte);
  const auto analyse = [&] {
    Segment s(phrase.get(), 0, voulu);
    benchmark::DoNotOptimize(a.analex.Analyse(nullptr, &s));
    a.relais.Vide();
    a.analex.Recommence();
  };
  // Heap allocations once warm: a long segment's readings should reuse the
  // storage the previous one gave back.
  analyse();
  std::uint64_t allocations = 0;
  for (auto _ : etat) {
    const std::uint64_t avant = AllocationsFaites();
    analyse();
    allocations += AllocationsFaites() - avant;
  }
  etat.SetItemsProcessed(static_cast<std::int64_t>(etat.iterations()) * voulu);
  etat.counters["allocations_par_jeton"] =
      static_cast<double>(allocations) / static_cast<double>(static_cast<std::uint64_t>(voulu) * etat.iterations());
  etat.counters["us_par_jeton"] = benchmark::Counter(
      static_cast<double>(voulu) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnalexSegmentLong)->Arg(20)->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
