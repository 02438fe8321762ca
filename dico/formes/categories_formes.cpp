#include "dico/formes/categories_formes.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "constantes/table_mots_fixes.h"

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
  static const std::vector<std::uint32_t> kNumeros = [] {
    std::vector<std::uint32_t> t;
    for (int n = 1; n <= kNbMotsFixes; ++n)
      if (EstNoMotFixePresume(n)) t.push_back(static_cast<std::uint32_t>(DonneNoMotPourMotFixe(n)));
    std::sort(t.begin(), t.end());
    return t;
  }();
  return noMot != 0 && std::binary_search(kNumeros.begin(), kNumeros.end(), noMot);
}

}  // namespace rdico
