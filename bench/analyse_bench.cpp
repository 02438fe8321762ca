// The parser over real French sentences, on the dictionary built from the
// lexicon: the whole parse of a sentence (lexical analysis included), and the
// same without the time of its lexical stage (the parser alone). Reports
// sentences per second on one core and the peak of the parser's main arena.
//
// The sentences are those of the file named by VERBULE_CORPUS (one per
// line), else the French texts of the module's message catalog.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "analyse/analyseur.h"
#include "analyse/prefiltres_regles.h"
#include "analyse/tables_analyse.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

namespace {

std::vector<std::string> Phrases() {
  std::vector<std::string> phrases;
  const char* corpus = std::getenv("VERBULE_CORPUS");
  std::ifstream f(corpus && *corpus ? std::filesystem::path(corpus)
                                    : std::filesystem::path(VERBULE_SOURCES) / "module/catalogues/VerbuleFrFr.po");
  for (std::string ligne; std::getline(f, ligne);) {
    if (!(corpus && *corpus)) {
      if (ligne.rfind("msgid \"", 0) != 0 || ligne.size() < 20) continue;
      ligne = ligne.substr(7, ligne.size() - 8);
    }
    if (!ligne.empty()) phrases.push_back(ligne);
  }
  return phrases;
}

struct Banc {
  ContextePerso contexte;
  std::vector<std::unique_ptr<PhraseImpl>> phrases;
  bool pret = false;

  Banc() {
    try {
      contexte.InstalleRechercheDico(
          1, rdico::RechercheDicoGrimoireFrancais::Ouvre(
                 contexte, kdt::UniChemin(std::filesystem::path(VERBULE_DONNEES_CONSTRUITES) / "Dicos")));
      InitialiseTablesAnalyse();
      RemplisCacheMotsFixes(contexte);
    } catch (...) {
      return;
    }
    for (const std::string& t : Phrases()) {
      auto p = PhraseImpl::Jetonise(kdt::ChaineN(t));
      if (p->NbJetons() > 0 && p->NbJetons() < kMaxPositionsAnalyse) phrases.push_back(std::move(p));
    }
    pret = !phrases.empty();
  }
  ~Banc() { LibereCacheMotsFixes(); }
};

// Trees entered and work units done over the timed sentences, summed as
// each sentence ends (they are reset when the next one starts).
struct Charge {
  double arbres = 0;
  double travail = 0;
  void Note(const Analyseur& a) {
    arbres += a.DonneNbArbresAjoutes();
    travail += static_cast<double>(a.DonneTravail());
  }
};

void Compteurs(benchmark::State& etat, const Analyseur& a, std::size_t nbPhrases, const Charge& charge) {
  etat.SetItemsProcessed(static_cast<std::int64_t>(etat.iterations()));
  etat.counters["arbres_par_phrase"] =
      benchmark::Counter(charge.arbres, benchmark::Counter::kAvgIterations);
  etat.counters["arbres_par_s"] = benchmark::Counter(charge.arbres, benchmark::Counter::kIsRate);
  etat.counters["travail_par_phrase"] =
      benchmark::Counter(charge.travail, benchmark::Counter::kAvgIterations);
  etat.counters["phrases"] = static_cast<double>(nbPhrases);
  etat.counters["pic_tas_octets"] = static_cast<double>(a.DonneTas().DonnePic());
  etat.counters["tas_reserve_octets"] = static_cast<double>(a.DonneTas().DonneTailleReservee());
}

void BM_AnalyseComplete(benchmark::State& etat) {
  Banc banc;
  if (!banc.pret) {
    etat.SkipWithError("dictionnaire construit ou phrases absents");
    return;
  }
  Analyseur analyseur(banc.contexte);
  CtrlCorr ctrl;
  std::size_t i = 0;
  Charge charge;
  for (auto _ : etat) {
    PhraseImpl& p = *banc.phrases[i];
    Segment segment(&p, 0, p.NbJetons());
    std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segment));
    benchmark::DoNotOptimize(r->DonneArbreRetenu());
    charge.Note(analyseur);
    analyseur.TermineSegment();
    i = (i + 1) % banc.phrases.size();
  }
  Compteurs(etat, analyseur, banc.phrases.size(), charge);
}
// A fixed number of iterations: every run parses the same sentences (the
// first ones of the list, in turn), so that runs compare.
constexpr int kIterationsAnalyse = 100;

BENCHMARK(BM_AnalyseComplete)->Iterations(kIterationsAnalyse);

// The parser alone, with the rule tests' pre-filters on or off (the same
// trees either way).
void AnalyseurSeul(benchmark::State& etat, bool prefiltres) {
  Banc banc;
  if (!banc.pret) {
    etat.SkipWithError("dictionnaire construit ou phrases absents");
    return;
  }
  // The full analysis with the clock stopped over each sentence's lexical
  // stage: the parser works on the lattice the lexical analyser left, its
  // neighbour queries answered as in the full analysis (the same trees).
  Analyseur analyseur(banc.contexte);
  analyseur.MetsRappelFinLexicale([&etat] { etat.ResumeTiming(); });
  ActivePrefiltresRegles(prefiltres);
  CtrlCorr ctrl;
  std::size_t i = 0;
  Charge charge;
  for (auto _ : etat) {
    etat.PauseTiming();
    PhraseImpl& p = *banc.phrases[i];
    Segment segment(&p, 0, p.NbJetons());
    std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segment));
    benchmark::DoNotOptimize(r->DonneArbreRetenu());
    charge.Note(analyseur);
    analyseur.TermineSegment();
    i = (i + 1) % banc.phrases.size();
  }
  ActivePrefiltresRegles(true);
  Compteurs(etat, analyseur, banc.phrases.size(), charge);
}

void BM_AnalyseurSeul(benchmark::State& etat) { AnalyseurSeul(etat, true); }
BENCHMARK(BM_AnalyseurSeul)->Iterations(kIterationsAnalyse);

void BM_AnalyseurSeulSansPrefiltres(benchmark::State& etat) { AnalyseurSeul(etat, false); }
BENCHMARK(BM_AnalyseurSeulSansPrefiltres)->Iterations(kIterationsAnalyse);

}  // namespace
