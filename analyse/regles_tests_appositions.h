// Rule tests (FonctionRegle, analyse/table_regles.h) of apostrophes and noun
// appositions, incises, characterising groups and interjection complements.
// Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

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
// rule 3052 (relation 40), ours
bool RegleMontantSuiviDeChacun(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1839 (relation 40)
bool RegleHeureSuivieDeMoment(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1861 (relation 40)
bool RegleNomApresAnnee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1962 (relation 40)
bool ReglePremiereApposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1971, 1972 (relation 40)
bool RegleNomPropreSuiviDeVersion(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1975, 1976, 3041 (relation 40)
bool RegleNomApposeSimple(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1978, 1979 (relation 40)
bool RegleNomPropreSuiviDeNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1982, 1983 (relation 40)
bool RegleAppositionSomme(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1984 (relation 40)
bool RegleTitreDevantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2703 (relation 40)
bool RegleSuccursaleNumerotee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2819, 2826-2828 (relations 40, 43)
bool RegleNumeroAppose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2820 (relation 40)
bool RegleNomApposeTrait1183(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1969 (relation 41)
bool RegleNomApposeFige(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1455, 1838, 1961, 1963, 1970, 1973, 1974, 1977, 3027 (relations 40, 43)
bool RegleAppositionNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
bool RegleMaisAdverbeApresVerbe(ContexteAnalyse* contexte, SArbre* verbe, SArbre* groupe);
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
