// The visual dictionary's built-in point lists: for 22 numbers, one or more
// lists of points in fractions of a picture's width and height, built into
// every data object (ContientCoordonneesIntegrees, DonneCoordonneesIntegrees).
// The constant rows are made when the module is loaded and only read.
#pragma once

#include <cstdint>
#include <vector>

#include "verbule/visuel.h"

namespace visuel {

using ListesPoints = std::vector<std::vector<Coordonnee>>;

struct EntreeCoordonneesIntegrees {
  std::uint32_t numero;
  ListesPoints listes;
};

inline constexpr int kNbEntreesCoordonneesIntegrees = 22;
extern const EntreeCoordonneesIntegrees kEntreesCoordonneesIntegrees[kNbEntreesCoordonneesIntegrees];

}  // namespace visuel
