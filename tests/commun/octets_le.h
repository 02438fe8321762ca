// Little-endian byte writers for the hand-made binary tables of the tests
// (co-occurrence tables and the like).
#pragma once

#include <cstdint>
#include <vector>

// Appends `x` to `v`, low byte first.
inline void U16(std::vector<std::uint8_t>& v, std::uint16_t x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
inline void U32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}
