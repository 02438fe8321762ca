// Number formats of the framework: how a number written in digits is laid
// out (its separators of triads and of decimals), and the same number
// written again with other separators.
//
// Pure functions of their arguments; any thread.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

// The layout of a typed number, filled by DetermineFormatNombre and read by
// FormateNombre. The caller owns it (usually on its stack).
struct FormatNombre {
  std::u16string prefixe;   // what precedes the first digit (a sign)
  std::u16string entiers;   // the integer part as typed, separators kept
  std::u16string decimales; // the decimal part as typed, separators kept
  char16_t separateurDecimal = 0;  // the decimal separator as typed (0 when none)
  std::u16string suffixe;   // what follows the last digit
};

// Reads the typed text of a number: digits in groups, one separator
// character between two groups (a comma, a period, an apostrophe or a
// blank), an optional non-digit prefix and suffix. With `decimal` set the
// last comma or period separates the decimals; otherwise every separator
// belongs to the integer part; with `blancs` clear a blank separator makes
// the text no number. Gives: `reconnu`, whether the text is such a number
// (all other outputs are 0 or false when it is not); `triade`, the first
// separator of the integer part (0 when none); `decimale`, the decimal
// separator (0 when none); `format`, the layout; `reguliere`, whether the
// integer part can be grouped in triads (one separator kind only, groups of
// three after a first group of one to three digits, no leading 0 unless the
// part is a single digit); `triadeFraction`, the first separator inside
// the decimals (0 when none). Null outputs are allowed.
void DetermineFormatNombre(const kdt::ChaineN& texte, bool blancs, bool decimal, bool* reconnu, char16_t* triade,
                           char16_t* decimale, FormatNombre* format, bool* reguliere, char16_t* triadeFraction);

// The number written again: the prefix, the integer digits `chiffres`
// grouped in triads with `triade` when `regroupeEntiers` is set (and
// `reguliere`; an irregular integer part keeps its groups and takes
// `triade` for each blank separator), else the integer part as typed; then,
// when there are decimal digits, `decimale` (the typed one when 0) and the
// digits `fraction` grouped by three from the left with `triadeFraction`
// when `regroupeDecimales` is set, else the decimals as typed; then the
// suffix. Without a layout (`format` null) the parts come from the digits
// alone. `texte` is the typed text the layout was read from.
kdt::ChaineN FormateNombre(const kdt::ChaineN& texte, const kdt::ChaineN& chiffres, const kdt::ChaineN& fraction,
                           char16_t triade, char16_t decimale, const FormatNombre* format, bool reguliere,
                           char16_t triadeFraction, bool regroupeEntiers, bool regroupeDecimales);

// The value of the digits of `texte` (other characters skipped), INT64_MAX
// when it does not fit; 0 for a text without digits.
std::int64_t ChaineAEntier(std::u16string_view texte);
