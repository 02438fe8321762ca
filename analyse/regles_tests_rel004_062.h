// Rule tests (FonctionRegle, analyse/table_regles.h) of the rules of relation
// codes 4 to 62: numerals, degree and focus words, adverbs and negation,
// apostrophes and appositions, numbering, auxiliaries and verb complements.
// Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rule 2937 (relation 4)
bool RegleIntroducteurDeParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2726-2729 (relation 5)
bool RegleVilleNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2731, 2732 (relation 5)
bool RegleVilleDeDomicileGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2733 (relation 5)
bool RegleAdresseComplete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2734-2739 (relation 5)
bool RegleVilleDeDomicile(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1283 (relation 6)
bool RegleAdverbeDevantPossessif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2874-2876 (relation 7)
bool RegleComplementDuNom7(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 990 (relation 8)
bool RegleAucunApresSans(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 73, 74, 104, 111, 115, 404, 442, 449-452, 454, 457, 460, 462, 465, 468, 471, 474, 477, 480, 483, 486, 512, 513, 530, 533, 534, 536, 538, 540, 550, 551, 553, 555, 557, 559, 564, 565, 567, 569, 571, 623, 624, 1221 (relation 10)
bool RegleElementInterrogatifEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 835 (relation 11)
bool RegleMiseEnReliefQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1367, 1368, 1371, 1373-1376, 1379 (relation 12)
bool RegleSecondMembreCoordonne(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1369, 1370, 1372 (relation 12)
bool RegleSecondMembreFinal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1377, 1378 (relation 12)
bool RegleSecondMembreIntroduit(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1599-1601 (relation 12)
bool RegleCorrelationDegre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 273 (relation 13)
bool RegleVerbeAvecInfinitif4040(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rule 1710 (relation 23)
bool RegleAdverbe31ApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1343-1348 (relation 24)
bool RegleRepetitionAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2955, 2956 (relation 24)
bool RegleRepetitionNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rules 1274, 1275, 1289-1293 (relations 20, 25)
bool RegleAdverbeDevantAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rules 1556, 1557 (relation 29)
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
// rule 127 (relation 36)
bool RegleApostropheDevantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 140 (relation 36)
bool RegleApostropheApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 147, 148 (relation 36)
bool RegleApostropheDevantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1268 (relation 37)
bool RegleNomDevantAdjectif2059(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1484 (relation 38)
bool RegleNombreApresQuantite(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 389-396, 1381, 1641, 1642, 2028-2035, 2045-2048 (relation 39)
bool RegleApostrophe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 397 (relation 39)
bool RegleApostropheTu(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 398, 399 (relation 39)
bool RegleApostropheDeNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 692 (relation 39)
bool RegleApostropheDevantParticipeSimple(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1643, 1644 (relation 39)
bool RegleApostropheEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 203 (relation 40)
bool RegleNomSuiviDeChacun(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1839 (relation 40)
bool RegleHeureSuivieDeMoment(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1861 (relation 40)
bool RegleNomApresAnnee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1962 (relation 40)
bool ReglePremiereApposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1971, 1972 (relation 40)
bool RegleNomPropreSuiviDeVersion(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1975, 1976 (relation 40)
bool RegleNomApposeSimple(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1978, 1979 (relation 40)
bool RegleNomPropreSuiviDeNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1982, 1983 (relation 40)
bool RegleAppositionSomme(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1984 (relation 40)
bool RegleTitreDevantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2687-2693 (relations 40, 55)
bool RegleRepetitionDeNumero(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2703 (relation 40)
bool RegleSuccursaleNumerotee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2819, 2826-2828 (relations 40, 43)
bool RegleNumeroAppose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2820 (relation 40)
bool RegleNomApposeTrait1183(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2823-2825 (relations 40, 45)
bool RegleIdentificateurCompose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1969 (relation 41)
bool RegleNomApposeFige(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rule 419 (relation 43)
bool RegleAppositionDetacheeDeVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 430-433 (relation 43)
bool RegleAppositionDetachee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 663 (relation 43)
bool RegleAppositionDetacheeDeParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1455, 1838, 1961, 1963, 1970, 1973, 1974, 1977, 3027 (relations 40, 43)
bool RegleAppositionNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rules 2461, 2462 (relation 43)
bool RegleAppositionAVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2821, 2822 (relation 43)
bool RegleIncidenteEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2136, 2138 (relation 44)
bool RegleTitreApposeANom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2137 (relation 44)
bool RegleNomApposeSingulier(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1079, 1080 (relation 45)
bool RegleNumeroApposeAuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1566 (relation 45)
bool RegleNombreApresPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1816 (relation 45)
bool RegleNombreApresNomDeTemps(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1817-1820, 1845-1855 (relation 45)
bool RegleNumeroApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1821, 1844 (relation 45)
bool RegleNumeroApresNomDeTemps(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1822 (relation 45)
bool RegleAnneeApresNumerotation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1823 (relation 45)
bool RegleNombreApresNomPluriel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1905 (relation 45)
bool RegleJourApresDate(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2698 (relation 45)
bool RegleNombreApresSymbole(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2699, 2700 (relation 45)
bool RegleNumeroApresNom311(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1856, 1857 (relation 46)
bool RegleRangApresNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1989-1991 (relation 47)
bool RegleNumerotationApposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1992-1994 (relation 47)
bool RegleIdentificateurNumerote(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1985, 1986 (relation 48)
bool RegleNomRepete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1483, 1485 (relation 49)
bool RegleComplementDeRang(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 693, 694 (relation 52)
bool RegleAuxiliaireAvecAccordEtre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 695, 696 (relation 52)
bool RegleAuxiliaireAvoirSelonPosition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 697, 698 (relation 52)
bool RegleAuxiliaireEtre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 615, 616 (relation 53)
bool RegleAuxiliairePassif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 617, 618 (relation 54)
bool RegleAuxiliaireDeLAuxiliaire(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2834, 2848 (relation 56)
bool RegleParentheseApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2835 (relation 56)
bool RegleParentheseAvant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2838 (relation 56)
bool RegleSegmentEntreParentheses(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 35, 36 (relation 62)
bool RegleComplementDeTemps296(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 204-206, 329, 332 (relation 62)
bool RegleComplementCirconstancielAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 207, 239, 241, 276, 312, 365, 383 (relations 62, 67, 168, 305)
bool RegleComplementAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 208 (relation 62)
bool RegleComplementFinal603(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 209, 211-215 (relation 62)
bool RegleComplementPropositionnel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 210 (relation 62)
bool RegleComplement317(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 218-221, 240, 277-279, 306, 307, 353, 1456 (relation 62)
bool RegleComplementApresVerbeGeneral(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 228, 229 (relation 62)
bool RegleComplementTemporelAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 230, 231 (relation 62)
bool RegleComplementTemporelApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 242, 244, 654 (relation 62)
bool RegleComplementAnterieur(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 243 (relation 62)
bool RegleComplementApresVerbe235(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 258, 259, 262, 263, 280, 282, 294, 1457 (relation 62)
bool RegleComplementDeLieuAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 260, 261, 264-268, 281, 283, 284, 295 (relation 62)
bool RegleComplementApresVerbe647(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 289, 290 (relation 62)
bool RegleComplementAttributifAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 291 (relation 62)
bool RegleComplementApresVerbe512(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 298-300 (relation 62)
bool RegleComplementNominalAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 301-304 (relation 62)
bool RegleComplementApresVerbe513(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 305 (relation 62)
bool RegleComplementNonConjonctifAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 308 (relation 62)
bool RegleComplementNominalApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 309 (relation 62)
bool RegleComplementMarqueAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 310 (relation 62)
bool RegleComplementAvantVerbe521(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 311 (relation 62)
bool RegleComplementApresVerbe521(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 318-326 (relation 62)
bool RegleComplementApresVerbeMarque(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 327, 328 (relation 62)
bool RegleComplementNegatifAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 330 (relation 62)
bool RegleComplementApresVerbe279(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 333 (relation 62)
bool RegleComplementApresVerbe435(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 334 (relation 62)
bool RegleComplementPour317(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 335, 336 (relation 62)
bool RegleClauseEncadree317(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 337, 338 (relation 62)
bool RegleComplementPrepositionnelAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 339, 340 (relation 62)
bool RegleComplementApresVerbe646(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 341, 342 (relation 62)
bool RegleComplementApresVerbe646Simple(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 354-356 (relation 62)
bool RegleComplementParticipial(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 374, 375, 378 (relation 62)
bool RegleComplementDeClause225(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 376 (relation 62)
bool RegleClauseAvantVerbe225(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 377 (relation 62)
bool RegleClauseApresVerbe225(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 379, 380 (relation 62)
bool RegleInterjectionApresPresentatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 381 (relation 62)
bool RegleComplementAvantVerbe286(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 382 (relation 62)
bool RegleComplementApresVerbe286(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 385-388 (relation 62)
bool RegleComplementDeNom584(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 586-592 (relation 62)
bool RegleComplementCooc644(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 656 (relation 62)
bool RegleComplementAttributifDeParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 667, 668 (relation 62)
bool RegleComplementTemporelDeParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1222 (relation 62)
bool RegleQueAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1380 (relation 62)
bool RegleComplement222(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1672-1683 (relation 62)
bool RegleComplementDePronomInterrogatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 343, 352 (relations 62, 64)
bool RegleAdverbeNonDetacheAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1447-1453 (relations 25, 151)
bool RegleAdverbeTrait3845(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2752-2758 (relation 16)
bool RegleNombresComposes(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 642, 646, 650-653, 655, 658-660, 664, 669-687, 689, 1225 (relations 62, 63, 67, 68, 69, 101, 305)
bool RegleRelativeApposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
