// Adverb and negation word predicates.
#include "mots/predicats_adverbes_negation.h"

#include "mots/mot.h"

bool EstTrait1009(Mot* m) { return m->ATrait(1009); }
