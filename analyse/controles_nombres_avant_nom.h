// Tests that the check of a number before a noun calls and that no
// description settles yet; each answers false (not written yet).
// Thread-safe: they read the nodes and words given only.
#pragma once

class Mot;
class SArbre;

// The leftmost head of a group: «cent» or a word of the «millier» kind.
bool EstCentOuMillier(SArbre* noyau);
// The leftmost head of a group: a number whose word has morphological flag 4.
bool EstNombreMorpho4(SArbre* noyau);
// The number word's numeric form test.
bool EstFormeNumerique(Mot* mot);
// The word test of a form code (code 46 for a number at the sentence end).
bool EstFormeDeCode(Mot* mot, int code);
