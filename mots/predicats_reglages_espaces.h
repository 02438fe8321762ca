// User-setting predicates and space kinds: word predicates of the shared predicate library (plain
// functions of a reading, handed to the word searches or called directly). None has an effect; any
// thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// the region setting is not 3
bool EstRegionAutreQueQuebecCanada(const ContextePerso* contexte);
// the writing-skill setting is 2
bool EstHabileteMax(const ContextePerso* contexte);
// the writing-skill setting is 0
bool EstHabileteMin(const ContextePerso* contexte);
// not ReglagesFR::EstContexteStandard, and the writing-skill setting is 2
bool EstHabileteMaxHorsContexteStandard(const ContextePerso* contexte);
// the writing-skill setting is 0 and not ReglagesFR::EstContexteStandard
bool EstHabileteMinHorsContexteStandard(const ContextePerso* contexte);
// not ReglagesFR::EstContexteStandard, the region setting is neither 0 nor 3, and EstHabiletePasMax holds
bool EstRegionAutreEtHabiletePasMax(const ContextePerso* contexte);
// reglages.niveaux.alerterNiveauxDeLangue is on and reglages.niveaux.alerterFamiliers is at least 1
bool EstAlerteFamilierActive(const ContextePerso* contexte);
