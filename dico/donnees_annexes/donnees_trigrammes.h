// The trigram proximity table: for each pair of small letters, the letters
// that may follow it in a French word.
//
// File: Elias count N of the strings that follow (twice the number of
// pairs), then N / 2 pairs (key, value) of strings with their length in the
// trigram code (CodeHuffmanUniChaineTrigramme). A key that occurs twice keeps
// its last value. An odd N, or strings that run past the end, mean a damaged
// file: the constructor raises kdt::exceptions::Exception naming it.
//
// Immutable once read: any thread may query it. The module's shared table is
// VariableDonneesTrigrammeProximitay() (dico/donnees_article.h).
#pragma once

#include <map>
#include <string>

#include "kdt/chaine.h"
#include "kdt/chemin.h"
#include "kdt/serialiseurs.h"

class DonneesTrigrammeProximitayFR {
 public:
  // The table of the dictionaries folder's file.
  DonneesTrigrammeProximitayFR();
  explicit DonneesTrigrammeProximitayFR(const kdt::UniChemin& chemin);

  // Whether `c` may stand at position `p` of `texte` after the two
  // characters before it; positions 0 to 2 always pass. The pair is looked up
  // in small letters, `c` as given; a pair without an entry refuses every
  // character. `texte` must hold at least p characters.
  bool EstTrigrammePossible(const char16_t* texte, std::int32_t p, char16_t c) const;

  // The letters that may follow `paire` (two small letters), or an empty string.
  const std::u16string& Suites(const std::u16string& paire) const;
  std::size_t NbPaires() const { return suites_.size(); }

  // Writes a table in the format above.
  static void Ecris(const std::map<std::u16string, std::u16string>& suites, kdt::TamponEcriture& sortie);

 private:
  std::map<std::u16string, std::u16string> suites_;
};
