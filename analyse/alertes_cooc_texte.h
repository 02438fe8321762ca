// The text of a co-occurrence alert, read from the main dictionary's alert
// texts for the parser's raising of the alert (typAlerte::Signale).
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

class ContexteAnalyse;
class Mot;
class SArbre;
class typContexte;

// Appends to `message` the text of the alert `type` at `reference` (0: none
// of its own), its «<fcanon/>» replaced by the canonical form of `mot`;
// `*explication` tells whether the type's generic sentence is to follow.
// With `creeMot` the text may name a word of its own, made through the
// analyser's lexical analyser and returned in `*motMessage` (owned by the
// analyser from then on). `*suggestion` receives the replacement text.
void LisTexteAlerteCooc(ContexteAnalyse* contexte, std::uint16_t type, std::int32_t reference, typContexte& message,
                        bool* explication, SArbre* noeud, Mot** motMessage, bool creeMot, Mot* mot,
                        kdt::ChaineN* suggestion);
