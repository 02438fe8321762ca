// The lexical stage alone (Analex::Analyse, states 4 to 10) over real French
// sentences: the French texts of the module's message catalog, cut into
// sentences, on the dictionary built from the lexicon, with the word-sequence
// rules and the fixed-word readings they propose, as the corrector sets them
// up. Reports sentences per second on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "analex/analex.h"
#include "analex/relais_analyseur_simple.h"
#include "analyse/sequences_table.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "mots/mots_fixes.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

namespace {

// The msgid texts of the French catalog, without markup, cut after ". ",
// "! ", "? " and ": "; pieces of fewer than three words are left out.
std::vector<std::string> PhrasesDuCatalogue() {
  const std::filesystem::path po = std::filesystem::path(VERBULE_SOURCES) / "module/catalogues/VerbuleFrFr.po";
  std::ifstream f(po);
  std::vector<std::string> phrases;
  std::string ligne;
  auto ajoute = [&](std::string t) {
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    int mots = 1;
    for (char c : t) mots += c == ' ';
    if (mots >= 3) phrases.push_back(t);
  };
  while (std::getline(f, ligne)) {
    if (ligne.rfind("msgid \"", 0) != 0) continue;
    std::string t = ligne.substr(7, ligne.size() > 8 ? ligne.size() - 8 : 0);
    std::string propre;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] == '<') {
        while (i < t.size() && t[i] != '>') ++i;
        continue;
      }
      if (t[i] == '\\' && i + 1 < t.size()) ++i;
      propre += t[i];
    }
    std::size_t d = 0;
    for (std::size_t i = 0; i + 1 < propre.size(); ++i)
      if ((propre[i] == '.' || propre[i] == '!' || propre[i] == '?' || propre[i] == ':') && propre[i + 1] == ' ') {
        ajoute(propre.substr(d, i + 1 - d));
        d = i + 2;
      }
    ajoute(propre.substr(d));
  }
  return phrases;
}

// The fixed-word cache filled from a benchmark's own context goes with it:
// declared after the context, it is freed before the context dies (a later
// benchmark would otherwise read words through a dead context).
struct CacheMotsFixesDuBanc {
  ~CacheMotsFixesDuBanc() { LibereCacheMotsFixes(); }
};

// Opens the built dictionary into `contexte` and reads the catalogue's
// sentences; false (the benchmark skipped) when either is missing.
bool PrepareContexte(benchmark::State& etat, ContextePerso& contexte, std::vector<std::string>& textes) {
  const std::filesystem::path dicos = std::filesystem::path(VERBULE_DONNEES_CONSTRUITES) / "Dicos";
  try {
    contexte.InstalleRechercheDico(1, rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, kdt::UniChemin(dicos)));
  } catch (...) {
    etat.SkipWithError("dictionnaire construit absent");
    return false;
  }
  ConstruitReglesSequencesMots();
  RemplisCacheMotsFixes(contexte);
  textes = PhrasesDuCatalogue();
  if (textes.empty()) {
    etat.SkipWithError("catalogue introuvable");
    return false;
  }
  return true;
}

void BM_AnalexAnalyse(benchmark::State& etat) {
  ContextePerso contexte;
  const CacheMotsFixesDuBanc cache;
  std::vector<std::string> textes;
  if (!PrepareContexte(etat, contexte, textes)) return;
  std::vector<std::unique_ptr<PhraseImpl>> phrases;
  for (const std::string& t : textes) phrases.push_back(PhraseImpl::Jetonise(kdt::ChaineN(t)));
  RelaisAnalyseurSimple relais;
  Analex analex(&contexte);
  analex.Reinitialise();
  analex.MetsAnalyseur(&relais);
  std::size_t i = 0, jetons = 0;
  for (auto _ : etat) {
    PhraseImpl& p = *phrases[i];
    Segment segment(&p, 0, p.NbJetons());
    benchmark::DoNotOptimize(analex.Analyse(nullptr, &segment));
    jetons += static_cast<std::size_t>(p.NbJetons());
    relais.Vide();
    analex.Recommence();
    i = (i + 1) % phrases.size();
  }
  etat.SetItemsProcessed(static_cast<std::int64_t>(etat.iterations()));
  etat.counters["phrases"] = static_cast<double>(phrases.size());
  etat.counters["jetons_par_phrase"] = benchmark::Counter(
      static_cast<double>(jetons) / static_cast<double>(std::max<std::int64_t>(1, etat.iterations())));
}
BENCHMARK(BM_AnalexAnalyse)->MinTime(2.0);

// The lexical stage over one long text (the catalog's sentences one after
// the other up to the size asked), as `verbule analex` runs it: tokenised
// whole, cut into segments, each analysed. Bytes per second: the time per
// megabyte stays the same from 200 KB to 1 MB when the stage is linear. The
// catalog is about 390 KB: the third and fourth sizes read it once and three
// times, so that they differ by length alone, not by vocabulary.
void BM_EtapeLexicaleTexteLong(benchmark::State& etat) {
  ContextePerso contexte;
  const CacheMotsFixesDuBanc cache;
  std::vector<std::string> textes;
  if (!PrepareContexte(etat, contexte, textes)) return;
  std::string brut;
  for (std::size_t i = 0; brut.size() < static_cast<std::size_t>(etat.range(0)); ++i)
    brut += textes[i % textes.size()] + " ";
  const kdt::ChaineN texte(brut);
  for (auto _ : etat) {
    auto phrase = PhraseImpl::Jetonise(texte);
    RelaisAnalyseurSimple relais;
    Analex analex(&contexte);
    analex.Reinitialise();
    analex.MetsAnalyseur(&relais);
    for (Segment& segment : DecoupeEnSegments(*phrase)) {
      benchmark::DoNotOptimize(analex.Analyse(nullptr, &segment));
      relais.Vide();
      analex.Recommence();
    }
  }
  etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations()) * static_cast<std::int64_t>(brut.size()));
}
BENCHMARK(BM_EtapeLexicaleTexteLong)
    ->Arg(200 << 10)
    ->Arg(390 << 10)
    ->Arg(3 * (390 << 10))
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
