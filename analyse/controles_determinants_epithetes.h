// Node test of the determiner and epithet checks that no caller declares
// elsewhere. Pure test; any thread.
#pragma once

class SArbre;

// A period noun (inflection information 1711) with «dernier», «prochain»,
// «passé», «suivant» or «précédent».
bool EstPeriodeAvecAdjectifRelatif(SArbre* n, SArbre* a);
