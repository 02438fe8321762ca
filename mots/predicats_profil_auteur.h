// Writer-profile predicates: word predicates of the shared predicate library (plain functions of a
// reading, handed to the word searches or called directly). None has an effect; any thread that
// owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// skill ≠ 2
bool EstHabiletePasMax(const ContextePerso* contexte);
// standard and skill ≠ 2
bool EstHabiletePasMaxEtOptionSansBit2(const ContextePerso* contexte);
// EstHabiletePasMaxEtOptionSansBit2 or EstHabileteMinHorsContexteStandard
bool EstHabiletePasMaxOuMinSelonOption(const ContextePerso* contexte);
// standard and skill = 0
bool EstHabileteMinEnContexteStandard(const ContextePerso* contexte);
// false when not standard and region = 3; otherwise skill ≠ 2
bool EstHabiletePasMaxSaufQuebecHorsStandard(const ContextePerso* contexte);
// region = 3 and skill ≠ 2
bool EstRegionQuebecCanadaEtHabiletePasMax(const ContextePerso* contexte);
// EstHabileteMinHorsContexteStandard and region = 3
bool EstHabileteMinHorsStandardAuQuebec(const ContextePerso* contexte);
// option, or EstHabileteMinHorsContexteStandard
bool EstOptionOuHabileteMinHorsStandard(const ContextePerso* contexte, bool option);
