// Word tests of the lone-group checks (controles_groupes_autonomes.cpp) that no other check reads. Each only
// reads; any thread may call them on the readings of its own parse.
#pragma once

class Mot;

// A proper noun or a noun of trait 1183/1184, or a comma before such a word.
bool EstNomPropreOuCommeTelAvecVirgule(Mot* m);
