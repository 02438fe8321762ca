// Marker of a least body: an operation that code calls today and whose real
// decision is written later (a predicate that answers false, a veto that
// vetoes nothing, a check that accepts unchanged). Put it first in the body:
//
//   bool EstQuelqueChose(const Mot*) { VERBULE_A_ECRIRE(EstQuelqueChose); return false; }
//
// It expands to nothing that runs; the build counts the markers by name, and
// `verbule regles --etat` reports them with the rule tests not written yet.
// Keep the least bodies of a folder together in one *_a_ecrire.cpp file: the
// shared predicates and context operations of the predicate library in
// predicats*_a_ecrire.cpp, the checks in controles*_a_ecrire.cpp; the counts
// of those two kinds are read from the file names.
#pragma once

#define VERBULE_A_ECRIRE(nom) static_assert(true, #nom)
