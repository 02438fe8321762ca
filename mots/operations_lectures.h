// Word operations the verb-form, text-form and co-occurrence predicates read
// of a reading. Plain functions of the reading; no effect; any thread that
// owns the reading.
#pragma once

#include <cstdint>

class Mot;

// A hyphenated compound: the canonical text is longer than one character and
// contains a hyphen.
bool EstCompose(const Mot* m);
// The verb's form is also its form for that tense, mood, person and number
// (conjugated, then compared without case); true for a reading that is not a
// verb reading.
bool AFormePour(const Mot* m, std::uint8_t temps, std::uint8_t modes, std::uint8_t personnes, std::uint8_t nombre);
// The verb's co-occurrence data has a condition of relation kind `genre`
// with attribute code `code` (the exact code); false for readings that are
// not verb readings or have no co-occurrence data.
bool AConditionCooc(const Mot* m, int genre, std::uint16_t code);
// The verb reading has a reflexive use: essentially pronominal (trait 2671)
// or a reflexive pronoun among its constructions («se déclarer», «se
// cacher»; not «finir»).
bool AEmploiReflechi(const Mot* m);
// The word's dictionary construction entries admit `autre` under that code
// (0: any), kind and trait, with the full weight when `pleinPoids`. Our
// lexicon has no construction entries yet: none admits.
bool AConstructionAvec(const Mot* m, std::uint16_t code, const Mot* autre, bool pleinPoids, int genre,
                       std::uint16_t trait);
