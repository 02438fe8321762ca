// Rule tests (FonctionRegle, analyse/table_regles.h) of incidental elements,
// list markers, epithets after and before their noun, detached epithets,
// questions and resumed clauses. Each comment lists the rules that name the
// test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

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
// rule 2118 (relation 151)
bool RegleEpitheteAnteposeeNue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2705 (relation 151)
bool RegleGroupe637AvantNom311(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
