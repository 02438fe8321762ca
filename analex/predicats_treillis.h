// Predicates and ordering tests that the lattice lends to the proper-noun,
// diacritic and ordering passes. No side effect; any thread may call them on
// readings it owns.
#pragma once

#include "kdt/chaine.h"

class Mot;

// A proper noun (68) that is not a presumed word (flag 8), not doubtful,
// uncorrected, with inflection information 1783.
bool EstNomPropreExactAvecInfo1783(Mot* m);
// A proper noun (code 68) without flag 8 whose form holds a blank.
bool EstNomPropreAvecBlanc(Mot* m);
// An uncorrected verbal reading (151, 204-208) without flag 25.
bool EstVerbeExactSansDrapeau25(Mot* m);

// Whether a stays before b by spelling distance: with a's distance 4 or
// more, exactly when b's is too; otherwise by the distance order of the
// isolated-text ordering, for the text `texte`.
bool GardeOrdreParEcart(const Mot* a, const Mot* b, const kdt::ChaineN& texte);
// Whether a stays before b by percentage: both at most 80, or b given and
// a's at least b's and above 80.
bool GardeOrdreParPourcentage(const Mot* a, const Mot* b);
