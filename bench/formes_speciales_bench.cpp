// The special-form detector over sentences rich in numbers and over long
// ordinary text: the cost of the 47 passes per token boundary.
#include <benchmark/benchmark.h>

#include <string>

#include "analex/formes_speciales_fr.h"

namespace {

const char* const kPhrases[] = {
    "Le 1er mai 2024, 3/4 des 1 000 votants ont pay\u00E9 12,50 \u20AC, soit - 3,5 % de plus qu'en 1999-2000.",
    "1) Au XIXe si\u00E8cle, le F-16 volait \u00E0 2 400 km\u22C5h-1 ; voir J.-P. Sartre, chap. vi, p. 12-13.",
    "Rendez-vous \u00E0 14h30 le 12/10/2024 au 75001 Paris, ou \u00E9crivez \u00E0 jean.dupont@exemple.fr !!!!",
};

void BM_FormesPhrases(benchmark::State& etat) {
  // Converted ahead of the loop so that building the strings is not timed.
  std::vector<kdt::ChaineN> textes(std::begin(kPhrases), std::end(kPhrases));
  std::size_t formes = 0;
  for (auto _ : etat) {
    for (const kdt::ChaineN& t : textes) {
      // Tokenising and constructing the detector are both inside the timed loop here, whereas
      // BM_FormesTexteLong tokenises only once beforehand.
      DetecteurFormesSpecialesFR d(t, chaineling::JetonisePourFormesSpeciales(t), true, true);
      formes += d.DonneFormes()->size();
    }
  }
  benchmark::DoNotOptimize(formes);
  // An item is one sentence, so an iteration counts three.
  etat.SetItemsProcessed(static_cast<std::int64_t>(etat.iterations() * textes.size()));
}
BENCHMARK(BM_FormesPhrases);

void BM_FormesTexteLong(benchmark::State& etat) {
  std::string brut;
  // Appends whole sentences until the requested size is reached, so the text may slightly exceed
  // it. The sentence takes 77 bytes in UTF-8: for 1000, 13 copies give 1001 bytes.
  while (brut.size() < static_cast<std::size_t>(etat.range(0)))
    brut += "Il \u00E9tait une fois une petite fille que tout le monde aimait bien, le 3 mai. ";
  const kdt::ChaineN texte(brut);
  // The boundaries are computed once and reused, leaving only the detector's construction and its
  // search in the measurement.
  const auto frontieres = chaineling::JetonisePourFormesSpeciales(texte);
  for (auto _ : etat) {
    DetecteurFormesSpecialesFR d(texte, frontieres, true, true);
    benchmark::DoNotOptimize(d.DonneFormes()->size());
  }
  // Counts two bytes per unit of the converted string, not the UTF-8 size of brut that the
  // argument sets.
  etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * texte.Longueur() * 2));
}
BENCHMARK(BM_FormesTexteLong)->Arg(1000)->Arg(20000)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
