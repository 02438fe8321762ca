// Labels of the usage and subject-field marks 0-271 in four forms, and the
// language-guide article that explains each. Mark 193 has no text and means
// no mark; an empty entry means the mark lacks that form.
//
// Constant tables built on first use (thread-safe statics); any thread.
#pragma once

#include <array>
#include <cstdint>

#include "kdt/chaine.h"

inline constexpr std::size_t kNbMarques = 272;
inline constexpr std::uint16_t kSansMarque = 193;
using TableLibellesMarques = std::array<kdt::ChaineN, kNbMarques>;

// "MÉD.", "Fam.", "sauf": the abbreviation printed in an article.
const TableLibellesMarques& NomsMarquesAbreges();
// "en médecine", "familier": the form used inside a sentence.
const TableLibellesMarques& NomsMarquesEnPhrase();
// "MÉDECINE", "Familier", "ou": the mark's name, unique even ignoring case.
const TableLibellesMarques& NomsMarques();
// A sentence that explains a usage mark.
const TableLibellesMarques& DescriptionsMarques();
// The guide article of each mark (0 none).
const std::array<std::int32_t, kNbMarques>& ArticlesGuideMarques();
