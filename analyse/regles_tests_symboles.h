// Rule tests (FonctionRegle, analyse/table_regles.h) of symbols, detached
// epithets, «tous» reprises and small relations. Each comment lists the rules
// that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 2830, 2845, 2846 (relations 221, 308)
bool RegleIntercalationResultat(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2849-2857, 2861-2863, 2865, 2866 (relation 300)
bool RegleSymboleTypographique(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2858-2860 (relation 300)
bool RegleNombreEnStyle(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2872, 2873 (relation 301)
bool RegleTiretAffixe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1163 (relation 302)
bool RegleTelQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 834 (relation 303)
bool RegleAttributLogiqueDuVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1169 (relation 304)
bool RegleParticipeApresTelQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1170, 1171 (relation 304)
bool RegleComplementDeTelQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1173 (relation 304)
bool RegleInfinitifApresTelQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 313, 314, 665, 666 (relation 305)
bool RegleConformiteAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 315-317 (relation 305)
bool RegleConformiteApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 417 (relation 306)
bool RegleEpitheteDetacheeDuVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 437 (relation 306)
bool RegleEpitheteDetacheeApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1750, 1787 (relation 306)
bool RegleEpitheteDetachee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1160-1162 (relation 307)
bool RegleAttributLogiqueDePronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2841, 2842 (relation 309)
bool RegleIntercalationOuverte(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2843, 2844 (relation 309)
bool RegleIntercalationFermee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 177, 178 (relation 311)
bool RegleReprisePronomTousParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 191 (relation 311)
bool RegleReprisePronomTousAvant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 194 (relation 311)
bool RegleReprisePronomTousApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 170-172, 174, 175 (relation 312)
bool RegleRepriseSujetTousParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 173, 176 (relation 312)
bool RegleRepriseSujetTousParticipe208(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 189, 190 (relation 312)
bool RegleRepriseSujetTousAvant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 192, 193 (relation 312)
bool RegleRepriseSujetTousApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2115 (relation 313)
bool RegleIndefiniAvantNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2114 (relation 314)
bool RegleIndefiniAvantFin(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 69 (relation 315)
bool RegleToutSimultaneite(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1860 (relation 316)
bool RegleIndefiniApresNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1705-1707 (relation 317)
bool RegleAdverbeAvantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 3013, 3014 (relation 318)
bool RegleUniciteApresUn(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2713-2717 (relation 319)
bool RegleProvince(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2694, 2695 (relation 320)
bool RegleNomDeVille(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
