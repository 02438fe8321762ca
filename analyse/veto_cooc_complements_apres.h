// Node tests of the co-occurrence vetoes of complements after their head
// (veto_cooc_complements_apres.cpp) that have no owner class. Parser thread.
#pragma once

class SArbre;

// «temps» (1313) with a left determiner, trait 1066, under a given user context.
bool ArbreEstMotTempsEtDependantGauche122EtTrait1066EtContextePersoEgal1(SArbre* n);
