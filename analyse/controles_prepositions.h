// The preposition test shared by the check of a modified preposition and by
// the introduced-group test (controles_groupes_relatives.cpp). No effect.
#pragma once

class SArbre;

// «contre» or «pour» modified by an adverb of trait 1022 that has no
// dependant of its own, neither of them at the start or end of the sentence.
bool EstPrepositionModifieeIsolee(SArbre* preposition, SArbre* modifieur);
