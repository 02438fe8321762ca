// Interjection, preposition, conjunction, adverb and numeral word predicates.
#include "mots/predicats_petites_classes.h"

#include "mots/mot.h"

bool EstCategPreposition14(Mot* m) { return m->EstCategorie(14); }
