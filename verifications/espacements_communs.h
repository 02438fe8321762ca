// Small helpers shared by the spacing checks: the setting identifier of a
// position, and the raising of a detection by type name or with its message.
#pragma once

#include <cstdint>

#include "kdt/reglages.h"
#include "reglages/table_declarations.h"

class Mot;
class typContexte;
struct Maman;

// The guide articles of the spacing detections.
inline constexpr std::int32_t kArticleEspacementPonct = 1032;  // G_EspacementPonct
inline constexpr std::int32_t kArticleCodePostal = 289;        // G_CodePostal

// The identifier of the French setting at that position.
constexpr IdReglage IdDe(reglages_fr::PositionReglage p) { return IdReglage(2, p.panneau, p.index); }

// Raises the detection type of that name on the word (with the walk record,
// when given); nothing for an unknown name or before the set-up.
void SignaleType(Mot* mot, const char* nom, Maman* relation);
// Raises on the word the message built now (guide article and prism none).
void SignaleMessage(Mot* mot, typContexte& texte, std::uint16_t typeErreur, IdReglage reglage,
                    std::uint16_t nature = 32, std::uint32_t niveau = 2,
                    std::int32_t article = kArticleEspacementPonct);
