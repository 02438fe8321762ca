// Rule tests (FonctionRegle, analyse/table_regles.h) of the rules of relation
// codes 63 to 151: adverbial complements, complements of degree words,
// adjectives, nouns, pronouns and numbers, clause introducers, determiners,
// signs, dates and epithets. Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 1964-1968 (relations 40, 92, 150)
bool RegleDebutOuFinDePeriode(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 222, 223 (relation 63)
bool RegleAdverbialNominalAntepose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 224-227 (relation 63)
bool RegleAdverbialNominalPostpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 237 (relation 63)
bool RegleAdverbialNominal389Antepose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 238 (relation 63)
bool RegleAdverbialNominal389Postpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 348-350 (relation 64)
bool RegleAdverbePostpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 351 (relation 64)
bool RegleToutApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 640, 641 (relation 64)
bool RegleAdverbeAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 710 (relation 64)
bool RegleNonPlusApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 357, 358, 362 (relation 65)
bool RegleAdverbeDeDegreAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 363, 364 (relation 65)
bool RegleAdverbeDeDegreApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 644, 645 (relation 65)
bool RegleAdverbeDeDegreAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 269, 270, 272 (relation 66)
bool ReglePrepositionSansRegime(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 384 (relation 67)
bool RegleAdjectifAdverbialApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1223 (relation 68)
bool RegleConcessiveAnteposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1224 (relation 68)
bool RegleConcessivePostposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 245, 246 (relation 69)
bool RegleAdverbialNominalAnteposeBis(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 247 (relation 69)
bool RegleAdverbialNominal404Antepose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 248-251 (relation 69)
bool RegleAdverbialNominalPostposeBis(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 257 (relation 69)
bool RegleAdverbialNominal404Postpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 583-585 (relation 69)
bool RegleRelatifAdverbial(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 517 (relation 70)
bool RegleExclamatifAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 500, 502, 504, 506, 508, 514, 515 (relation 71)
bool RegleInterrogatifAvantTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 501, 503, 505, 507, 509, 516 (relation 71)
bool RegleInterrogatifApresTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 232-234, 662 (relation 72)
bool RegleLieuNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 235, 236 (relation 72)
bool RegleALaRonde(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 607, 608 (relation 72)
bool RegleYAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 708 (relation 72)
bool RegleYApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 285, 286 (relation 73)
bool RegleParticipialeAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 287, 288 (relation 73)
bool RegleParticipialeApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 657 (relation 73)
bool RegleParticipialeAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 292 (relation 74)
bool RegleComplement498Postpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 293 (relation 74)
bool RegleComplement498Antepose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2741 (relation 76)
bool RegleModeDeDistribution(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 195, 196, 198-202 (relation 78)
bool RegleChacunDistributif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 197 (relation 78)
bool RegleChaqueDistributif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1107, 1108 (relation 79)
bool ReglePresentatifEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 599 (relation 80)
bool RegleEnApresIlEst(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2711, 2712 (relation 82)
bool RegleCodePostalApresVille(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2718, 2724, 2725 (relation 82)
bool RegleCodePostal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2740 (relation 82)
bool RegleNumeroAvantNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rules 1477, 1478, 1875-1877 (relation 92)
bool RegleComplementSuperlatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1486, 2220 (relations 92, 98)
bool RegleComplementOrdinalOuNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1507 (relation 92)
bool RegleComplementEnApresGroupe641(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1587 (relation 92)
bool RegleComplementDuNom402(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1761, 1763 (relation 92)
bool RegleComplementDuNomCoordonne(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1862, 1864, 1866, 1868, 1872-1874 (relation 92)
bool RegleComplementDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1863 (relation 92)
bool RegleComplementDuNom635Requalifie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1865 (relation 92)
bool RegleComplementDuNomDeGroupe631(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1867, 1869 (relation 92)
bool RegleComplementDuGroupeDetermine(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1870 (relation 92)
bool RegleComplementDuGroupe423(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1878, 1879 (relation 92)
bool RegleComplementDuNom403(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1880 (relation 92)
bool RegleComplementEntreCoordonne(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1881, 1883, 1884 (relation 92)
bool RegleComplementDuNom404(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1882 (relation 92)
bool RegleComplementDuNom404Requalifie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1885 (relation 92)
bool RegleComplementDuNomTemporel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1886, 1890, 1891 (relation 92)
bool RegleComplementDuNom633(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1887 (relation 92)
bool RegleComplementDuNom633Requalifie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1888 (relation 92)
bool RegleComplementDuGroupeDetermine633(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1889 (relation 92)
bool RegleComplementDuNom697(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1892, 1894 (relation 92)
bool RegleComplementDuNom389(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1893 (relation 92)
bool RegleComplementDuNom389Requalifie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1903 (relation 92)
bool RegleComplementDuNom636Requalifie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1904 (relation 92)
bool RegleALaFois(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1906, 1907 (relation 92)
bool RegleComplementDuNomApres316(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1910 (relation 92)
bool RegleComplementDePosition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1914, 1915 (relation 92)
bool RegleComplementDuNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1916 (relation 92)
bool RegleComplementDuNomPropre404(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1917 (relation 92)
bool RegleComplementDuNomPropre403(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1918 (relation 92)
bool RegleComplementDuNomPropre390(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1919 (relation 92)
bool RegleComplementDuNomPropre436(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1920-1923 (relation 92)
bool RegleComplementDIdentificateur(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2007 (relation 92)
bool RegleComplementEnDe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2704 (relation 92)
bool RegleComplementDuNomTrait1185(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1924-1927 (relation 93)
bool RegleModifieurDuNom636(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1928-1934 (relation 93)
bool RegleModifieurDuNom35(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1518 (relation 94)
bool RegleComplement419DuGroupeCoordonne(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1871 (relation 94)
bool RegleComplement405DuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1946-1948 (relation 94)
bool RegleComplement423DuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1950 (relation 94)
bool RegleInfinitifDuNomTrait2532(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1951-1953 (relation 94)
bool RegleComplement423DuGroupeDetermine(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1954, 1955 (relation 94)
bool RegleComplementInfinitifDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1956 (relation 94)
bool RegleComplement450DuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1957 (relation 94)
bool RegleComplement451DuGroupeDetermine(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1959 (relation 94)
bool RegleComplement435DuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1960 (relation 94)
bool RegleHeureAvantOuApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2393, 2395-2397, 2399, 2400 (relation 94)
bool RegleComplementPropositionnelDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2394 (relation 94)
bool ReglePreuveOuSigneQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 414 (relation 95)
bool RegleDetacheEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 767, 768 (relation 95)
bool RegleDetacheDuSujet(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1949, 1958, 2398, 2401 (relation 96)
bool RegleComplementDeLObjet(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 752, 753 (relation 97)
bool RegleComplementPostverbal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rules 1542, 1901, 1902, 1908, 1909, 1911 (relations 92, 98)
bool RegleComplementDuNom636(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rules 2014, 2017-2027 (relation 98)
bool RegleComplementDInterjection(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rule 2877 (relation 99)
bool RegleNomSuiviDePres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 418 (relation 101)
bool RegleGroupe588Antepose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 434 (relation 101)
bool RegleGroupe588Postpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2402-2404 (relation 101)
bool RegleGroupe588DeNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 28 (relation 102)
bool RegleACeQueDeCeQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 29, 30, 32-34 (relation 102)
bool RegleCirconstancielleDeVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 31 (relation 102)
bool RegleCommeDetache(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 66 (relation 102)
bool RegleSiOui(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1124 (relation 102)
bool RegleSiNecessaire(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2964 (relation 102)
bool RegleOuDevantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 23, 24, 63-65 (relations 102, 103)
bool RegleIntroducteurDeProposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 25-27 (relation 103)
bool RegleQueDevantAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 42-48, 53-60 (relations 75, 104, 261)
bool RegleElementJuxtapose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 49-52 (relation 104)
bool RegleConjonctionDevantProposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1156, 1158, 1159 (relation 105)
bool RegleConjonctionDevantAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1157 (relation 105)
bool RegleLorsquePossible(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1395 (relation 105)
bool RegleConjonctionElliptiqueAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1941-1945 (relations 105, 244)
bool RegleConjonctionDevantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2250-2253 (relation 105)
bool RegleConjonctionDevantAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2966-2993 (relation 106)
bool RegleCoordinationEnSuspens(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2864 (relation 107)
bool RegleTeteSansLien(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2660 (relation 108)
bool RegleParentheseOuvrante(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2661 (relation 109)
bool RegleParentheseFermante(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1987, 1988 (relation 110)
bool RegleAnneeDeDate(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1997-2006 (relation 111)
bool RegleComplementDeDate(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2008-2013 (relation 112)
bool RegleHeureOuLieu(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2673-2675 (relation 113)
bool RegleFinDeDate(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rule 1141 (relation 122)
bool RegleDeterminantIndefiniNomComplete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2060-2065, 2075, 2088, 2122 (relations 122, 125)
bool RegleDeterminantDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2066 (relation 122)
bool RegleDeterminantPrefixe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2067-2074 (relations 122, 132)
bool RegleDeterminantDeCoordination(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2076 (relation 122)
bool RegleDeterminantInterjection(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2079-2083, 2089, 2090, 2132 (relations 122, 125)
bool RegleDeterminantDevantAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2084 (relation 122)
bool RegleDeterminantMasculin739(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2085, 2087 (relation 122)
bool RegleDeterminantDateOuNumero(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2086 (relation 122)
bool RegleDeterminantFraction(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2091, 2093, 2094 (relation 122)
bool RegleDeterminantNomPropre595(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2095 (relation 122)
bool RegleDeterminantDeMeme(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2096 (relation 122)
bool RegleDeterminantDuPossessif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2097 (relation 122)
bool RegleDeterminantPossessifDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2100-2103 (relation 122)
bool RegleDeterminant254DuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2104 (relation 122)
bool RegleDeterminantNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2105 (relation 122)
bool RegleDeterminant254DuNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2106 (relation 122)
bool RegleDeterminant254DuPossessif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2107, 2108 (relation 122)
bool RegleDeterminantDevantGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2109, 2111 (relation 122)
bool RegleDeterminantMasculin209(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2110 (relation 122)
bool RegleDeterminantMasculin297(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2113 (relation 122)
bool RegleDeterminantIndefiniNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2116 (relation 122)
bool RegleDeterminantIndefiniDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2119, 2120 (relation 122)
bool RegleDeterminant256DevantAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2121 (relation 122)
bool RegleDeterminantDuNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2123, 2125-2127, 2134 (relation 122)
bool RegleNombreDeterminant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2124 (relation 122)
bool RegleJoursCoordonnes(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2128, 2129 (relation 122)
bool RegleNombreDevantAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2133 (relation 122)
bool RegleDeterminantDuNombre637(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2156 (relation 122)
bool RegleDeDevantAdjectifEtNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 3022-3026 (relations 122, 245, 249)
bool RegleMotClicSimple(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 973 (relation 123)
bool RegleDeDevantDeterminant1072(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2117 (relation 124)
bool ReglePasGrand(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1469 (relation 126)
bool RegleDeterminantDePronom134(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 972 (relation 127)
bool RegleDeDevantDefiniSingulier(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1996 (relation 128)
bool RegleJourDuMois(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1471 (relation 130)
bool RegleCeluiDeterminant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1305, 1306 (relation 131)
bool RegleDeterminantDuComparatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 989 (relation 132)
bool RegleDeterminantDeDeterminant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2092 (relation 133)
bool RegleDeterminantDeVille(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1995 (relation 134)
bool RegleAppositionDeDate(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2417-2420 (relation 134)
bool RegleAppositionIndirecte(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2421, 2422 (relation 134)
bool RegleAppositionDeNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2015, 2016 (relation 135)
bool RegleComplementTrait4217(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2359-2387 (relation 135)
bool RegleComplementDetache(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1898-1900 (relation 136)
bool RegleComplementDeNomCoordonne(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 6 (relation 138)
bool RegleVerbeAvantDeuxPoints(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 7 (relation 138)
bool RegleAuxiliaireAvantDeuxPoints(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1069-1078, 1081-1083 (relations 138, 321)
bool RegleTitreAvantDeuxPoints(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1099-1106 (relations 138, 238)
bool RegleEnteteDeuxPoints(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1492 (relation 138)
bool RegleHeureAvecDeuxPoints(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2358 (relation 138)
bool RegleDeuxPointsApresPreposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2662-2666 (relation 139)
bool RegleIntroducteurAvantDeuxPoints(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2766, 2767 (relation 140)
bool RegleNombreNuance(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2161-2170, 2173 (relation 141)
bool RegleIntervalleDeA(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 838, 842, 843 (relation 142)
bool RegleNomMisEnEvidenceAvant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 839 (relation 142)
bool RegleDemonstratifMisEnEvidence(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 844 (relation 142)
bool RegleNomMisEnEvidenceApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 845 (relation 142)
bool RegleGroupeNominalMisEnEvidenceAvant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 846 (relation 142)
bool RegleGroupeNominalMisEnEvidenceApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 847, 851 (relation 142)
bool RegleGroupeMisEnEvidenceAvant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 848, 852 (relation 142)
bool RegleGroupeMisEnEvidenceApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 849, 850, 854, 858 (relation 142)
bool RegleSubordonneeMiseEnEvidenceApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 853, 856, 857 (relation 142)
bool RegleSubordonneeMiseEnEvidenceAvant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 855, 859-861 (relation 142)
bool RegleElementMisEnEvidenceApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 3016, 3017 (relation 143)
bool RegleDoublon(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1732, 1733 (relation 144)
bool RegleModifieurAvantNom262(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2302, 2303 (relation 145)
bool RegleComplementApresVirguleOuPreposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2040-2044 (relation 146)
bool RegleExpressionExclamative(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2318-2322, 2324, 2325, 2331, 2335, 2336, 2342 (relation 147)
bool RegleInciseApresPhrase(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2323 (relation 147)
bool RegleQuoiFinal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2326, 2332, 2333, 2337, 2338, 2343, 2346 (relation 147)
bool RegleIncise646(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2327, 2340, 2344, 2350, 2351 (relations 147, 180)
bool RegleInciseAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2328, 2329 (relation 147)
bool RegleInciseAvantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2330, 2334, 2341, 2345 (relation 147)
bool RegleInciseApresParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2339 (relation 147)
bool RegleVerbeIncise(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2429 (relation 147)
bool RegleComplementFinalDePhrase(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2884-2894 (relations 148, 270)
bool RegleEnumerateurOuNote(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1791, 1793, 1794 (relation 149)
bool RegleEpithetePossible(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1702, 1703 (relation 150)
bool RegleOrdinalApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1704 (relation 150)
bool RegleDernierOuProchain(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1734, 1735, 1738, 1741-1744, 1752, 1788, 1789 (relation 150)
bool RegleEpitheteDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1736 (relation 150)
bool RegleEpitheteDeDate(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1737 (relation 150)
bool RegleEpitheteDeTitre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1745, 1777 (relation 150)
bool ReglePronomApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1746, 1786 (relation 150)
bool RegleRelativeApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1747 (relation 150)
bool RegleRelativeApresNomDeTemps(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1748 (relation 150)
bool RegleCoordinationEpithete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1749, 1751 (relation 150)
bool RegleEpithete520(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1753-1759 (relation 150)
bool RegleEpitheteDeGroupeNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1760 (relation 150)
bool RegleEpitheteDeGroupe436(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1776, 1779 (relation 150)
bool RegleEpitheteNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1778 (relation 150)
bool RegleRelativeApresNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1780 (relation 150)
bool RegleEpitheteDePremier(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1782, 1783 (relation 150)
bool RegleEpitheteDeCelui(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1784, 1785 (relation 150)
bool RegleEpitheteDuPossessif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1790 (relation 150)
bool RegleParticipeApresDemonstratif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1792 (relation 150)
bool RegleEpithetePossibleDeGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2435 (relation 150)
bool RegleSoussigne(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2628 (relation 150)
bool RegleEpitheteDeCeluiAvecComplement(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2701 (relation 150)
bool RegleTourEpithete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 3018, 3019 (relations 150, 151)
bool RegleTitreDeTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1684, 1688-1692, 1697 (relation 151)
bool RegleEpitheteAnteposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1685 (relation 151)
bool RegleParticipeAvantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1686 (relation 151)
bool RegleEpitheteAnteposeeDeTitre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1687 (relation 151)
bool RegleInterjectionAdjectifNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1693 (relation 151)
bool RegleCherDevantPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1694 (relation 151)
bool RegleFeuOuVieuxAvantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1698, 1700 (relation 151)
bool RegleGroupe637AvantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1699 (relation 151)
bool RegleEpitheteAvantPossessif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1701 (relation 151)
bool RegleGroupe637AvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1781 (relation 151)
bool RegleEpitheteAvantOrdinal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1935-1940 (relations 93, 151)
bool RegleModifieurDuNom334(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2118 (relation 151)
bool RegleEpitheteAnteposeeNue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2705 (relation 151)
bool RegleGroupe637AvantNom311(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2656, 2658 (relations 108, 173)
bool RegleSigneOuvrant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2657, 2659 (relations 109, 174)
bool RegleSigneFermant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 0, 3-5 (relations 138, 238)
bool RegleProposition649AvantPonctuation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 14, 15, 17-20 (relations 138, 238)
bool RegleElementAvantDeuxPoints(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1172, 1174, 1245, 1246, 1390, 1391 (relations 89, 162, 304)
bool RegleDependantSansMarque(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2790-2796 (relation 92)
bool RegleComplementDeFois(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
