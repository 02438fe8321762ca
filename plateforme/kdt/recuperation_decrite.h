// A tolerant-search recovery told to the search instead of asked at every
// step: its generic graphic errors (as RecuperationGraphiqueFormeAccepte with
// `couts`) plus transformations tied to places of the typed text, which it
// lists once per search. A tolerant search made with a described recovery
// walks with per-word tables; its items are the same.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kdt/automate.h"

namespace kdt {

struct ArcRecuperation {
  std::uint32_t i = 0;  // place of the typed text
  char16_t c = 0;       // offered character (folded when `replie`)
  bool replie = false;
  std::uint8_t kMax = 0;                  // only from a cost spent of at most kMax
  std::uint8_t mMin = 0;                  // only after a prefix of at least mMin characters
  bool (*precedent)(char16_t) = nullptr;  // test on the prefix's last character
  std::uint8_t cout = 0;
  std::uint16_t consommes = 0;
  std::u16string_view suite;  // lives as long as the typed text or longer
};

struct RecuperationDecrite {
  MatriceCoutsGraphiques couts;
  // Appends the arcs of typed text T (T2 folded) under the cost limit K:
  // with `couts`, exactly what the recovery offers at every step of a
  // tolerant search.
  void (*arcs)(std::u16string_view T, std::u16string_view T2, std::uint8_t K, std::vector<ArcRecuperation>& sortie);
};

// Tells the tolerant searches that `recuperation` is described by `d` (which
// must outlive them). Made at static initialisation, before any search; a
// few recoveries at most. True when told.
bool DecritRecuperation(RecuperationForme recuperation, const RecuperationDecrite* d);
// The description of `recuperation`, or null.
const RecuperationDecrite* DescriptionDe(RecuperationForme recuperation);

}  // namespace kdt
