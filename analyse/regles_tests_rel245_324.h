// Rule tests (FonctionRegle, analyse/table_regles.h) of the rules of relation
// codes 245 to 324: introducer relations, adverb modifiers, correlative and
// comparative relations, complements, resumptions, symbols and commas. Each
// comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 2830, 2845, 2846 (relations 221, 308)
bool RegleIntercalationResultat(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2175 (relation 245)
bool RegleAIntroduitNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2176 (relation 245)
bool RegleAIntroduitNomTrait1127(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2177 (relation 245)
bool RegleAAnnee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2178, 2179, 2182-2185 (relation 245)
bool RegleAIntroduitElementNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2229 (relation 246)
bool RegleDurantPostpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2230-2239 (relation 246)
bool ReglePrepositionPostposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3015 (relation 247)
bool RegleSansPourAutantA(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2258, 2262 (relation 248)
bool RegleDeOuAIntroduitInfinitif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2268 (relation 248)
bool ReglePrepositionIntroduitInfinitif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 67 (relation 249)
bool RegleDeApresLorsqueQuand(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1146-1151 (relations 244, 245, 249)
bool RegleIntroductionGroupe631(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2098 (relation 249)
bool RegleDeApresPronom133(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2099 (relation 249)
bool RegleDeApresNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2145, 2146, 2152-2155 (relation 249)
bool RegleDeIntroduitElementNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2147, 2149 (relation 249)
bool RegleDeDateEnHuitOuQuinze(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2157, 2159, 2160 (relation 249)
bool RegleDeComplementDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2243 (relation 249)
bool RegleDeApresMieuxPlusMoins(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2273 (relation 249)
bool RegleDeAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2295 (relation 249)
bool RegleDeApresQuoi(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2777 (relation 249)
bool RegleDeNom76(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3011 (relation 249)
bool RegleGenreAvecPreposition9(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1912, 1913 (relation 250)
bool RegleIntroductionEnumeration(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1696 (relation 251)
bool ReglePlusieursModifieNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2274-2280 (relation 252)
bool RegleIntroductionGroupePrepositionnel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2223 (relation 253)
bool RegleEntreCoordinationHomogene(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1085, 1087-1096 (relation 254)
bool ReglePresentatifAvant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1086 (relation 254)
bool ReglePresentatifEntreParentheses(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 991-993 (relation 255)
bool RegleAdverbeModifieDeterminantIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 998-1001 (relation 255)
bool RegleAdverbeModifieNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1003-1006 (relation 255)
bool RegleAdverbeModifieDeterminant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1011 (relation 255)
bool RegleAdverbe330ModifieGroupe730(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1602-1605 (relation 255)
bool RegleAdverbeModifiePronomIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1695 (relation 256)
bool RegleAdjectif52AvantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1470 (relation 257)
bool RegleIndefiniAvantPronom333(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2112 (relation 257)
bool RegleIndefiniAvantGroupe632(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 121, 125, 126 (relation 258)
bool RegleApostropheAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 123, 124 (relation 258)
bool RegleApostropheCoordonneeAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 133, 136, 138, 139 (relation 258)
bool RegleApostropheApresVerbe646(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 134, 135 (relation 258)
bool RegleApostropheCoordonneeApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 149, 150, 152-157 (relation 258)
bool RegleApostropheAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 151 (relation 258)
bool RegleApostropheCoordonneeAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 137 (relation 259)
bool RegleRepriseSujetParPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 122 (relation 260)
bool RegleThemeAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 900, 902, 903 (relation 261)
bool RegleComparaisonReference(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 901 (relation 261)
bool RegleComparaisonApresPlusMoins(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 904 (relation 261)
bool RegleCorrelativeApresTel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 905, 906 (relation 261)
bool RegleCorrelativeApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 907 (relation 261)
bool RegleCorrelativeApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 908 (relation 261)
bool RegleCorrelativeApresAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 909 (relation 261)
bool RegleCorrelativeApresGroupe584(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 910, 911 (relation 261)
bool RegleCorrelativeApresGroupe611(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 912-915 (relation 261)
bool RegleCorrelativeProposition463(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 916-920, 924 (relations 9, 261)
bool RegleCorrelativeQueInseree(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// Its second name, as the co-occurrence rule 920 uses it.
inline bool RegleCategorie326Ou594(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  // Forwards the same three arguments unchanged, so both names give the same answer. Any change to
  // RegleCorrelativeQueInseree therefore also reaches the callers of this name, and a condition
  // meant for one name alone needs a body of its own here. The inline keyword is needed because
  // the body stands in a header: without it, two source files including the header would each
  // define the function and the link would fail.
  return RegleCorrelativeQueInseree(contexte, tete, dependant);
}
// rule 921 (relation 261)
bool RegleCorrelativeFormeComposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 922 (relation 261)
bool RegleCorrelativeFormeComposeeQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 923 (relation 261)
bool RegleCorrelativeParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 925 (relation 261)
bool RegleCorrelativeAvoir(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 8 (relation 262)
bool RegleInterruptionPonctuation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2710 (relation 263)
bool RegleQuartierNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1858, 1859 (relation 264)
bool RegleApproximationNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 868 (relation 265)
bool RegleQueApresParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 886, 887 (relation 265)
bool RegleQueCorrelatifVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 888-896, 898, 899 (relation 265)
bool RegleQueCorrelatifComparatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 897 (relation 265)
bool RegleQueCorrelatifGroupe584(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 271 (relation 266)
bool RegleRelativeQueFautive(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 791-794 (relation 267)
bool RegleQueIntroduitProposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 647 (relation 268)
bool RegleRestrictionParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 709 (relation 268)
bool RegleRestrictionNeQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 70 (relation 269)
bool RegleInterrogationQuEstCeQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1764-1775 (relation 271)
bool RegleComplementApresCoordination(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2463, 2464, 2466, 2467, 2471, 2472, 2477-2479, 2493, 2494, 2499-2501, 2509, 2510, 2512, 2513, 2520, 2521, 2523-2525, 2531-2534, 2556, 2557, 2559, 2560, 2567, 2568, 2570, 2571, 2579, 2580, 2582, 2583 (relation 271)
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
// rules 128-130 (relations 282, 310)
bool RegleRepriseSujetAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 141-144 (relations 282, 310)
bool RegleRepriseSujetNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 158-165 (relations 282, 310)
bool RegleRepriseSujetAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rule 927 (relation 321)
bool RegleVirguleApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 944-949 (relation 321)
bool RegleVirguleApresGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 958-965 (relations 288, 321, 322)
bool RegleJonctionNomParSymbole(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1366 (relation 321)
bool RegleVirguleApresInterjection(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2676-2683 (relations 321, 322)
bool RegleVirguleNumeroDeVoie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 928 (relation 322)
bool RegleVirguleAvant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 929 (relation 322)
bool RegleVirguleAvantGroupe653(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 930-938, 940-943, 2933 (relation 322)
bool RegleVirguleAvantGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 37, 38 (relation 323)
bool RegleVirguleAutourProposition468(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 41 (relation 323)
bool RegleVirguleApresQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 84-88 (relation 323)
bool RegleVirguleApresGroupeNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 939 (relation 323)
bool RegleVirguleApresPonctuation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2833 (relation 323)
bool RegleVirguleAvantGroupe630(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1444 (relation 324)
bool ReglePrecisionApresGroupe631(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1445 (relation 324)
bool ReglePrecisionApresGroupe605(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1446 (relation 324)
bool ReglePrecisionApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 994-997, 1002 (relation 255)
bool RegleNumeralAvecComplement(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1007-1010, 1012 (relation 255)
bool RegleNumeralOuHeure(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
