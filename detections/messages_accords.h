// Shared builders of the agreement messages: "X et Y doivent être du même
// genre / nombre", and the agreed forms that these messages propose. They
// read the occurrence, its words and nodes and change nothing (but the
// mark of MessageAccordDeterminantNom's step on ranked nouns); one analysis
// thread.
#pragma once

#include <cstdint>

#include "verbule/identifiants.h"

class CorrectionCandidateFR;
class Mot;
class ResultatMessage;
class SArbre;

namespace messages {

// "‹first node› et ‹related node› doivent être du même …" with the pronoun
// note and the mixed-coordination note, or the written text when there is
// no related node; the empty result when both flags are false, or without
// related node and written text.
ResultatMessage* MessageMemeGenreNombre(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool genre,
                                        bool nombre, std::int32_t article, ePrismeFR prisme, IdReglage reglage);

// The word's form in the gender and number it now carries (after the
// correction action), with the case of the text as typed; no suggestion
// when the dictionary has no such form or it is the form as typed.
TypeSuggestion SuggestionFormeAccordee(const Mot* mot);
// The determiner's form in gender `genre` and number `nombre` (0: its own),
// elided before a vowel; no suggestion when the determiner has no such form.
TypeSuggestion SuggestionDeterminant(SArbre* determinant, std::uint8_t genre, std::uint8_t nombre);

}  // namespace messages
