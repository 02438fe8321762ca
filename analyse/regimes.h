// Government frames of a word: the dictionary gives, for a word and a frame
// code (4116, 4129, 4138 to 4154: one per preposition), argument entries that
// a candidate complement must fit (kind, construction, the author's region,
// the node's number and gender, its determiner, its dependants 150 and 151).
// The receiver is the governed node; its word's frames are read. Called by
// the attachment checks on the parsing thread; nothing is kept.
// AdmetRegimeCode and AdmetRegimeAvec are declared with their callers
// (controles_relatives.h, predicats_complements_prepositionnels.h).
#pragma once

#include <cstdint>

class Mot;
class SArbre;

// The frame code that the preposition `preposition` selects for `mot`, which
// must carry that trait itself; 0 when none.
std::uint16_t DonneCodeRegimePreposition(const Mot* mot, const Mot* preposition);
// `autre` is the preposition of frame `code` for `mot`, which carries it.
bool EstPrepositionDuRegime(const Mot* mot, std::uint16_t code, const Mot* autre);
// The node fits an entry of its word's frame `code`. The out-flags (set to 1,
// never cleared; null: not wanted) report an entry that fits only by ignoring
// the number or gender it expects, or one that marks the structure.
bool VerifieRegime(SArbre* n, std::uint16_t code, bool strict, int sorte, int construction, std::uint8_t* nombre,
                   std::uint8_t* genre, std::uint8_t* structure);
// AdmetRegimeCode with the out-flags of VerifieRegime.
bool AdmetRegimeCodeDetaille(SArbre* n, std::uint16_t code, SArbre* autre, bool strict, std::uint8_t* nombre,
                             std::uint8_t* genre, std::uint8_t* structure, int sorte, int construction);
// An entry of frame `code` (which the node's word must carry) whose key is
// `cle` / any key, matching construction, kind and region (weight 128 when strict).
bool AdmetRegimeAvecCle(SArbre* n, std::uint16_t code, bool strict, int sorte, int construction, std::uint16_t cle);
bool AdmetRegimeSansCle(SArbre* n, std::uint16_t code, int construction, int sorte, bool strict);
