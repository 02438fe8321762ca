// Word and node tests that the rule tests of the reprises, paired signs and
// comparatives share (controles_reprises.cpp). Read-only; any parser's thread.
#pragma once

class Mot;
class SArbre;

// A demonstrative pronoun of category 119, or «cela».
bool EstCaOuCela(Mot* m);
// A common noun that can follow a number without being a date: no month
// (information 1711), no information 1664, not «Pâques», no trait 1127 or 1247.
bool EstNomCommunDate(Mot* m);
// A verbal node of mode 16 alone whose word has no origin code 1 to 6.
bool ArbreEstVerbeMode16NonOrigine(SArbre* n);
