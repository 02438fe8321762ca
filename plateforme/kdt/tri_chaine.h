// Locale collation of texts: letters first (case, accents and ligatures
// ignored), then accents, then case, then code units. The French-Canadian
// collation weighs accents from the end of the text.
//
// Immutable; any thread.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

namespace kdt {

enum LocaleTri : std::uint8_t { kfr_FR = 0, kfr_CA = 1 };

class TriChaineNLocale {
 public:
  explicit TriChaineNLocale(LocaleTri locale = kfr_CA) : locale_(locale) {}
  // Below 0 when `a` sorts before `b`, 0 when they are the same text.
  int Compare(const ChaineN& a, const ChaineN& b) const;
  LocaleTri Locale() const { return locale_; }

 private:
  LocaleTri locale_;
};

}  // namespace kdt
