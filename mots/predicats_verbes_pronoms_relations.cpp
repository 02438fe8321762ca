// The word and relation-code predicates of the verb, pronoun and relation
// family: inflection information 1645, equal categories, sets of relation
// codes. No effect; any thread that owns the readings.
#include "mots/predicats_verbes_pronoms_relations.h"

#include "mots/mot.h"

bool EstInfoFlexion1645(Mot* m) { return m->AInfoFlexionSauf(1645); }
bool EstMemeCategorieMot(Mot* m, Mot* m2) { return m->DonneCategorie() == m2->DonneCategorie(); }

bool EstArg0Egal166OuArg0Egal202OuArg0Egal16(std::uint16_t code) { return code == 16 || code == 166 || code == 202; }
bool EstRelationHors202Et16Et56(std::uint16_t code) { return code != 202 && code != 16 && code != 56; }
bool EstRelation230Ou231Ou56Ou12(std::uint16_t code) { return code == 230 || code == 231 || code == 56 || code == 12; }
