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

// The shared agreement messages of «tel que» and of the adjective–noun
// agreement's particular cases (an adjective that agrees only after the
// word it modifies, «seul» meaning «seulement», an attribute with «être»
// understood): the related node is the word agreed with, the empty result
// without it; genre and nombre say what disagrees.
ResultatMessage* MessageTelQuePPAdj(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool genre, bool nombre);
ResultatMessage* MessageAccordApresMotModifie(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool genre,
                                              bool nombre);
ResultatMessage* MessageSeulAvecSensAdverbial(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool genre,
                                              bool nombre);
ResultatMessage* MessageAttributAvecEtreSousEntendu(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool genre,
                                                    bool nombre);
// "‹first node› est pluriel quand on y appose ‹appose› qui désignent plus
// d’une personne."
ResultatMessage* MessageTitreCivilitePluriel(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                             const char* appose);
// "Le nom qui suit «tel ou tel» (…) est habituellement au singulier.", the
// pair after the related coordination; the alert adds a question. The empty
// result when the related node is not a coordination.
ResultatMessage* RemplisMessageTelOuTelSingulier(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool alerte);

// "‹related node› implique le pluriel." (or the written text when there is
// no related node); the alert adds a question and is level 0. The empty
// result without related node and written text.
ResultatMessage* ConstruitMessageImpliquePluriel(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool alerte);

// "Puisque ‹first node› fait référence à la personne qui écrit le texte, il
// doit s’accorder au féminin (masculin).", under the gender setting of «je».
ResultatMessage* MessageAccordAuteur(ResultatMessage* out, CorrectionCandidateFR& occurrence, bool feminin);
// A verb reading in the imperative as typed (no attribute byte, not of
// origins 1 to 6); the nodes and the option are not read.
bool EstLectureImperative(Mot* lecture, SArbre* noeud, SArbre* autre, bool option);

// The word's form in the gender and number it now carries (after the
// correction action), with the case of the text as typed; no suggestion
// when the dictionary has no such form or it is the form as typed.
TypeSuggestion SuggestionFormeAccordee(const Mot* mot);
// The determiner's form in gender `genre` and number `nombre` (0: its own),
// elided before a vowel; no suggestion when the determiner has no such form.
TypeSuggestion SuggestionDeterminant(SArbre* determinant, std::uint8_t genre, std::uint8_t nombre);

}  // namespace messages
