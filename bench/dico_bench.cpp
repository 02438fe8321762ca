// Main dictionary: exact look-up of a form, the spelling list search and the
// tolerant look-up of misspelt words, on the French dictionary the build
// makes (BM_DicoFR_*) and on a dictionary of realistic size (BM_Dico_*).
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
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include "dico/ecriture/ecrivain_dico_grimoire.h"
#include "dico/recherche/recuperation_forme_fr.h"
#include "dico/recherche/structure_dico.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "verbule/contexte_perso.h"

namespace {

std::vector<std::u16string> FormesGenerees() {
  static const char* syllabes[] = {"ba",  "ca",  "cha", "de",  "do",  "fi",  "ga",  "gre", "la", "li",
                                   "ma",  "mo",  "na",  "ni",  "pa",  "pe",  "po",  "ra",  "re", "ri",
                                   "sa",  "se",  "so",  "ta",  "te",  "ti",  "tra", "va",  "vi", "vo",
                                   "pla", "bri", "cou", "lou", "mou", "nou", "pou", "rou"};
  static const char* fins[] = {"",   "e",   "es", "er",    "ez",     "ons",   "ent", "ait",  "é",
                               "ée", "ées", "és", "ation", "ations", "ement", "eur", "euse", "eurs"};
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
        case 0:
          c[p] = static_cast<char16_t>(u'a' + hasard() % 26);
          break;  // another letter
        case 1:
          c.erase(c.begin() + static_cast<std::ptrdiff_t>(p));
          break;  // a letter missing
        default:
          std::swap(c[p], c[p - 1]);
          break;  // two swapped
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

// ---- The built French dictionary ----

// Misspelt words made from its forms (a letter changed, dropped, or two
// swapped) that are not forms themselves.
std::vector<kdt::ChaineN> FautesSur(const kdt::AutomateAcycliqueMin& automate, std::size_t nombre, unsigned graine) {
  std::mt19937 hasard(graine);
  std::vector<kdt::ChaineN> fautes;
  for (int essais = 0; fautes.size() < nombre && essais < 100000; ++essais) {
    const std::u16string juste = automate.FormePourNo(hasard() % automate.NbFormes()).U16();
    if (juste.size() < 5 || juste.find_first_of(u" -'") != std::u16string::npos) continue;
    std::size_t p = 1 + hasard() % (juste.size() - 2);
    std::u16string c = juste;
    switch (hasard() % 3) {
      case 0:
        c[p] = static_cast<char16_t>(u'a' + hasard() % 26);
        break;
      case 1:
        c.erase(p, 1);
        break;
      default:
        std::swap(c[p], c[p - 1]);
        break;
    }
    if (automate.NoPourForme(c) < 0) fautes.push_back(kdt::ChaineN(c));
  }
  return fautes;
}

struct DicoFR {
  ContextePerso contexte;
  std::unique_ptr<rdico::RechercheDicoGrimoireFrancais> recherche;
  std::vector<kdt::ChaineN> fautes;
  // More misspelt words than the tolerant searches a thread keeps (two
  // generations of 2,048): taken in turn, each search walks the automaton.
  std::vector<kdt::ChaineN> fautesFroides;
  DicoFR() {
    try {
      recherche = rdico::RechercheDicoGrimoireFrancais::Ouvre(
          contexte, kdt::UniChemin(std::filesystem::path(VERBULE_DONNEES_CONSTRUITES) / "Dicos"));
    } catch (...) {
      return;
    }
    fautes = FautesSur(Automate(), 500, 11);
    fautesFroides = FautesSur(Automate(), 6000, 13);
  }
  const kdt::AutomateAcycliqueMin& Automate() const { return recherche->Prive()->DonneStructure().AutomateFormes(); }
};

DicoFR& LeDicoFR() {
  static DicoFR d;
  return d;
}

// Microseconds of processor time of the calling thread.
double MicrosecondesProcesseur() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

// Where the last run on a word list stopped: a repetition goes on with the
// next words, so that the words of a cold list stay unseen from one
// repetition to the next.
std::size_t& ReprisePour(const std::vector<kdt::ChaineN>& fautes) {
  static std::map<const std::vector<kdt::ChaineN>*, std::size_t> reprises;
  return reprises[&fautes];
}

// Times `recherche(i)` on each misspelt word in turn; reports the median
// (processor time, which other processes disturb less).
template <typename F>
void TempsParFaute(benchmark::State& state, const std::vector<kdt::ChaineN>& fautes, F recherche) {
  std::vector<double> temps;
  std::size_t& i = ReprisePour(fautes);
  std::size_t trouves = 0;
  for (auto _ : state) {
    const double debut = MicrosecondesProcesseur();
    trouves += recherche(fautes[i]);
    temps.push_back(MicrosecondesProcesseur() - debut);
    if (++i == fautes.size()) i = 0;
  }
  std::nth_element(temps.begin(), temps.begin() + static_cast<std::ptrdiff_t>(temps.size() / 2), temps.end());
  state.counters["mediane_us"] = temps.empty() ? 0 : temps[temps.size() / 2];
  state.counters["avec_reponse"] = static_cast<double>(trouves) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}

void BM_DicoFR_NoPourForme(benchmark::State& state) {
  auto& d = LeDicoFR();
  if (!d.recherche) return state.SkipWithError("dictionnaire construit absent");
  const auto& automate = d.Automate();
  std::mt19937 hasard(3);
  std::vector<kdt::ChaineN> formes;
  for (int i = 0; i < 10000; ++i) formes.push_back(automate.FormePourNo(hasard() % automate.NbFormes()));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(automate.NoPourForme(formes[i].Vue()));
    if (++i == formes.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["formes"] = static_cast<double>(automate.NbFormes());
}
BENCHMARK(BM_DicoFR_NoPourForme);

// The automaton's tolerant search at cost 2 (and 4) with the French
// recovery, as the list search runs it: on 500 misspelt words taken in turn,
// which the thread's kept searches answer after the first round, and (second
// argument 1) on 6,000, each one walked.
void BM_DicoFR_Tolerante2(benchmark::State& state) {
  auto& d = LeDicoFR();
  if (!d.recherche) return state.SkipWithError("dictionnaire construit absent");
  kdt::AutomateAcycliqueMin::OptionRecherche o;
  o.MaxErreurs = static_cast<std::uint8_t>(state.range(0));
  rdico::OptionsRecuperationFR(o);
  kdt::AutomateAcycliqueMin::VecteurFormes r;
  TempsParFaute(state, state.range(1) ? d.fautesFroides : d.fautes, [&](const kdt::ChaineN& q) {
    r.clear();
    d.Automate().FormesPour(q.Vue(), r, o, &rdico::RecuperationFormeFR);
    return !r.empty();
  });
}
BENCHMARK(BM_DicoFR_Tolerante2)->ArgsProduct({{2, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The automaton's search ignoring case and diacritics, as the lexical stage
// runs it on every word it looks up: on forms of the dictionary written in
// capitals without accents (0), and on misspelt words, mostly absent (1).
void BM_DicoFR_SansCasse(benchmark::State& state) {
  auto& d = LeDicoFR();
  if (!d.recherche) return state.SkipWithError("dictionnaire construit absent");
  const auto& automate = d.Automate();
  std::vector<std::u16string> requetes;
  if (state.range(0) == 0) {
    std::mt19937 hasard(5);
    for (int i = 0; i < 10000; ++i) {
      std::u16string f = automate.FormePourNo(hasard() % automate.NbFormes()).U16();
      for (char16_t& c : f) c = kdt::UniCaractere::Majuscule(kdt::UniCaractere::SansAccent(c));
      requetes.push_back(std::move(f));
    }
  } else {
    for (const kdt::ChaineN& f : d.fautes) requetes.push_back(f.U16());
  }
  kdt::AutomateAcycliqueMin::OptionRecherche o;
  o.MalgrayCasse = o.MalgrayAccent = true;
  kdt::AutomateAcycliqueMin::VecteurFormes r;
  std::size_t i = 0, trouvees = 0;
  for (auto _ : state) {
    r.clear();
    automate.FormesPour(requetes[i], r, o);
    trouvees += r.size();
    if (++i == requetes.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["formes_par_recherche"] = static_cast<double>(trouvees) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DicoFR_SansCasse)->Arg(0)->Arg(1);

// The tolerant list search (records of the found forms included) at cost 2,
// and at the cost the length gives.
void BM_DicoFR_ListeTolerante(benchmark::State& state) {
  auto& d = LeDicoFR();
  if (!d.recherche) return state.SkipWithError("dictionnaire construit absent");
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::AvecRecuperation, 1);
  if (state.range(0)) o.Mets(rdico::MaxErreurRecuperation, static_cast<std::uint64_t>(state.range(0)));
  rdico::ListeFormesDico r;
  TempsParFaute(state, d.fautes, [&](const kdt::ChaineN& q) {
    d.recherche->DonneMots(q, o, r);
    return !r.empty();
  });
}
BENCHMARK(BM_DicoFR_ListeTolerante)->Arg(2)->Arg(0)->Unit(benchmark::kMicrosecond);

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
