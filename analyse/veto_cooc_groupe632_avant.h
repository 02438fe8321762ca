// Node tests and a check of the co-occurrence veto of a nominal group before
// its head (VetoCoocGroupe632Avant) that are not written yet
// (veto_cooc_a_ecrire.cpp): to become ContexteAnalyse and SArbre members when
// their headers are next edited. Parser thread only.
#pragma once

class ContexteAnalyse;
class SArbre;

// A noun of time (trait 2514) with its determiner (relation 122); the options
// are the caller's and do not change the answer.
bool EstNomDeTempsDetermine(SArbre* n, bool a, bool b);
bool EstEntrerPrepositionnel(SArbre* tete, SArbre* dependant);
bool EstQuantiteAvecInfinitif(SArbre* dependant, SArbre* tete);
