// The semantic class hierarchy: the row of each class code, the set of the
// classes each class belongs to (itself and its ancestors; empty for 2008),
// and the part and group compatibility flags of the classes.
//
// Constant data built once on first use (thread-safe static); any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// 576 class rows in nine words: row r is bit r % 64 of word 8 - r / 64.
using EnsembleClasse = std::array<std::uint64_t, 9>;

// The row (0 to 560) of a class code; 0 for any other code.
std::uint16_t RangClasse(std::uint16_t code);
// Whether a set holds a row; a row above 575 raises std::out_of_range.
bool EnsembleContient(const EnsembleClasse& ensemble, unsigned rang);
// The set of a code's class row (a code that is no class has the row 0, the
// root); the empty set for a code of 4406 or more.
EnsembleClasse DonneEnsembleClasse(std::uint16_t code);
// Whether class `ancetre` is class `classe` or above it.
bool EstClasseDe(std::uint16_t classe, std::uint16_t ancetre);
// The part (flag 3) and group (flag 4) compatibility of a semantic class
// code; false for any other code.
bool EstClasseAvecDrapeau3(std::uint16_t code);
bool EstClasseAvecDrapeau4(std::uint16_t code);

namespace classes_semantiques_detail {
// (child, parent) links of the class hierarchy (cooc/table_classes_semantiques.cpp).
extern const std::uint16_t kLiens[][2];
extern const std::size_t kNbLiens;
// Classes for which a part of a member is still a member.
extern const std::uint16_t kPartieCompatible[];
extern const std::size_t kNbPartieCompatible;
// Classes for which a group of members is still a member.
extern const std::uint16_t kEnsembleCompatible[];
extern const std::size_t kNbEnsembleCompatible;
}  // namespace classes_semantiques_detail
