// Rule tests (FonctionRegle, analyse/table_regles.h) of colons, juxtaposed
// elements, number nuances and intervals, correlatives and final punctuation,
// comma links and qualifying precisions. Each comment lists the rules that name
// the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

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
// rules 0, 3-5 (relations 138, 238)
bool RegleProposition649AvantPonctuation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 14, 15, 17-20 (relations 138, 238)
bool RegleElementAvantDeuxPoints(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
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
// rules 950-957 (relations 238, 323)
bool RegleFinAdresse(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 927 (relation 321)
bool RegleVirguleApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 944-949 (relation 321)
bool RegleVirguleApresGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1366 (relation 321)
bool RegleVirguleApresInterjection(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2676-2683 (relations 321, 322)
bool RegleVirguleNumeroDeVoie(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 928 (relation 322)
bool RegleVirguleAvant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 929 (relation 322)
bool RegleVirguleAvantGroupe653(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 930-938, 940-943, 2933 (relation 322)
bool RegleVirguleAvantGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 37, 38 (relation 323)
bool RegleVirguleAutourProposition468(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 41 (relation 323)
bool RegleVirguleApresQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 84-88 (relation 323)
bool RegleVirguleApresGroupeNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 939 (relation 323)
bool RegleVirguleApresPonctuation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2833 (relation 323)
bool RegleVirguleAvantGroupe630(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1444 (relation 324)
bool ReglePrecisionApresGroupe631(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1445 (relation 324)
bool ReglePrecisionApresGroupe605(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1446 (relation 324)
bool ReglePrecisionApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
