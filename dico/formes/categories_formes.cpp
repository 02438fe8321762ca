/*
 * Tests category numbers against fixed sets and puts a range guard before the global presumed-word
 * test.
 */
#include "dico/formes/categories_formes.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "constantes/mots_presumes.h"

namespace rdico {

bool EstCategorieNominaleOuAssimilee(std::uint16_t c) {
  return EstCategorieNominale(c) || c == 42 || c == 43 || c == 208 || c == 726 || c == 727;
}

bool EstCategorieExclueAdjPP(std::uint16_t c) {
  static constexpr std::array<std::uint16_t, 16> kExclues = {4,  7,  10, 12,  13,  14,  15,  16,
                                                             17, 31, 35, 152, 154, 163, 174, 175};
  return std::find(kExclues.begin(), kExclues.end(), c) != kExclues.end();
}

bool EstNoMotPresume(std::uint32_t noMot) {
  // The bound comes first: beyond it the cast would give a negative number (0x80000000 becomes
  // -2147483648).
  return noMot <= 0x7FFFFFFFu && ::EstNoMotPresume(static_cast<std::int32_t>(noMot));
}

}  // namespace rdico
