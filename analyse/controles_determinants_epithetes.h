// Node tests of the determiner and epithet checks that no caller declares
// elsewhere. Pure tests; any thread.
#pragma once

class SArbre;

// A period noun (inflection information 1711) with «dernier», «prochain»,
// «passé», «suivant» or «précédent».
bool EstPeriodeAvecAdjectifRelatif(SArbre* n, SArbre* a);

// A third-person nominal: person bit 4, not «on», not a number other than
// one, not verbal, not a proper noun nor of categories 122, 131-133.
bool EstTroisiemePersonneNominale(SArbre* x);
