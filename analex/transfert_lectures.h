// What a reading that stands for typed text it did not come from (a
// proposal, a paronym, a missing word) takes from the typed readings: case,
// flags, blanks, morphology and the split-word detection.
//
// Free functions on readings of one analyser, used by its thread.
#pragma once

#include <cstdint>

class Mot;

// Option bits of TransmetsInfoMots.
inline constexpr std::uint8_t kTransmetsGenreNombre = 0x01;
inline constexpr std::uint8_t kTransmetsMorphologie = 0x02;
inline constexpr std::uint8_t kTransmetsVerbeEn206 = 0x04;
inline constexpr std::uint8_t kTransmetsLecture206EnPlus = 0x08;
inline constexpr std::uint8_t kTransmetsSansDrapeauMorpho2 = 0x10;
inline constexpr std::uint8_t kTransmetsLecture208EnPlus = 0x20;
inline constexpr std::uint8_t kTransmetsGenreNombreToujours = 0x40;

// The target takes its case from `premier` when `dePremier` (and `premier`
// is given), else its flags, blanks and (by the options) morphology from
// `second`; `origine` (0: unchanged) becomes its origin. `categorieEnPlus`,
// when given, receives 0, or 206 / 208 when the caller must add a reading
// of that category.
void TransmetsInfoMots(Mot* premier, Mot* second, Mot* cible, std::uint8_t options, bool dePremier,
                       std::uint16_t origine, std::uint16_t* categorieEnPlus);

// Re-cases the reading's case text by the case code (4: the lexeme's own
// case when `casseDeLexie`), capitalised with `majusculeInitiale`; the form
// follows when it was the case text.
void RestaureCasseMot(std::uint8_t code, bool casseDeLexie, bool majusculeInitiale, Mot* m);
