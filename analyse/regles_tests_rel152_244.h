// Rule tests (FonctionRegle, analyse/table_regles.h) of the rules of relation
// codes 152 to 244: detached epithets, incidental elements, approximations,
// locutions, hours, clitic pronouns, degree modifiers, addresses, correlatives
// and introducers. Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rule 406 (relation 152)
bool RegleSeulDetacheAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 407 (relation 152)
bool RegleEpitheteDetacheeCoordonneeEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 408-413, 415, 416 (relation 152)
bool RegleEpitheteDetacheeAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 420-422, 424-427, 435, 436 (relation 152)
bool RegleEpitheteDetacheeSuivantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 428 (relation 152)
bool RegleAttributDetacheApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 429 (relation 152)
bool RegleEpitheteParticipeApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 688, 690 (relation 152)
bool RegleEpitheteDetacheeDuParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 691 (relation 152)
bool RegleRelativeDetacheeDuParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2615, 2616, 2622, 2623, 2625-2627, 2630, 2632 (relation 152)
bool RegleEpitheteDetacheeDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2617-2621, 2624, 2629, 2631 (relation 152)
bool RegleEpitheteDetacheeApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 423 (relation 153)
bool RegleEpitheteDetacheeDeLObjet(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 518 (relation 154)
bool RegleQuestionEstCeQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2965 (relation 155)
bool RegleIncidenteEnFin(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2934 (relation 156)
bool RegleCoordinationImpliciteEnFin(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1647, 1650, 1653, 1655, 1657, 1659, 1661, 1663, 1665, 1667 (relation 157)
bool RegleReprisePropositionConjonctive(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1648, 1649, 1651, 1652, 1654, 1656, 1658, 1660, 1662, 1664, 1666 (relation 157)
bool RegleReprisePropositionPrecedente(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rule 13 (relation 180)
bool RegleIncisePropositionCitee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2347-2349 (relation 180)
bool RegleInciseApresEnonce(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2352, 2353 (relation 180)
bool RegleInciseDuParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2354-2357 (relation 180)
bool RegleInciseAvantCitation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1467, 1468 (relation 181)
bool RegleTraitCaracteristique(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 643 (relation 182)
bool RegleSoulignementJusque(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2281-2289 (relation 182)
bool RegleSoulignementPreposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1308, 1309 (relation 183)
bool RegleModifieurGroupePrepositionnel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1564, 1565 (relation 184)
bool RegleNomApresPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 867 (relation 185)
bool RegleQueIndefiniPluriel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2667-2672 (relation 186)
bool RegleLieuDeRedaction(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2224-2227 (relation 187)
bool RegleReciprocite(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1621-1627 (relation 188)
bool RegleComplementDeModification(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1628, 1629 (relation 189)
bool RegleDistributif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 966-968 (relation 190)
bool RegleApostropheAvantGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 969-971 (relation 190)
bool RegleApostropheApresGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1384 (relation 191)
bool RegleMaisFinal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1568-1570 (relation 192)
bool RegleAdjectifApresPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2036, 2037 (relation 193)
bool RegleInterjectionNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2038, 2039 (relation 193)
bool RegleInterjectionAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2049 (relation 193)
bool RegleInterjectionAdverbeNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2762, 2763, 2765, 2768 (relation 194)
bool RegleIntervalleNumerique(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 837 (relation 195)
bool RegleMiseEnReliefAvantQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1454 (relation 196)
bool RegleRepetitionDeterminee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rule 593 (relation 203)
bool RegleNeAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 594 (relation 204)
bool RegleNeDuPronomEn(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2706, 2707 (relation 205)
bool RegleNumeroDAdresse(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1314 (relation 207)
bool RegleNomApresAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1273 (relation 208)
bool RegleNomApresAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2139, 2140 (relation 209)
bool RegleAppositionNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2141 (relation 209)
bool RegleAppositionNomPropreDetermine(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2142 (relation 209)
bool RegleAppositionCategorie300(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2143 (relation 209)
bool RegleAppositionNomANom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2144 (relation 209)
bool RegleAppositionNomDetermine(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2696 (relation 209)
bool RegleAppositionGroupeNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2702 (relation 209)
bool RegleAppositionSuccursale(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1712, 1713, 1716, 1717 (relation 210)
bool RegleDirectionComposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1714, 1715, 1718, 1719 (relation 211)
bool RegleDirectionComposeeSeconde(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1458, 1459, 1465, 1466 (relation 212)
bool RegleNomPropreCompose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1463, 1464 (relation 212)
bool RegleNomPropreInitiale(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1567 (relation 214)
bool RegleIndefiniApresPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1795-1798, 1815, 2135 (relation 215)
bool RegleQuantiteDevantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2130, 2131 (relation 215)
bool RegleQuantiteAdjectifNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1475 (relation 216)
bool RegleAdjectifQuantifie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2697 (relation 217)
bool RegleVoieGenerique(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2709 (relation 218)
bool RegleSuccursaleAdresse(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2961-2963 (relation 219)
bool RegleCoordinationOuFinale(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1613 (relation 220)
bool RegleComplementIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1614 (relation 220)
bool RegleComplementGroupeDetermine(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1615 (relation 220)
bool RegleComplementSans(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1616 (relation 220)
bool RegleComplementTrait1006(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2831 (relation 221)
bool RegleSigneApparieFermant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2837, 2840 (relation 221)
bool RegleCrochetFermantAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2829 (relation 222)
bool RegleSigneApparieOuvrant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2832 (relation 222)
bool RegleSignesApparies(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2836, 2839 (relation 222)
bool RegleCrochetOuvrantEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2388, 2389 (relation 223)
bool RegleParticuleAdverbiale(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1460-1462 (relation 224)
bool RegleParticuleNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2601, 2602, 2605 (relation 225)
bool RegleRelativeDeVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2603, 2604 (relation 225)
bool RegleRelativeIntroduite(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2608, 2610 (relation 225)
bool RegleComplementVerbalDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2609 (relation 225)
bool RegleComplementVerbalParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2611, 2612 (relation 225)
bool RegleCeluiQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2879 (relation 226)
bool RegleNegationNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2880-2883 (relation 227)
bool RegleComplementMoyen(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1558 (relation 228)
bool RegleComplementVerbeParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2719-2723, 2742-2744 (relation 229)
bool RegleLocalisationPays(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 11 (relation 230)
bool RegleApresPonctuation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 12 (relation 231)
bool RegleApresPointsDeSuspension(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 862-864 (relation 232)
bool RegleLocutionComparative(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 865, 866 (relation 233)
bool RegleCorrelativeComparative(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 869, 872-874 (relation 234)
bool RegleCorrelatifElement(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 870 (relation 234)
bool RegleCorrelatifPlusMoins(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 871 (relation 234)
bool RegleCorrelatifMieux(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 875, 876 (relation 235)
bool RegleDegreAvantQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 877-879, 882-885 (relation 235)
bool RegleDegreComparatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 880, 881 (relation 235)
bool RegleDegreTete584(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2684-2686 (relation 236)
bool RegleDirectionDeVoie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 21, 22 (relation 237)
bool RegleEmotionPonctuation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1 (relation 238)
bool RegleFinPhraseVerbale(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 16 (relation 238)
bool RegleFinElementDeListe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2 (relation 239)
bool RegleFinDePhrase(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1097, 1098 (relation 240)
bool RegleFinTitre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 9, 10 (relation 241)
bool RegleSigneSupplementaire(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2050-2057 (relation 242)
bool RegleFormationPrefixe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2058, 2059 (relation 242)
bool RegleFormationToutVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2959, 2960 (relation 243)
bool RegleCoordinationPrefixe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 68 (relation 244)
bool RegleEnGerondif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 541-547, 1550 (relation 244)
bool RegleIntroductionDont(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 572, 573 (relation 244)
bool RegleIntroductionSubordonnee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1152 (relation 244)
bool RegleCommeDevantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1153, 1155 (relation 244)
bool RegleCommeAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1154 (relation 244)
bool RegleCommeDire(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2187-2189, 2191-2193 (relation 244)
bool RegleIntroductionGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2190 (relation 244)
bool RegleEntreDetermine(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2194 (relation 244)
bool RegleEnInterjection(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2195 (relation 244)
bool RegleIntroductionPasse(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2196, 2197 (relation 244)
bool RegleIntroductionGroupeNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2198, 2210 (relation 244)
bool RegleIntroductionIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2199, 2200 (relation 244)
bool RegleIntroductionNom606(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2201-2203 (relation 244)
bool RegleIntroductionNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2205 (relation 244)
bool RegleCommeIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2209 (relation 244)
bool RegleIntroductionIndefini641(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2213-2219 (relation 244)
bool RegleIntroductionAnnee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2221 (relation 244)
bool RegleEnNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2228 (relation 244)
bool RegleIntroductionMois(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2264-2267 (relation 244)
bool RegleIntroductionInfinitif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2300, 2301 (relation 244)
bool RegleIntroductionRelatifAdverbial(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2311-2313 (relation 244)
bool RegleIntroductionOu(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2797 (relation 244)
bool RegleFoisPour(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2290-2294, 2296-2299, 2304-2310 (relations 244, 245, 249)
bool RegleIntroductionPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2148, 2186, 2222 (relations 244, 245, 249)
bool RegleIntroductionNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2150, 2151, 2180, 2181, 2204, 2207 (relations 244, 245, 249)
bool RegleIntroductionPronomIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2241, 2242, 2244-2249, 2254-2256 (relations 244, 245, 249)
bool RegleIntroductionAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2257, 2259-2261, 2263, 2269-2272 (relations 244, 245, 249)
bool RegleIntroductionVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 3005-3007 (relations 244, 245, 249)
bool RegleIntroductionRepetee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 950-957 (relations 238, 323)
bool RegleFinAdresse(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1562, 1563 (relation 213)
bool RegleAccordAvecSujetDuDependant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2759-2761 (relation 202)
bool RegleMultiplicateurNumeral(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1382, 1383, 1385-1389 (relation 162)
bool RegleQueConjonctif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
