// The many-word searches of the main dictionary on the French dictionary the
// build makes: joker patterns (with a literal start and without), prefixes,
// anagrams, phonetic keys, rhymes, quasi-rhymes and advanced queries, one query per
// iteration on one thread (queries per second: items_per_second).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dico/recherche/recherche_avancee.h"
#include "dico/recherche/recherches_mots.h"
#include "dico/recherche/rimes.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "verbule/contexte_perso.h"

namespace {

struct Dico {
  ContextePerso contexte;
  std::unique_ptr<rdico::RechercheDicoGrimoireFrancais> recherche;
  Dico() {
    try {
      recherche = rdico::RechercheDicoGrimoireFrancais::Ouvre(
          contexte, kdt::UniChemin((std::filesystem::path(VERBULE_DONNEES_CONSTRUITES) / "Dicos").string()));
    } catch (...) {
    }
  }
};

Dico& LeDico() {
  static Dico d;
  return d;
}

// Runs `requete` on each text in turn, one per iteration.
template <typename F>
void Requetes(benchmark::State& state, const std::vector<const char*>& textes, F&& requete) {
  auto& d = LeDico();
  if (!d.recherche) return state.SkipWithError("dictionnaire construit absent");
  std::size_t i = 0, reponses = 0;
  for (auto _ : state) reponses += requete(*d.recherche, kdt::ChaineN(textes[i++ % textes.size()]));
  state.SetItemsProcessed(state.iterations());
  state.counters["reponses"] =
      benchmark::Counter(static_cast<double>(reponses) / static_cast<double>(state.iterations()));
}

// One form per word, at most 100.
std::size_t Joker(const rdico::RechercheDicoGrimoireFrancais& r, const kdt::ChaineN& motif) {
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::RegrouperMotsParRepresentant, 1);
  o.Mets(rdico::MaxMotsATrouver, 100);
  rdico::ListeFormesDico l;
  r.DonneMotsAvecJokerAvecListe({motif}, o, l, nullptr);
  return l.size();
}

// A literal start narrows the walk to the forms beginning with it.
void BM_Recherche_JokerDebutFixe(benchmark::State& state) {
  Requetes(state, {"ch?t", "mais?n", "pr*tion", "ab??s"}, Joker);
}
BENCHMARK(BM_Recherche_JokerDebutFixe)->Unit(benchmark::kMillisecond);

// Without one every form of the dictionary is walked.
void BM_Recherche_JokerSansDebut(benchmark::State& state) { Requetes(state, {"*tion", "?ouche"}, Joker); }
BENCHMARK(BM_Recherche_JokerSansDebut)->Unit(benchmark::kMillisecond);

void BM_Recherche_Prefixe(benchmark::State& state) {
  Requetes(state, {"chatou", "maiso", "se lav", "anticon"}, [](const auto& r, const kdt::ChaineN& p) {
    rdico::OptionsRechercheDico o;
    o.Mets(rdico::MaxMotsATrouver, 20);
    rdico::ListeFormesDico l;
    r.DonneMotsCommencantAvecListe({p}, o, l, nullptr);
    return l.size();
  });
}
BENCHMARK(BM_Recherche_Prefixe)->Unit(benchmark::kMillisecond);

void BM_Recherche_Anagramme(benchmark::State& state) {
  Requetes(state, {"chien", "orange", "parties", "crane"}, [](const auto& r, const kdt::ChaineN& m) {
    rdico::ListeFormesDico l;
    r.DonneMotsAnagrammesAvecListe({m}, {}, l, nullptr);
    return l.size();
  });
}
BENCHMARK(BM_Recherche_Anagramme)->Unit(benchmark::kMicrosecond);

void BM_Recherche_Phonetique(benchmark::State& state) {
  Requetes(state, {"vê", "Sa", "mèzô", "pâsé"}, [](const auto& r, const kdt::ChaineN& c) {
    rdico::ListeFormesDico l;
    r.Prive()->DonneStructure().InfosFormePourPhonetique(c, l, {});
    return l.size();
  });
}
BENCHMARK(BM_Recherche_Phonetique)->Unit(benchmark::kMicrosecond);

void BM_Recherche_Rimes(benchmark::State& state) {
  Requetes(state, {"Sâsô", "amur", "fij", "natyr"}, [](const auto& r, const kdt::ChaineN& c) {
    auto s = r.Prive()->DonneStructure().StructureRimesPourMot(nullptr, c, false, false, false);
    return s->Groupes().size();
  });
}
BENCHMARK(BM_Recherche_Rimes)->Unit(benchmark::kMillisecond);

// The rhymes with the quasi-rhymes (neighbouring consonants and vowels).
void BM_Recherche_QuasiRimes(benchmark::State& state) {
  Requetes(state, {"Sâsô", "amur", "natyr"}, [](const auto& r, const kdt::ChaineN& c) {
    auto s = r.Prive()->DonneStructure().StructureRimesPourMot(nullptr, c, false, true, false);
    return s->Groupes().size();
  });
}
BENCHMARK(BM_Recherche_QuasiRimes)->Unit(benchmark::kMillisecond);

void BM_Recherche_Avancee(benchmark::State& state) {
  Requetes(state, {"categorie=nom genre=f mot$=ette", "mot^=chat lettres<=6", "syllabes=2 mot$=age"},
           [](const auto& r, const kdt::ChaineN& q) {
             rdico::ListeFormesDico l;
             r.DonneMotsAvecRechercheAvancee(rdico::AnalyseRequeteAvancee(q), {}, l, nullptr);
             return l.size();
           });
}
BENCHMARK(BM_Recherche_Avancee)->Unit(benchmark::kMillisecond);

}  // namespace
