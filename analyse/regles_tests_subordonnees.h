// Rule tests (FonctionRegle, analyse/table_regles.h) of clause introducers,
// subordinating conjunctions, suspended coordination, paired signs and dates.
// Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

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
// rules 2656, 2658 (relations 108, 173)
bool RegleSigneOuvrant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2657, 2659 (relations 109, 174)
bool RegleSigneFermant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
