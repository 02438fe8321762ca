// Regional usage marks of a reading measured against the writer's region
// (setting reglages.auteur.region). Read-only word predicates; any thread
// that owns the reading.
#pragma once

class Mot;

// Trait 3167 or 108; or one of the traits 136, 147, 146, 148, 137, 144 with an
// empty value, and trait 60.
bool EstTrait3167OuTrait108OuConditionEtTrait60(Mot* m);
// The word carries a usage mark that applies to this writer: the marks of
// every region (105, 4289, 3166, 107, 111, 112, 58, 56, 57); Québec/Canada's
// (3167, 108, 3172, 3159, 106) for a writer there; 3168 or 3153 for a writer
// elsewhere; 3840 under EstHabiletePasMaxEtOptionSansBit2.
bool ATraitRegionalActif(Mot* m);
// False when the reading's lexeme has none of the traits ATraitRegionalActif
// asks (the usage checks of a reading ask only these too): one walk of the
// lexeme's attribute codes, the codes Mot::ATrait finds, ahead of the
// lookups trait by trait.
bool PeutAvoirTraitRegional(const Mot* m);
