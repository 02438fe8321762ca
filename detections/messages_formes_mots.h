// Message builders of the word-shape family that other families call.
#pragma once

#include <cstdint>

#include "mots/message_detection.h"

class CorrectionCandidateFR;
class SArbre;

// "⟨noeud1⟩, toujours masculin (féminin), et ⟨noeud2⟩ sont incompatibles en
// genre."; the empty result for a null node or a gender other than 1 or 2.
ResultatMessage* RemplisMessageGenresIncompatibles(ResultatMessage* out, SArbre* noeud1, SArbre* noeud2,
                                                   std::int32_t article, IdPrisme prisme, std::uint8_t genre);
// A month name usually in the singular, as an error or as an alert.
ResultatMessage* RemplisMessageNomDeMoisAuSingulier(ResultatMessage* out, CorrectionCandidateFR& occurrence,
                                                    bool alerte);
