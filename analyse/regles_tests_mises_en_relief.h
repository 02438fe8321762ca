// Rule tests (FonctionRegle, analyse/table_regles.h) of places and addresses,
// interrogative and highlighted elements, second members, doublets and
// exclamative pairs. Each comment lists the rules that name the test.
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
// rules 73, 74, 104, 111, 115, 404, 442, 449-452, 454, 457, 460, 462, 465, 468, 471, 474, 477, 480, 483, 486, 512, 513,
// 530, 533, 534, 536, 538, 540, 550, 551, 553, 555, 557, 559, 564, 565, 567, 569, 571, 623, 624, 1221 (relation 10)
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
// rules 853, 856, 857, 3042 (relation 142)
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
