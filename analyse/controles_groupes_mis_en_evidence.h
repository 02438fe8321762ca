// Checks of noun groups put forward (relation 142).
#pragma once

class ContexteAnalyse;
class SArbre;

// The noun group N may not be put forward before or after the verb V
// (relation 142): true refuses (controles_groupes_mis_en_evidence.cpp).
bool EstMiseEnEvidenceExclue(ContexteAnalyse* contexte, SArbre* n, SArbre* v);
