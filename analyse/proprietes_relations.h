// The relation property table (ProprietesRelations): one 16-bit word of
// property bits per relation code 0 to 382. Constant data, read by any
// thread.
//
// Bit 0: a head may carry only one dependent of the relation. Bits 1 to 6
// and 8 are read by the attachment and check code; bit 3 admits the
// fixed-structure evaluation of a dependent. Bits 7 and 9-15 are clear.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kNbRelations = 383;
extern const std::array<std::uint16_t, kNbRelations> ProprietesRelations;

inline constexpr std::uint16_t kRelationUnique = 0x1;
inline constexpr std::uint16_t kRelationFigeable = 0x8;

// The entry of a relation code (0 beyond the table).
inline std::uint16_t DonneProprieteRelation(std::uint16_t relation) {
  return relation < kNbRelations ? ProprietesRelations[relation] : std::uint16_t{0};
}
