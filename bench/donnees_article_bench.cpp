// Fixed string codes and the trigram table: building a code, coding and
// decoding a definition-like text, and the keyboard-neighbour test on the
// trigram table built from the lexicon (skipped when the data is not built).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "dico/donnees_annexes/donnees_trigrammes.h"
#include "dico/huffman/codes_huffman.h"
#include "verbule/noms_fichiers.h"

namespace {

// Input shared by the encoding and decoding benchmarks. Both report Longueur() items per
// iteration, so their rates count units of text rather than whole definitions, and stay comparable
// if the text is replaced.
const kdt::ChaineN kTexte(
    "Qui a rapport à la définition d’un mot ; énoncé des caractères essentiels, des qualités propres à une chose, "
    "à un être (« Définir, c’est dire ce qu’une chose est »).");

void BM_ConstruitCodeDefinitions(benchmark::State& etat) {
  for (auto _ : etat) {
    // Declared inside the loop so that each iteration pays for a full construction and
    // destruction. The two benchmarks below take the shared instance before their loops instead.
    CodeHuffmanUniChaineDefinitionsFrancais code;
    benchmark::DoNotOptimize(code.Racine());
  }
}
BENCHMARK(BM_ConstruitCodeDefinitions);

void BM_EncodeDefinition(benchmark::State& etat) {
  const auto& code = *CodeHuffmanUniChaineDefinitionsFrancais::Partagee();
  for (auto _ : etat) {
    // A new buffer for each iteration keeps the output from piling up behind earlier encodings;
    // its setup is part of the measured time.
    kdt::TamponEcriture t;
    benchmark::DoNotOptimize(code.EncodeTouteLaChaineAvecLongueur(kTexte, t));
  }
  etat.SetItemsProcessed(etat.iterations() * kTexte.Longueur());
}
BENCHMARK(BM_EncodeDefinition);

void BM_DecodeDefinition(benchmark::State& etat) {
  const auto& code = *CodeHuffmanUniChaineDefinitionsFrancais::Partagee();
  kdt::TamponEcriture t;
  // Encoded once, ahead of the loop, so only decoding is timed. The buffer must outlive the loop,
  // since each reader is built from its data pointer.
  code.EncodeTouteLaChaineAvecLongueur(kTexte, t);
  for (auto _ : etat) {
    // Starts again at the first byte, wherever the previous decoding stopped.
    kdt::TamponMemoire v(t.Octets().data(), t.Taille());
    benchmark::DoNotOptimize(code.Decode(v));
  }
  etat.SetItemsProcessed(etat.iterations() * kTexte.Longueur());
}
BENCHMARK(BM_DecodeDefinition);

void BM_TrigrammePossible(benchmark::State& etat) {
  std::filesystem::path chemin = std::filesystem::path(VERBULE_DONNEES_CONSTRUITES) / "Dicos" / KNomTrigramme;
  // Checked before the table is constructed. SkipWithError does not leave the function, hence the
  // explicit return.
  if (!std::filesystem::exists(chemin)) {
    etat.SkipWithError("no built trigram table");
    return;
  }
  DonneesTrigrammeProximitayFR table{kdt::UniChemin(chemin.string())};
  const std::u16string mot = u"anticonstitutionnellement";
  std::size_t oui = 0;
  // The word has 25 letters, so p runs from 3 to 24 and makes 22 calls, which is the size() - 3
  // used for the item count below. Changing the starting position means changing that count too.
  for (auto _ : etat)
    for (std::int32_t p = 3; p < static_cast<std::int32_t>(mot.size()); ++p)
      oui += table.EstTrigrammePossible(mot.c_str(), p, u'z');
  benchmark::DoNotOptimize(oui);
  etat.SetItemsProcessed(etat.iterations() * (mot.size() - 3));
}
BENCHMARK(BM_TrigrammePossible);

}  // namespace
