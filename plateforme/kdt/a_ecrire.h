// Marker of a least body: an operation that code calls today and whose real
// decision is written later (a predicate that answers false, a veto that
// vetoes nothing, a check that accepts unchanged). Put it first in the body:
//
//   bool EstQuelqueChose(const Mot*) { VERBULE_A_ECRIRE(EstQuelqueChose); return false; }
//
// It expands to nothing that runs; the build counts the markers by name, and
// `verbule regles --etat` reports them with the rule tests not written yet.
#pragma once

#define VERBULE_A_ECRIRE(nom) static_assert(true, #nom)
