// Plain spellings of word forms (elided, the subject pronoun «il» inflected):
// plain text, no state; any thread.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

// «le» → «l’», «que» → «qu’», «ce» → «c’»; a form already elided, or shorter
// than two letters, stays. Returns a new string.
kdt::ChaineN FormeElidee(kdt::ChaineN forme);

// The text of «il» for a gender (2 feminine) and a number (2 plural):
// «il», «ils», «elle», «elles». A static text.
const char* TexteIl(std::uint8_t genre, std::uint8_t nombre);

// The form without the hyphen a correction put before it when the typed
// text had none («-vingts» typed «vingts» → «vingts»): a cited word or a
// one-word proposal shows no hyphen before it. Returns a new string.
kdt::ChaineN SansTraitDUnionAjoute(kdt::ChaineN forme, const kdt::ChaineN& tape);
