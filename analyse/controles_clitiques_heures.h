// Word and node tests of the clitic pronouns beside a verb and of the hours,
// shared by the rule tests of relations 175 to 179. Read-only; any parser's
// thread.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;
class SArbre;

// The pronoun «y» after «il» (masculine singular), or after a «ne» that
// follows «il»: «il y en a», «il n'y en a pas».
bool EstYApresIlOuNegation(Mot* m);
// A definite determiner (trait 1066), singular, that may be masculine
// («le», «l'»).
bool EstDeterminantMasculinSingulier1066(Mot* m);
// A dependent of relation 50 or 51 whose word is an adjective with trait 2539
// (search predicate of SArbre::ADependantAvecRelation).
bool EstAdjectifTrait2539Attribut(SArbre* x, std::uint16_t relation);
// The weights of a personal pronoun p beside the verb v that the clitic
// rules share: 40 % on «avoir», 35 % with kind 3 attached, then 75 % (kinds 3
// and 5) or 45 % (kind 5 alone); a reading of p with an origin code refuses
// «être» and halves the weight of any other verb. False refuses.
bool PondereClitiqueSelonVerbe(ContexteAnalyse* c, SArbre* v, SArbre* p);
