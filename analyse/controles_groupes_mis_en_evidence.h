// Not written yet (controles_apostrophes_a_ecrire.cpp): the isolated
// coordination (false), a shared predicate of the head test of a complement.
#pragma once

class ContexteAnalyse;
class SArbre;

bool EstCoordinationIsolee(ContexteAnalyse* contexte, SArbre* coordination);

// The noun group N may not be put forward before or after the verb V
// (relation 142): true refuses (controles_groupes_mis_en_evidence.cpp).
bool EstMiseEnEvidenceExclue(ContexteAnalyse* contexte, SArbre* n, SArbre* v);
