// The vocative checks' own tests (relation 39) and the vocative tests of the
// shared predicates they call. Free functions over parser nodes: they own
// nothing, keep no state and are called on the parser's thread.
#pragma once

class ContexteAnalyse;
class SArbre;

// A bare proper noun (category 68) that closes the sentence or stands before
// «que».
bool EstNomPropreApostropheFinal(SArbre* vocatif);

// Not written yet: the vocative tests of the shared predicates (the
// admission test accepts, the predicate answers false).
bool EstApostropheAdmise(SArbre* tete, SArbre* vocatif, bool drapeau, bool drapeau2);
bool EstApostropheReconnue(ContexteAnalyse* contexte, SArbre* vocatif, SArbre* tete);
