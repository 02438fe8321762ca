// The element that completes a locution: a word search predicate of the
// shared library (no effect; any thread that owns the readings).
#pragma once

class Mot;

// `suivant` is the element that a locution of `locution`'s category asks
// after it: «à» (category 5) after categories 12 and 13; «de» not of origin
// 1-5 after 14, 15 and 55-59; «que» (170) after 17; «où» (fixed word 1515)
// after 16; «si» (171) after 10; false for any other category or without
// `locution`. Handed to SArbre::TrouveMotSuivantAvec with the locution word.
bool EstSuiviDeMotAttenduApres(Mot* suivant, Mot* locution);
