// The flag word of a token in an analyser's table of token flags
// (Analex::MetsDrapeauJeton), inline for the paths that file readings.
// The table is the caller's; no thread rule beyond the caller's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kdt/exceptions.h"

// Sets (oui) or clears the bits `bit` of token `jeton`; an index outside the
// table throws.
inline void MetsBitsDrapeauxJeton(std::vector<std::uint32_t>& drapeaux, int jeton, std::uint32_t bit, bool oui) {
  if (jeton < 0 || static_cast<std::size_t>(jeton) >= drapeaux.size())
    kdt::exceptions::LanceIndexHorsBorne(static_cast<std::size_t>(jeton), drapeaux.size());
  std::uint32_t& d = drapeaux[static_cast<std::size_t>(jeton)];
  d = oui ? d | bit : d & ~bit;
}
