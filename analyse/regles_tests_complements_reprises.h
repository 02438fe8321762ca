// Rule tests (FonctionRegle, analyse/table_regles.h) of the complement relation
// 271, verb complements, reprises and appositions, joined elements, agent, time
// complements and real subjects. Each comment lists the rules that name the
// test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 1764-1775 (relation 271)
bool RegleComplementApresCoordination(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2463, 2464, 2466, 2467, 2471, 2472, 2477-2479, 2493, 2494, 2499-2501, 2509, 2510, 2512, 2513, 2520, 2521,
// 2523-2525, 2531-2534, 2556, 2557, 2559, 2560, 2567, 2568, 2570, 2571, 2579, 2580, 2582, 2583 (relation 271)
bool RegleComplementNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2465, 2473, 2495, 2511, 2558, 2569, 2581 (relation 271)
bool RegleComplementFaire492(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2468, 2483-2485, 2503, 2515, 2527, 2538, 2539, 2562, 2574, 2584 (relation 271)
bool RegleComplement485(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2469, 2470, 2488-2491, 2506, 2507, 2517, 2518, 2528, 2529, 2540, 2541, 2566, 2577, 2586 (relation 271)
bool RegleComplement483(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2474, 2496, 2522 (relation 271)
bool RegleComplement489(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2475, 2497 (relation 271)
bool RegleComplement623(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2476, 2498 (relation 271)
bool RegleComplementInfinitif479(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2480, 2502, 2514, 2526, 2535, 2561, 2572 (relation 271)
bool RegleComplement453(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2481, 2482, 2536, 2537, 2573 (relation 271)
bool RegleComplementProposition481(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2486, 2487, 2504, 2505, 2516, 2563, 2564, 2575, 2576, 2585 (relation 271)
bool RegleComplement486(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2492, 2508, 2519, 2530, 2565, 2578 (relation 271)
bool RegleComplement452(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2542-2555 (relation 271)
bool RegleComplementDeNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2587-2590, 2593-2598, 2641-2644 (relation 271)
bool RegleComplement271DePronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2591, 2592 (relation 271)
bool RegleComplementDeGroupe615(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2599, 2600 (relation 271)
bool RegleComplementDAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2633-2640 (relation 271)
bool RegleComplementDeGroupe285(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2645-2649 (relation 271)
bool RegleComplement271DeCelui(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2650 (relation 271)
bool RegleComplement271DePronomIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 438 (relation 272)
bool RegleComplement622DuVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 439 (relation 273)
bool RegleComplement722DuVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1311-1313 (relation 274)
bool RegleComplementDeGroupe286(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 836 (relation 275)
bool RegleMiseEnReliefDuSujet(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1119, 1120 (relation 276)
bool RegleAdverbeModifieAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1121, 1122 (relation 276)
bool ReglePronomModifieGroupe631(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2077, 2078 (relation 277)
bool RegleRepetitionInterjection(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 131, 132 (relation 278)
bool RegleRepriseAvantVerbeCOD(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 166-169 (relation 278)
bool RegleRepriseAvantParticipeCOD(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 179 (relation 278)
bool RegleRepriseIndefiniAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 180 (relation 278)
bool RegleReprisePronom124COD(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 181 (relation 278)
bool RegleReprisePronomCOD(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 182, 183 (relation 278)
bool RegleRepriseNombreCOD(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 184 (relation 278)
bool RegleRepriseCoordonneeCOD(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 186, 187 (relation 279)
bool RegleReprisePronomCOI(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 188 (relation 279)
bool RegleRepriseGroupeCOI(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 185 (relation 280)
bool RegleReprisePronomReflechi(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 120 (relation 281)
bool RegleRepriseSujetApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 145, 146 (relation 281)
bool RegleTuParticuleInterrogative(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1632-1640 (relation 283)
bool RegleAdverbeDeDegreRestrictif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1739, 1740 (relation 284)
bool RegleComplementDeNom284(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2405-2413, 2416 (relation 285)
bool RegleAppositionRenforcee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2867, 2868 (relation 288)
bool RegleJonctionParTiret(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2870 (relation 288)
bool RegleJonctionParSymbole(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2871 (relation 288)
bool RegleJonctionNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2651-2655 (relation 289)
bool RegleModifieGroupePronominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2869 (relation 290)
bool RegleElementAppose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2606, 2607 (relation 291)
bool RegleAgentDuVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 296 (relation 292)
bool RegleTempsAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 297 (relation 292)
bool RegleTempsApresGroupe647(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 527-529 (relations 62, 292)
bool RegleTempsRelatifQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 661 (relation 292)
bool RegleTempsAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1118 (relation 292)
bool RegleTempsAvantGroupe631(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 926 (relation 293)
bool RegleCoordinationExclamative(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 216, 217 (relation 294)
bool RegleActionImmediate(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 274, 715, 716, 769, 770, 780, 782, 787, 796, 797 (relation 298)
bool RegleSujetReel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 717 (relation 299)
bool RegleSujetReelImpersonnel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 128-130 (relations 282, 310)
bool RegleRepriseSujetAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 141-144 (relations 282, 310)
bool RegleRepriseSujetNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 158-165 (relations 282, 310)
bool RegleRepriseSujetAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 958-965 (relations 288, 321, 322)
bool RegleJonctionNomParSymbole(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
