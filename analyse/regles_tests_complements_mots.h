// Rule tests (FonctionRegle, analyse/table_regles.h) of complements of degree
// words, adjectives, participles, pronouns, adverbs, numbers, nominal groups,
// interjections and quantities. Each comment lists the rules that name the
// test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 2314-2317 (relation 86)
bool RegleMarqueAnteriorite(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1175, 1176, 1178-1180, 1182-1184, 1188-1190, 1194, 1195, 1198-1200, 1202-1204, 1206-1208 (relation 87)
bool RegleClauseDeDegre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1177, 1181, 1185, 1191, 1196, 1201, 1205 (relation 87)
bool RegleClauseEnIlApresDegre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1186, 1187, 1192, 1193, 1197 (relation 87)
bool RegleClauseDeDegreAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1209, 1210 (relation 87)
bool RegleClauseDeDegreAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1211-1213 (relation 87)
bool RegleClauseApresQuelqueNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1214, 1215 (relation 87)
bool RegleClauseApresQuoi(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1216, 1217 (relation 87)
bool RegleClauseApresQui(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1218, 1219 (relation 87)
bool RegleClauseApresPronomIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 252 (relation 88)
bool RegleComplementDAgent(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 253-255 (relation 88)
bool RegleComplementNominal88(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 256 (relation 88)
bool RegleInfinitifApresVirgule(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 275 (relation 88)
bool RegleRelativeQueSujetInverse(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1227, 1229-1243, 1247-1257, 1260, 1261 (relations 89, 91)
bool RegleComplementDeLAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1228 (relation 89)
bool RegleComplementDuComparatifPlusMoins(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1244 (relation 89)
bool RegleComplementDuDeterminantIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1259, 1264-1267, 1269 (relation 90)
bool RegleComplementCirconstancielDeLAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1165-1168 (relation 91)
bool RegleClauseApresTel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1258 (relation 91)
bool RegleComparaisonAvecComme(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1262, 1263 (relation 91)
bool RegleClauseConsecutiveDeLAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 61, 62, 1645, 1646 (relation 98)
bool RegleComplementDePhraseEntiere(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1226 (relation 98)
bool RegleGroupeAvecQuelque(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1310 (relation 98)
bool RegleComplementDuMonde(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1315-1341 (relation 98)
bool RegleComplementDeLAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1361 (relation 98)
bool RegleComplementFinal283(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1487, 1488 (relation 98)
bool RegleComplementDuCardinal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1489 (relation 98)
bool RegleComplementDeFraction(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1490, 1491 (relation 98)
bool RegleNombreSurNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1493 (relation 98)
bool RegleNombreIsoleApres230(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1506, 1508-1515, 1517 (relation 98)
bool RegleInfinitifDuPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1516 (relation 98)
bool RegleDateEnApresPossessif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1524-1528 (relation 98)
bool RegleComplementDeCelui(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1596 (relation 98)
bool RegleFractionApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1597, 1598 (relation 98)
bool RegleComplementDuPronomIndefini249(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1726 (relation 98)
bool RegleHeureAvantOuApresQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1727-1731 (relation 98)
bool RegleComplementDePhraseNominale(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1762 (relation 98)
bool RegleComplementDeMesure(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1809 (relation 98)
bool RegleComplementDeSymbole(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1895-1897 (relation 98)
bool RegleComplement285(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1980, 1981 (relation 98)
bool RegleAPlusieursFois(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2014, 2017-2027, 3033 (relation 98)
bool RegleComplementDInterjection(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// Whether an interjection that has its «à» complement may take a second
// complement of another kind after it («merci à tous pour votre aide»).
bool AdmetSecondComplementDInterjection(SArbre* tete, SArbre* dependant);
// rules 2171, 2172 (relation 98)
bool RegleHeureAHeure(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2174 (relation 98)
bool RegleDeJourEnJour(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2206 (relation 98)
bool RegleComplement506DuPronomIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2613, 2614 (relation 98)
bool RegleInfinitifApres369(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2775 (relation 98)
bool RegleUnSeul(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2779 (relation 98)
bool RegleCeciDit(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2780, 2781 (relation 98)
bool RegleConjonctionAvantLoinBeaucoupPeu(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2782 (relation 98)
bool RegleEtPourCause(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2783-2787 (relation 98)
bool RegleDitAppellation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2788 (relation 98)
bool RegleDeterminantApresParticipeInitial(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2789, 2802, 2803 (relation 98)
bool RegleFrequence(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2798-2801 (relation 98)
bool RegleQuantiteApresQuantite(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2804-2806 (relation 98)
bool RegleVivement(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2807 (relation 98)
bool RegleEnsembleApres617(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2808 (relation 98)
bool RegleEntierApres617(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2812 (relation 98)
bool RegleUneFoisDePlus(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2878 (relation 98)
bool RegleCasParCas(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1573 (relation 114)
bool RegleIndefiniQuelconque(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1571, 1574-1576, 1578-1581, 1584, 1585 (relation 115)
bool RegleComplementDePronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1572, 1577, 1582, 1583, 1586 (relation 115)
bool RegleIndefiniAvecAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1588-1595 (relation 115)
bool RegleComplementDeGroupeNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2778 (relation 116)
bool RegleComplementDeNomSimple(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1472, 1476, 1479-1482 (relation 117)
bool RegleComplementDeNumeral(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1473 (relation 118)
bool RegleGroupeComplementTrait2113(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1474 (relation 118)
bool RegleNomComplementTrait2113(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1494, 1503-1505, 1519, 1521-1523, 1529-1541 (relation 119)
bool RegleComplementDePronomIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1520 (relation 119)
bool RegleDemonstratifComplement(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1495-1498, 1501, 1502 (relation 120)
bool RegleChacunComplement(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1499, 1500 (relation 121)
bool RegleChacunSonTour(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1172, 1174, 1245, 1246, 1390, 1391 (relations 89, 162, 304)
bool RegleDependantSansMarque(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
