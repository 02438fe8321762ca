// Node tests of the co-occurrence vetoes of complements after their head
// (veto_cooc_complements_apres.cpp) that are not written yet. Parser thread.
#pragma once

class ContexteAnalyse;
class SArbre;

// «temps» (1313) with a left determiner, trait 1066, under a given user context.
bool ArbreEstMotTempsEtDependantGauche122EtTrait1066EtContextePersoEgal1(SArbre* n);
// Lowers the weight of a complement its head's co-occurrences do not expect.
void PenaliseComplementSansCooc(ContexteAnalyse* c, SArbre* dependant, SArbre* tete);
// A noun of manner («de cette façon») with its complement.
bool EstNomManiereAvecComplement(SArbre* n);
