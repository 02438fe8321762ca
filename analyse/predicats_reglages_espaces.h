// User-setting predicates and space kinds: node predicates of the shared
// predicate library that read the user's settings. No effect; the parser's
// thread.
#pragma once

class SArbre;

// the node's person and number as the pronoun settings fix them
bool ArbreEstVerbePersonneEtNombreSelonReglage(SArbre* n);
