// Rule tests (FonctionRegle, analyse/table_regles.h) of numerals, degree and
// focus words, degree modifiers, amounts, hashtags and numeral multipliers.
// Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 2994-3004 (relation 14)
bool RegleDoubletDeGenre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 738, 739 (relations 15, 59)
bool RegleNoyauPresente(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1270, 1271 (relation 17)
bool RegleAdjectifApresAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1013, 1014 (relation 18)
bool RegleAdverbeDevantVers(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 359-361 (relation 19)
bool RegleComparatifDeVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1136 (relation 20)
bool RegleComparatifDevantAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1294 (relation 20)
bool RegleSiBienQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1068 (relation 21)
bool RegleMemeDevantSubordonnant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1392-1394 (relation 21)
bool RegleElementIncident(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1400-1412, 1419-1422, 1424, 1426, 1432, 1439-1442 (relation 21)
bool RegleAdverbeFocalDevantGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1413-1416 (relation 21)
bool RegleFocalisationQuantifiee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3053 (relation 21): «c'est-à-dire» after a comma before the adverb it
// explains
bool RegleExplicationDevantGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1417, 1418, 1423, 1425, 1427 (relation 21)
bool RegleAdverbeFocalApresGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1428, 1430, 1431, 1433-1438, 1443 (relation 21)
bool RegleAdverbeFocalSelonPosition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1429 (relation 21)
bool RegleRestrictifAvecPas(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2906 (relation 21)
bool RegleIncidenteTrait3556(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1396, 1397 (relation 22)
bool RegleFocalApresNegation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1398, 1399 (relation 22)
bool RegleFocalDevantNegation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1708 (relation 23)
bool RegleAdverbeApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
bool RegleNonDevantNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1710 (relation 23)
bool RegleAdverbe31ApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1343-1348 (relation 24)
bool RegleRepetitionAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2955, 2956 (relation 24)
bool RegleRepetitionNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1274, 1275, 1289-1293 (relations 20, 25)
bool RegleAdverbeDevantAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2752-2758 (relation 16)
bool RegleNombresComposes(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 840 (relation 197)
bool RegleModifieurGroupeNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 841 (relation 197)
bool RegleModifieurProposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 976-981, 1606-1612 (relations 25, 197)
bool RegleModifieurDeterminant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 988 (relation 197)
bool RegleComparatifDeterminant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1028-1033, 1036, 1037 (relation 197)
bool RegleModifieurPreposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1034 (relation 197)
bool RegleModifieurAvantApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1035 (relation 197)
bool RegleModifieurConjonction16(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1056-1058 (relation 197)
bool RegleModifieurAvec(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1133, 1134 (relation 197)
bool RegleModifieurEn(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1142 (relation 197)
bool RegleIndefiniPlurielOuFeminin(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1709 (relation 197)
bool RegleModifieurMidiMinuit(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1824, 1825 (relation 197)
bool RegleMoinsQuart(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1843 (relation 197)
bool RegleChoseDeterminee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2907 (relation 197)
bool RegleMemeMot(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 331 (relation 198)
bool RegleSujetPredominant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1802-1804, 1810-1812 (relation 199)
bool RegleMontantNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1805 (relation 199)
bool RegleMontantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1806-1808 (relation 199)
bool RegleMontantAvantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3020 (relation 200)
bool RegleMotClicEnFin(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3021 (relation 200)
bool RegleMotClicEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 344, 345 (relation 201)
bool RegleAdverbeDePhraseAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 346, 347 (relation 201)
bool RegleAdverbeDePhraseApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2759-2761 (relation 202)
bool RegleMultiplicateurNumeral(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
