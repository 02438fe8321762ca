// The descriptive dictionary traits, in their order of test: a word or a
// node carrying one of them with a value marked 1355 is under a condition of
// use. 333 is tested only by the extended lists; 307 counts only together
// with inflection information 1645. Constant data; any thread.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t kTraitsDescriptifs[] = {334, 4092, 335, 318, 317, 319, 322, 332, 4054,
                                                       333, 315,  316, 320, 321, 323, 324, 309};
inline constexpr std::uint16_t kTraitDescriptifEtendu = 333;
inline constexpr std::uint16_t kTraitDescriptifAvec1645 = 307;
