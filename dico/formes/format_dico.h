// Constants of the main dictionary's file formats shared by its writer and
// its reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rdico {

// Highest word number; numbers above name locutions.
inline constexpr std::uint32_t kNoMotMax = 197919;
// Leading bytes of file 4 when it holds the form-by-number index, and of the
// phonetic and locution files.
inline constexpr char kSignatureIndexFormes[4] = {'I', 'F', 'N', '1'};
inline constexpr char kSignaturePhonetique[4] = {'P', 'H', 'O', '1'};
inline constexpr char kSignatureDefEtLoc[4] = {'D', 'E', 'L', '2'};
// Empty mark of a word without form in the form-by-word table (3 bytes).
inline constexpr std::uint32_t kAucuneForme = 0xFFFFFF;

// Key of the anagram automaton: the letters of a spelling, lower-cased,
// without diacritics, sorted (other characters dropped).
std::u16string CleAnagramme(std::u16string_view forme);

}  // namespace rdico
