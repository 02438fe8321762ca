// Rule tests (FonctionRegle, analyse/table_regles.h) of adverbial modifiers and
// negation, sentence adverbs, «aussi» and «tout», adverbs after a group. Each
// comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 1038, 1039 (relation 25)
bool RegleAdverbeDevantPreposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1040, 1052-1055, 1066, 1067 (relation 25)
bool RegleAdverbeApresPreposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1109-1111, 1114-1117, 1135, 1137 (relations 20, 25)
bool RegleAdverbeDevantQualifiant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1123, 1125, 1126 (relation 25)
bool RegleAdverbeApresAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1127 (relation 25)
bool RegleNonApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1128 (relation 25)
bool RegleCommeApresAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1129 (relation 25)
bool RegleAdverbeDevantEn(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1130 (relation 25)
bool RegleTresDevantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1131 (relation 25)
bool RegleAdverbeDevantJourEtNuit(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1132 (relation 25)
bool RegleNegationDevantQualifiant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1145 (relation 25)
bool RegleAdverbe31DevantQualifiant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1282 (relation 25)
bool RegleNegationDevantAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1284 (relation 25)
bool RegleAdverbe31DevantAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1285-1288 (relation 25)
bool RegleToutDevantAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1295-1297 (relation 25)
bool RegleAdverbeDevantComparatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1298-1304 (relations 25, 197)
bool RegleQuantiteApresComparatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1356, 1357 (relation 25)
bool RegleNegationDevantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2240 (relation 25)
bool RegleDoncApresPreposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2815 (relation 25)
bool RegleNegationDevantPlusMoinsLoin(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2816, 2817 (relation 25)
bool RegleAdverbeDevantComme(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2818 (relation 25)
bool RegleAdverbeApresDont(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 595 (relation 26)
bool RegleNegationDevantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 627 (relation 26)
bool RegleNegationDevantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 699 (relation 26)
bool RegleNegationApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1307 (relation 27)
bool RegleAdverbeApres286(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1352-1355 (relation 28)
bool RegleAdverbeAnnoncantComplement(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1112, 1113 (relation 29)
bool RegleAdverbeSurAdverbeModifie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1164 (relation 29)
bool RegleParExempleApres519(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1276-1278 (relation 29)
bool RegleAdverbeApresAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1342, 1349-1351 (relation 29)
bool RegleAdverbeApresAdverbeInitial(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1543-1546 (relation 29)
bool RegleComparatifApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1547-1549 (relation 29)
bool RegleFermeApresNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1551, 1552 (relation 29)
bool RegleNonPlusApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1556, 1557, 3032, 3034 (relation 29)
bool RegleNegationElliptique(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2895-2897 (relation 30)
bool RegleNegationApresConjonction(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2898, 2899 (relation 30)
bool RegleComparatifApresConjonction(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2900-2905 (relation 30)
bool RegleAdverbeApresConjonction(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1553, 1554, 1559, 1560 (relation 31)
bool RegleAussiApresPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1555, 1561 (relation 31)
bool RegleNonPlusApresPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1140, 1143 (relation 32)
bool RegleDeterminantIndefiniDevantQualifiant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1144 (relation 32)
bool RegleDeterminantIndefiniDevantTrait1082(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2809 (relation 33)
bool RegleToutDevantQualifiantPluriel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2810, 2811 (relation 33)
bool RegleToutDevantNomPluriel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1279, 1280 (relation 34)
bool RegleToutDevantAdverbeAccorde(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1281 (relation 35)
bool RegleToutDevantEn(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1041, 1042, 1045-1047 (relation 42)
bool RegleAdverbeDeDuree(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1043, 1044, 1048-1051 (relation 42)
bool RegleCelaApresDuree(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1711, 1720, 1721 (relation 42)
bool RegleAdverbeApresMesure(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1722 (relation 42)
bool RegleAdverbeApresGroupeNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1723 (relation 42)
bool RegleAdverbeApresNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1724, 1725 (relation 42)
bool RegleEnvironApresAnnee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1813, 1814 (relation 42)
bool RegleTaxeApresSomme(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3047 (relation 45)
bool RegleCentimesApresMontant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 419 (relation 43)
bool RegleAppositionDetacheeDeVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 430-433 (relation 43)
bool RegleAppositionDetachee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 663 (relation 43)
bool RegleAppositionDetacheeDeParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1837 (relation 43)
bool RegleHeureApposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2423, 2426-2428, 2430, 2439, 2442, 2445, 2449, 2451, 2453, 2457, 2460 (relation 43)
bool RegleAppositionDeGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2424, 2425 (relation 43)
bool RegleAppositionPlurielle(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2431-2434 (relation 43)
bool RegleNomProprePrepose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2436, 2437 (relation 43)
bool RegleAppositionAJe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2438, 2440, 2441, 2443, 2444, 2446-2448, 2450, 2452, 2454-2456, 2458, 2459 (relation 43)
bool RegleAppositionDetacheeGenerale(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3058 (relation 43): a bare group of persons opening the sentence and the apposition closing it
bool RegleAppositionDApostrophe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2461, 2462 (relation 43)
bool RegleAppositionAVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2821, 2822 (relation 43)
bool RegleIncidenteEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2136, 2138 (relation 44)
bool RegleTitreApposeANom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2137 (relation 44)
bool RegleNomApposeSingulier(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1447-1453 (relations 25, 151)
bool RegleAdverbeTrait3845(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
