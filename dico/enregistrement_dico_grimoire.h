// One record of the main-dictionary header that the definitions article
// reads for a word: three values and a list of number pairs (a co-occurrence
// entry is looked up when the first value is not 0).
//
// A plain value, read from a stream positioned on the record; any thread.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "kdt/serialiseurs.h"

struct EnregistrementDicoGrimoire {
  std::int32_t valeur1 = 0;
  std::int32_t valeur2 = 0;
  std::int32_t valeur3 = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> paires;

  // The three values as 32-bit integers, then a count and that many pairs,
  // all Elias-coded. A truncated or damaged record raises the stream's
  // kdt::exceptions::Exception; the list is emptied first.
  void Lis(kdt::FluxEntree& flux);
};
