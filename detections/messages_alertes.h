// The row of an alert message and its fillers, shared by the alert families
// (messages_alertes_*.cpp): a template (AjouteGabarit), the message's
// constants, the setting that governs it and its proposed text.
//
// The fillers fill `out` (storage not yet constructed) and return it; they
// read the occurrence and change nothing; one analysis thread.
#pragma once

#include <cstdint>

#include "constantes/prismes_fr.h"
#include "mots/message_detection.h"

class CorrectionCandidateFR;
class SArbre;

namespace messages {

// One alert: its template (AjouteGabarit; null when the text is built by
// the caller), constants, governing setting, proposed text (none when null)
// and whether it needs the related node.
struct Alerte {
  const char* modele;
  std::uint16_t typeErreur;
  std::uint16_t nature;
  std::uint32_t niveau;
  std::int32_t article;
  ePrismeFR prisme;
  IdReglage reglage = IdReglage();
  const char* suggestion = nullptr;
  bool besoinNoeudLie = false;
};

// The alert over a text already built in `c`, with `suggestion` or the row's own.
ResultatMessage* RemplisAlerte(ResultatMessage* out, typContexte& c, const Alerte& a, TypeSuggestion suggestion);
ResultatMessage* RemplisAlerte(ResultatMessage* out, typContexte& c, const Alerte& a);
// The row's template written for the occurrence, with `suggestion` or the row's own; the empty result when an
// object it cites (or the related node the row needs) is missing.
ResultatMessage* RemplisAlerte(ResultatMessage* out, CorrectionCandidateFR& o, const Alerte& a,
                               TypeSuggestion suggestion);
ResultatMessage* RemplisAlerte(ResultatMessage* out, CorrectionCandidateFR& o, const Alerte& a);

// A reference to node `n` (through its carrier) in render code `code`.
void CiteNoeud(typContexte& c, SArbre* n, char16_t code);

}  // namespace messages

// A builder that writes one alert row.
#define VERBULE_MESSAGE_ALERTE(nom, ...)                                          \
  ResultatMessage* Message##nom(ResultatMessage* out, CorrectionCandidateFR& o) { \
    return RemplisAlerte(out, o, Alerte{__VA_ARGS__});                            \
  }
