// A tolerant-search recovery told to the search instead of asked at every
// step: its generic graphic errors (as RecuperationGraphiqueFormeAccepte with
// `couts`) plus transformations tied to places of the typed text, which it
// lists once per search. A tolerant search given a description
// (OptionRecherche::Decrite) walks with per-word tables; its items are the
// same.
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
  std::u16string_view suite;  // static, or lives as long as the typed text
};

struct RecuperationDecrite {
  MatriceCoutsGraphiques couts;
  // Appends the arcs of typed text T (T2 folded) under the cost limit K:
  // with `couts`, exactly what the recovery offers at every step of a
  // tolerant search.
  void (*arcs)(std::u16string_view T, std::u16string_view T2, std::uint8_t K, std::vector<ArcRecuperation>& sortie);
};

// The recovery `d` describes, asked at one step: the generic errors of
// `d.couts`, then, unless p.graphiqueSeulement, the arcs at place p.i that
// hold for the offered character, the prefix and the cost spent (the arcs of
// a typed text are listed once and kept by the thread). True when any.
bool RecuperationSelonArcs(RecuperationFormeParams& p, const RecuperationDecrite& d);

}  // namespace kdt
