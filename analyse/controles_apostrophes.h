// The vocative checks' own tests (relation 39) and the vocative tests of the
// shared predicates they call. Free functions over parser nodes: they own
// nothing, keep no state and are called on the parser's thread.
#pragma once

class ContexteAnalyse;
class SArbre;

// A bare proper noun (category 68) that closes the sentence or stands before
// «que».
bool EstNomPropreApostropheFinal(SArbre* vocatif);

// The vocative V after the head H is recognised: V has inflection
// information 1783, or trait 2164 or information 1700 at the sentence end,
// and a head of trait 2681 with its «que» co-occurrence has its object 81
// (predicats_contextes_groupes_nominaux.cpp).
bool EstApostropheReconnue(ContexteAnalyse* contexte, SArbre* vocatif, SArbre* tete);

// The group G before the verb V is taken up by V's subject (or, not attached
// yet, by the pronoun right after G, before V's word), a third-person
// personal pronoun (113) whose gender and number meet G's («Mon frère, il
// est parti.»).
bool EstRepriseParSujetPronom(SArbre* verbe, SArbre* groupe);
