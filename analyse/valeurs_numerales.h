// Values of number phrases as trees: a number word heads them, its
// multiplier is the left dependant 202, the number continuing it the right
// dependant 16, and a large-unit word (category 76 or dictionary trait 1220,
// value 1000 + k for 1000^k) takes a further right dependant 116. Read the
// nodes only; any thread may call them on trees it owns.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

class SArbre;

// The plain integer value of the phrase: «deux cent trois» 203, «trois
// millions» 3,000,000.
std::int64_t DonneValeurEntiere(SArbre* n);
// The digits of the phrase into `chiffres` (returned): «deux mille trois»
// "2003"; a word that is not a numeral gives its own digit text, a large
// unit below 1000 the empty text.
const kdt::ChaineN& DonneNombreEnChiffres(SArbre* n, kdt::ChaineN& chiffres);
