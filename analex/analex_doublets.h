// Abbreviated gender and number doublets (analex/analex_doublets.cpp).
#pragma once

#include "kdt/chaine.h"

// The index of `combine` (a form followed by the suffix's letters
// `lettres`) at which the letters take over the form, or -1 when they are
// simply appended («directeur» + «trice»: 5, «bon» + «ne»: -1). `suffixe` is
// the suffix as typed; `pluriel` whether the reading is plural. Pure.
int CoupureDoubletAbrege(const kdt::ChaineN& combine, const kdt::ChaineN& lettres, const kdt::ChaineN& suffixe,
                         bool pluriel);
