// Rule tests (FonctionRegle, analyse/table_regles.h) of the negation «ne»,
// addresses, appositions, quantities, paired signs, particles and verbal
// complements of nouns. Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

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
// rules 1562, 1563 (relation 213)
bool RegleAccordAvecSujetDuDependant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
