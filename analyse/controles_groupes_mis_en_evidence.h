// Not written yet (controles_apostrophes_a_ecrire.cpp): the shared
// predicates the head test of a complement calls, the isolated coordination
// (false) and the located proper noun (accepts).
#pragma once

class ContexteAnalyse;
class SArbre;

bool EstCoordinationIsolee(ContexteAnalyse* contexte, SArbre* coordination);
bool VerifieNomPropreLocalise(ContexteAnalyse* contexte, SArbre* nom, SArbre* autre);

// The noun group N may not be put forward before or after the verb V
// (relation 142): true refuses (controles_groupes_mis_en_evidence.cpp).
bool EstMiseEnEvidenceExclue(ContexteAnalyse* contexte, SArbre* n, SArbre* v);
