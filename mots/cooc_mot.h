// The co-occurrence dictionary a verb reading or lexeme owns (CoocDico,
// cooc/cooc_dico.h) and the verbs' partner-word table.
#pragma once

#include "cooc/cooc_dico.h"

#include <cstddef>
#include <cstdint>
#include <span>

// The compiled-in partner-word table of the verbs (TableCoocMots): a verb's
// list starts at the offset its attribute gives; each entry is a
// little-endian u32 head (bits 0-28 word number, 29 last entry, 30 12-byte
// entry), an i32 data offset and, in a 12-byte entry, an i32 condition code.
// Installed once before analyses (by the co-occurrence data); empty until then.
std::span<const std::uint8_t> DonneTableCoocMots();
void InstalleTableCoocMots(std::span<const std::uint8_t> table);
