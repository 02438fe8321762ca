// The constant endings of the 49 conjugation models, as the model table is
// built from them. Read-only data: any thread may read it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

struct EntreeModeleConstante {
  const char16_t* terminaison;
  std::uint8_t nbCodes;
  std::uint8_t codes[6];
};

namespace contenus_modeles_conjugaison {

// By model number, each model's entries in stored order.
extern const std::array<std::span<const EntreeModeleConstante>, 49> kEntreesModeles;

}  // namespace contenus_modeles_conjugaison
