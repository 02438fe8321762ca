// Main dictionary: exact look-up of a form, the spelling list search and the
// tolerant look-up of misspelt words, on a dictionary of realistic size.
//
// The dictionary is built once per run in a temporary folder, from the word
// list named by VERBULE_BENCH_LEXIQUE (one UTF-8 form per line) when set, else
// from about 300,000 generated French-like forms. The tolerant cases also time
// `hunspell -a -d fr_FR` on the same misspelt words when hunspell is installed
// (a comparison only: nothing of the project uses it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "dico/ecriture/ecrivain_dico_grimoire.h"
#include "dico/recherche/structure_dico.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "verbule/contexte_perso.h"

namespace {

std::vector<std::u16string> FormesGenerees() {
  static const char* syllabes[] = {"ba", "ca", "cha", "de", "do", "fi", "ga", "gre", "la", "li", "ma", "mo", "na",
                                   "ni", "pa", "pe", "po", "ra", "re", "ri", "sa", "se", "so", "ta", "te", "ti",
                                   "tra", "va", "vi", "vo", "pla", "bri", "cou", "lou", "mou", "nou", "pou", "rou"};
  static const char* fins[] = {"", "e", "es", "er", "ez", "ons", "ent", "ait", "é", "ée", "ées", "és", "ation",
                               "ations", "ement", "eur", "euse", "eurs"};
  std::mt19937 hasard(42);
  std::set<std::u16string> formes;
  while (formes.size() < 300000) {
    std::string radical;
    for (int n = 2 + hasard() % 3; n-- > 0;) radical += syllabes[hasard() % std::size(syllabes)];
    for (int f = 0; f < 6; ++f) formes.insert(kdt::Utf8VersUtf16(radical + fins[hasard() % std::size(fins)]));
  }
  return {formes.begin(), formes.end()};
}

std::vector<std::u16string> FormesDuLexique(const char* chemin) {
  std::ifstream f(chemin);
  std::set<std::u16string> formes;
  for (std::string l; std::getline(f, l);) {
    auto fin = l.find_first_of("/\t\r");
    if (fin != std::string::npos) l.resize(fin);
    if (!l.empty()) formes.insert(kdt::Utf8VersUtf16(l));
  }
  return {formes.begin(), formes.end()};
}

struct DicoBench {
  std::filesystem::path dossier;
  std::vector<std::u16string> formes;
  std::vector<kdt::ChaineN> echantillon;  // existing forms, shuffled
  std::vector<kdt::ChaineN> fautes;       // misspelt forms
  ContextePerso contexte;
  std::unique_ptr<rdico::RechercheDicoGrimoireFrancais> recherche;
  double secondesCompilation = 0;

  DicoBench() {
    const char* lexique = std::getenv("VERBULE_BENCH_LEXIQUE");
    formes = lexique && *lexique ? FormesDuLexique(lexique) : FormesGenerees();
    dossier = std::filesystem::temp_directory_path() / ("verbule_bench_dico_" + std::to_string(::getpid()));
    auto debut = std::chrono::steady_clock::now();
    rdico::EcrivainDicoGrimoire e;
    for (std::uint32_t m = 1; m <= std::min<std::uint32_t>(rdico::kNoMotMax, formes.size()); ++m) {
      rdico::MotEcrit mot;
      mot.NoCateg = m % 3 ? 45 : 151;
      e.AjouteMot(m, mot);
    }
    for (std::size_t i = 0; i < formes.size(); ++i) {
      rdico::EntreeFormeEcrite x;
      x.NoMot = static_cast<std::uint32_t>(i % rdico::kNoMotMax) + 1;
      x.Flexions = {{17}};
      x.Info = 0x7;
      e.AjouteForme(kdt::ChaineN(formes[i]), {x});
    }
    e.Ecris(kdt::UniChemin(dossier));
    secondesCompilation = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    recherche = rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, kdt::UniChemin(dossier));

