// Text test of the framework for short abbreviations written in letters.
// A pure function of its argument: any thread may call it.
#pragma once

#include "kdt/chaine.h"

namespace chaineling {

// Two letters, each one followed or not by a dot: «UE», «U.E.», «U.E», «UE.».
bool ChaineDeDeuxLettresAvecOuSansPoints(const kdt::ChaineN& texte);

}  // namespace chaineling
