// Small node tests of the pronoun, punctuation and list checks that the
// context class does not declare. Pure tests of the nodes; any thread.
#pragma once

class SArbre;

// The conjunction has no right dependant of relation 30.
bool EstSansDependant30(SArbre* conjonction);
// The pronoun O (108 or 149) takes up the pronoun P in person and number.
bool EstReprisePronom108(SArbre* p, SArbre* o);
// O is a pronoun 108 or 149 whose number has the plural bit.
bool EstPronom108Pluriel(SArbre* o);
// The node's word, or another reading over it, is not verbal (categories 4,
// 68, 53, traits 372, 1183, 1208, 1187, 321, or a numeric expression).
bool EstNoyauNonVerbal(SArbre* x);
