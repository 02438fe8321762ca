// Node tests and a check of the co-occurrence veto of a nominal group before
// its head (VetoCoocGroupe632Avant) that are not written yet
// (veto_cooc_a_ecrire.cpp): to become ContexteAnalyse and SArbre members when
// their headers are next edited. Parser thread only.
#pragma once

class ContexteAnalyse;
class SArbre;

// A complement placed before its verb is admissible there (accepts for now).
bool VerifieComplementAvantVerbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, bool option);
// The node tests (false for now).
bool EstNomDeTempsDetermine(SArbre* n, bool a, bool b);
bool EstEntrerPrepositionnel(SArbre* tete, SArbre* dependant);
bool EstQuantiteAvecInfinitif(SArbre* dependant, SArbre* tete);