    std::mt19937 hasard(7);
    for (int i = 0; i < 10000; ++i) {
      const std::u16string& f = formes[hasard() % formes.size()];
      echantillon.push_back(kdt::ChaineN(f.data(), f.size()));
    }
    while (fautes.size() < 500) {
      const std::u16string& juste = formes[hasard() % formes.size()];
      if (juste.size() < 5) continue;
      std::size_t p = 1 + hasard() % (juste.size() - 2);
      std::vector<char16_t> c(juste.begin(), juste.end());
      switch (hasard() % 3) {
        case 0: c[p] = static_cast<char16_t>(u'a' + hasard() % 26); break;  // another letter
        case 1: c.erase(c.begin() + static_cast<std::ptrdiff_t>(p)); break;  // a letter missing
        default: std::swap(c[p], c[p - 1]); break;                           // two swapped
      }
      std::u16string f(c.begin(), c.end());
      if (!std::binary_search(formes.begin(), formes.end(), f)) fautes.push_back(kdt::ChaineN(c.data(), c.size()));
    }
  }
  ~DicoBench() {
    recherche.reset();
    std::error_code ec;
    std::filesystem::remove_all(dossier, ec);
  }
};

DicoBench& Dico() {
  static DicoBench d;
  return d;
}

void BM_Dico_NoPourForme(benchmark::State& state) {
  auto& d = Dico();
  const auto& automate = d.recherche->Prive()->DonneStructure().AutomateFormes();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(automate.NoPourForme(d.echantillon[i].Vue()));
    if (++i == d.echantillon.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["formes"] = static_cast<double>(d.formes.size());
  state.counters["compilation_s"] = d.secondesCompilation;
}
BENCHMARK(BM_Dico_NoPourForme);

void BM_Dico_FormePourNo(benchmark::State& state) {
  auto& d = Dico();
  const auto& automate = d.recherche->Prive()->DonneStructure().AutomateFormes();
  std::uint32_t no = 0, n = automate.NbFormes();
  for (auto _ : state) {
    benchmark::DoNotOptimize(automate.FormePourNo(no));
    no = (no + 7919) % n;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Dico_FormePourNo);

void BM_Dico_ListeExacte(benchmark::State& state) {
  auto& d = Dico();
  rdico::OptionsRechercheDico o;
  rdico::ListeFormesDico r;
  std::size_t i = 0;
  for (auto _ : state) {
    d.recherche->DonneMots(d.echantillon[i], o, r);
    benchmark::DoNotOptimize(r.data());
    if (++i == d.echantillon.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Dico_ListeExacte);

void BM_Dico_ListeTolerante(benchmark::State& state) {
  auto& d = Dico();
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::AvecRecuperation, 1);
  rdico::ListeFormesDico r;
  std::size_t i = 0, trouves = 0;
  for (auto _ : state) {
    d.recherche->DonneMots(d.fautes[i], o, r);
    trouves += !r.empty();
    if (++i == d.fautes.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["avec_reponse"] = static_cast<double>(trouves) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Dico_ListeTolerante)->Unit(benchmark::kMicrosecond);

// Seconds that `hunspell -a -d fr_FR` takes for the first n misspelt words.
double TempsHunspell(const DicoBench& d, std::size_t n) {
  auto fichier = d.dossier / "fautes.txt";
  {
    std::ofstream f(fichier);
    for (std::size_t i = 0; i < n; ++i) f << d.fautes[i].PreteUTF8() << "\n";
  }
  std::string commande = "hunspell -a -d fr_FR < '" + fichier.string() + "' > /dev/null 2>&1";
  auto debut = std::chrono::steady_clock::now();
  int code = std::system(commande.c_str());
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  return code == 0 ? s : -1;
}

void BM_Dico_HunspellA(benchmark::State& state) {
  auto& d = Dico();
  if (std::system("command -v hunspell > /dev/null 2>&1") != 0) {
    state.SkipWithError("hunspell absent");
    return;
  }
  double parMot = 0;
  for (auto _ : state) {
    double un = TempsHunspell(d, 1), tous = TempsHunspell(d, d.fautes.size());
    if (un < 0 || tous < 0) {
      state.SkipWithError("hunspell -a -d fr_FR a échoué");
      return;
    }
    // Start-up (loading the dictionary) taken out.
    parMot = (tous - un) / static_cast<double>(d.fautes.size() - 1);
    state.SetIterationTime(parMot);
  }
  state.counters["us_par_mot"] = parMot * 1e6;
}
BENCHMARK(BM_Dico_HunspellA)->UseManualTime()->Iterations(2)->Unit(benchmark::kMicrosecond);

}  // namespace
