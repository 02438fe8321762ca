// The parser over real French sentences, on the dictionary built from the
// lexicon: the whole parse of a sentence (lexical analysis included), and the
// parser alone on the readings the lexical analyser handed over. Reports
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

#include "analex/relais_analyseur_simple.h"
#include "analyse/analyseur.h"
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

void Compteurs(benchmark::State& etat, const Analyseur& a, std::size_t nbPhrases) {
  etat.SetItemsProcessed(static_cast<std::int64_t>(etat.iterations()));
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
  for (auto _ : etat) {
    PhraseImpl& p = *banc.phrases[i];
    Segment segment(&p, 0, p.NbJetons());
    std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segment));
    benchmark::DoNotOptimize(r->DonneArbreRetenu());
    analyseur.TermineSegment();
    i = (i + 1) % banc.phrases.size();
  }
  Compteurs(etat, analyseur, banc.phrases.size());
}
BENCHMARK(BM_AnalyseComplete)->MinTime(2.0);

void BM_AnalyseurSeul(benchmark::State& etat) {
  Banc banc;
  if (!banc.pret) {
    etat.SkipWithError("dictionnaire construit ou phrases absents");
    return;
  }
  // The readings each sentence hands over, copied out of the lexical analyser.
  std::vector<std::vector<std::unique_ptr<Mot>>> lattis(banc.phrases.size());
  {
    RelaisAnalyseurSimple relais;
    Analex analex(&banc.contexte);
    analex.Reinitialise();
    analex.MetsAnalyseur(&relais);
    for (std::size_t i = 0; i < banc.phrases.size(); ++i) {
      Segment segment(banc.phrases[i].get(), 0, banc.phrases[i]->NbJetons());
      analex.Analyse(nullptr, &segment);
      for (Mot* m : relais.Initiaux()) lattis[i].emplace_back(m->Clone(nullptr, 3));
      relais.Vide();
      analex.Recommence();
    }
  }
  Analyseur analyseur(banc.contexte);
  CtrlCorr ctrl;
  std::size_t i = 0;
  std::vector<Mot*> lectures;
  for (auto _ : etat) {
    PhraseImpl& p = *banc.phrases[i];
    Segment segment(&p, 0, p.NbJetons());
    lectures.clear();
    for (auto& m : lattis[i]) lectures.push_back(m.get());
    std::unique_ptr<ResultatAnalyseur> r(analyseur.AnalyseLectures(&ctrl, &segment, lectures));
    benchmark::DoNotOptimize(r->DonneArbreRetenu());
    analyseur.TermineSegment();
    i = (i + 1) % banc.phrases.size();
  }
  Compteurs(etat, analyseur, banc.phrases.size());
}
BENCHMARK(BM_AnalyseurSeul)->MinTime(2.0);

}  // namespace
