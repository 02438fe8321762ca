// Reading queries of the subject-verb agreement and of the co-occurrence
// vetoes of nominal groups, each standing for the word operation named in
// its comment (to become a member of Mot). They read the reading only; any
// thread that owns it.
#pragma once

#include <cstdint>

#include "mots/lexie.h"

class Mot;

// Mot::EstVerbeMarque375: the verb lexeme's mark of a verb reading; false for any other reading.
bool EstVerbeMarque375(const Mot* m);
// Mot::ATraitAvecValeurs: the reading's trait has a value record of kind 3 (a list) with at least one entry.
bool ATraitAvecValeurs(const Mot* m, typTrait trait);
// Mot::ALexieAnnexe: the lexeme has its combination table. Mot::ALexieDrapeau0:
// the reading's lexeme has flag 0 (set from trait 1341); false without a
// lexeme. `a` selects nothing more for our lexemes.
bool ALexieAnnexe(const Mot* m);
bool ALexieDrapeau0(const Mot* m, bool a);
// Narrows `personnes` and `nombres` to those of the reading's forms in a
// personal mood (the indicative, subjunctive and conditional): «mange» is no
// form of «tu», though the imperative «mange» is of the second person.
// Unchanged unless the reading's inflections account for all of `personnes`
// (a reading may keep the record of one inflection only).
void PersonnesDesModesPersonnels(const Mot* m, std::uint8_t& personnes, std::uint8_t& nombres);
