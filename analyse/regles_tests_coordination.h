// Rule tests (FonctionRegle, analyse/table_regles.h) of the coordination rules:
// a coordinating word joins an element (relation 3), a member joins a
// coordination (relation 2). Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 2912, 2922, 2927 (relation 2)
bool RegleMembreCoordination(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2913 (relation 2)
bool RegleLUnEtLAutre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2920 (relation 2)
bool RegleMembreNomApresCoordonnant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2921 (relation 2)
bool RegleMembreNomNuApresCoordonnant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2924 (relation 2)
bool RegleMomentsCoordonnes(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2926 (relation 2)
bool RegleMembreApresVirgule(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2928 (relation 2)
bool RegleMembreNomApresVirgule(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2929 (relation 2)
bool RegleMembreNomNuApresVirgule(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2930 (relation 2)
bool RegleMembreNomDansEnumeration(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2950 (relation 2)
bool RegleSecondMembreCorrelatifQuelconque(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2951 (relation 2)
bool RegleSecondMembreCorrelatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2952 (relation 2)
bool RegleMembreCorrelatifRepris(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2908, 2909 (relation 3)
bool RegleCoordonnantApresMembre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2910 (relation 3)
bool RegleOrApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2911 (relation 3)
bool RegleSoitApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2914-2918 (relation 3)
bool RegleCoordonnantApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2919 (relation 3)
bool RegleNiAvantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2923 (relation 3)
bool RegleEtEntreMoments(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2925 (relation 3)
bool RegleVirguleApresMembre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2931 (relation 3)
bool RegleVirguleApresEnumeration(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2932 (relation 3)
bool RegleCoordonnantApresEnumeration(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2936 (relation 3)
bool RegleEtcApresEnumeration(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2938 (relation 3)
bool RegleCoordonnantInitial(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2939 (relation 3)
bool RegleSoitInitial(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2940-2942 (relation 3)
bool RegleCorrelatifInitial(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2946 (relation 3)
bool RegleMaisCorrelatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2947-2949 (relation 3)
bool RegleSecondCorrelatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
