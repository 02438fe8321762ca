// The elided spelling of a word form: plain text, no state; any thread.
#pragma once

#include "kdt/chaine.h"

// «le» → «l’», «que» → «qu’», «ce» → «c’»; a form already elided, or shorter
// than two letters, stays. Returns a new string.
kdt::ChaineN FormeElidee(kdt::ChaineN forme);
