// Shared checks of the co-occurrence rule tests.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// The verb gate: the head may still take a complement.
bool EstVerbeSuiviDeComplement(SArbre* tete);
// Some bit 1, 2 or 4 of the head's verbal mode mask (a personal mode).
bool EstModeVerbalPersonnel(SArbre* tete);
// The common pair check of the rule tests of a verbal head.
bool VerifiePaireAvecVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
