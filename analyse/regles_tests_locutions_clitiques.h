// Rule tests (FonctionRegle, analyse/table_regles.h) of approximations,
// coordinating conjunctions, exclamative and locution complements, hours and
// clitic pronouns. Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 1799-1801, 2390-2392 (relations 159, 160)
bool RegleApproximationApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2769-2774, 2776 (relations 159, 160)
bool RegleApproximationDuNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 372 (relation 161)
bool RegleCoordinationApresProposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1138, 1139 (relation 161)
bool RegleCoordinationDeGroupes(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1358-1360 (relation 161)
bool RegleCoordinationPronomIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1362-1365 (relation 161)
bool RegleCoordinationEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3043 (relation 161)
bool RegleEtAvantFormuleDeConge(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2953, 2954 (relation 161)
bool RegleCoordinationNumeraleDeterminee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2957, 2958 (relation 161)
bool RegleCoordinationDePrefixes(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1618-1620 (relation 163)
bool RegleReprisePronomCe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1668 (relation 164)
bool RegleUnionComplementFinal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1669 (relation 164)
bool RegleUnionViceVersa(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1670, 1671 (relation 164)
bool RegleUnionEtFinal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1826, 1827, 2745, 2746, 2764 (relations 164, 166, 197)
bool RegleUnionNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1840, 1841 (relation 164)
bool RegleUnionNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1842 (relation 164)
bool RegleUnionDAutres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2748-2751 (relation 164)
bool RegleUnionComparatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2747 (relation 165)
bool RegleAdditionDeterminant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3012 (relation 167)
bool RegleUnSeulCoordonne(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 366, 367 (relation 168)
bool RegleExclamatifDuVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 368, 369 (relation 168)
bool RegleExclamatifApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 648, 649 (relation 168)
bool RegleExclamatifDuParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 370, 371, 373 (relation 169)
bool RegleParticipeDetacheEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 974, 975 (relation 170)
bool RegleLocutionNumeralDe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 982, 983, 985-987 (relation 170)
bool RegleLocutionDeterminantDe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3036 (relation 170), ours: «peu de», «beaucoup de» before a possessive or
// demonstrative determiner, which the locution then modifies («peu de ses élèves»)
bool RegleLocutionDeterminantDeAvantDeterminant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 984 (relation 170)
bool RegleLocutionQueDe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1015-1017 (relation 170)
bool RegleLocutionAdjectifDe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1059, 1060 (relation 170)
bool RegleLocutionHorsACeQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1061 (relation 170)
bool RegleLocutionNomQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1062 (relation 170)
bool RegleLocutionACeQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1065 (relation 170)
bool RegleLocutionPourquoi(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1630, 1631 (relation 170)
bool RegleLocutionPronomQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2813, 2814 (relation 170)
bool RegleLocutionAdverbeDe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1272 (relation 171)
bool RegleAdjectifsApposes(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1828-1836 (relation 175)
bool RegleMinutesDeLHeure(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 488, 490, 492 (relation 176)
bool RegleInterrogatifAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 489, 491, 493 (relation 176)
bool RegleInterrogatifApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 574-577 (relation 176)
bool RegleInterrogatifCooc(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 609, 610 (relation 177)
bool RegleEnAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 705 (relation 177)
bool RegleEnApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 494, 496, 498 (relation 178)
bool RegleInterrogatif137AvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 495, 497, 499 (relation 178)
bool RegleInterrogatif137ApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 578-580 (relation 178)
bool RegleRelatifDontDuquel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 581, 582 (relation 178)
bool RegleRelatifCoocAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 611, 612 (relation 179)
bool RegleLuiAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 613, 614 (relation 179)
bool RegleClitique108AvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 706 (relation 179)
bool RegleLuiApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 707 (relation 179)
bool RegleClitique108ApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1382, 1383, 1385-1389 (relation 162)
bool RegleQueConjonctif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
