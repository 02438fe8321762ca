// Rule tests (FonctionRegle, analyse/table_regles.h) of adverb modifiers,
// apostrophe and theme; correlative, comparative and restrictive relations.
// Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 991-993 (relation 255)
bool RegleAdverbeModifieDeterminantIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 998-1001 (relation 255)
bool RegleAdverbeModifieNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1003-1006 (relation 255)
bool RegleAdverbeModifieDeterminant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1011 (relation 255)
bool RegleAdverbe330ModifieGroupe730(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1602-1605 (relation 255)
bool RegleAdverbeModifiePronomIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1695 (relation 256)
bool RegleAdjectif52AvantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1470 (relation 257)
bool RegleIndefiniAvantPronom333(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2112 (relation 257)
bool RegleIndefiniAvantGroupe632(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 121, 125, 126 (relation 258)
bool RegleApostropheAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 123, 124 (relation 258)
bool RegleApostropheCoordonneeAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 133, 136, 138, 139 (relation 258)
bool RegleApostropheApresVerbe646(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 134, 135 (relation 258)
bool RegleApostropheCoordonneeApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 149, 150, 152-157 (relation 258)
bool RegleApostropheAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 151 (relation 258)
bool RegleApostropheCoordonneeAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 137 (relation 259)
bool RegleRepriseSujetParPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 122 (relation 260)
bool RegleThemeAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 900, 902, 903 (relation 261)
bool RegleComparaisonReference(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 901 (relation 261)
bool RegleComparaisonApresPlusMoins(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 904 (relation 261)
bool RegleCorrelativeApresTel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 905, 906 (relation 261)
bool RegleCorrelativeApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 907 (relation 261)
bool RegleCorrelativeApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 908 (relation 261)
bool RegleCorrelativeApresAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 909 (relation 261)
bool RegleCorrelativeApresGroupe584(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 910, 911 (relation 261)
bool RegleCorrelativeApresGroupe611(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 912-915 (relation 261)
bool RegleCorrelativeProposition463(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 916-920, 924 (relations 9, 261)
bool RegleCorrelativeQueInseree(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// Its second name, as the co-occurrence rule 920 uses it.
inline bool RegleCategorie326Ou594(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  return RegleCorrelativeQueInseree(contexte, tete, dependant);
}
// rule 921 (relation 261)
bool RegleCorrelativeFormeComposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 922 (relation 261)
bool RegleCorrelativeFormeComposeeQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 923 (relation 261)
bool RegleCorrelativeParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 925 (relation 261)
bool RegleCorrelativeAvoir(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 8 (relation 262)
bool RegleInterruptionPonctuation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2710 (relation 263)
bool RegleQuartierNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1858, 1859 (relation 264)
bool RegleApproximationNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 868 (relation 265)
bool RegleQueApresParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 886, 887 (relation 265)
bool RegleQueCorrelatifVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 888-896, 898, 899 (relation 265)
bool RegleQueCorrelatifComparatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 897 (relation 265)
bool RegleQueCorrelatifGroupe584(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 271 (relation 266)
bool RegleRelativeQueFautive(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 791-794 (relation 267)
bool RegleQueIntroduitProposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 647 (relation 268)
bool RegleRestrictionParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 709 (relation 268)
bool RegleRestrictionNeQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 70 (relation 269)
bool RegleInterrogationQuEstCeQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 994-997, 1002 (relation 255)
bool RegleNumeralAvecComplement(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1007-1010, 1012 (relation 255)
bool RegleNumeralOuHeure(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3057 (relation 255)
bool RegleJusqueADevantNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
