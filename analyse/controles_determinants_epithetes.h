// Node tests of the determiner and epithet checks that no caller declares
// elsewhere. Pure tests; any thread.
#pragma once

class SArbre;

// A period noun (inflection information 1711) with «dernier», «prochain»,
// «passé», «suivant», «précédent» or a participle of inclusion («inclus»).
bool EstPeriodeAvecAdjectifRelatif(SArbre* n, SArbre* a);

// A third-person nominal: person bit 4, not «on», not a number other than
// one, not verbal, not a proper noun nor of categories 122, 131-133.
bool EstTroisiemePersonneNominale(SArbre* x);

// Not an ordinal of category 73, and after a determiner of trait 1072 or a
// plural one of trait 1068 (or a word varying in gender right after one),
// or with a left dependant 32.
bool EstOrdinalOuApresDeterminant(SArbre* n);
