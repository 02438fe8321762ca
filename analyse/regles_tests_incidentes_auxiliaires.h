// Rule tests (FonctionRegle, analyse/table_regles.h) of numbering, auxiliaries
// and parenthetical elements. Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 2687-2693 (relations 40, 55)
bool RegleRepetitionDeNumero(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2823-2825 (relations 40, 45)
bool RegleIdentificateurCompose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1079, 1080 (relation 45)
bool RegleNumeroApposeAuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1566 (relation 45)
bool RegleNombreApresPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1816 (relation 45)
bool RegleNombreApresNomDeTemps(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1817-1820, 1845-1855 (relation 45)
bool RegleNumeroApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1821, 1844 (relation 45)
bool RegleNumeroApresNomDeTemps(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1822 (relation 45)
bool RegleAnneeApresNumerotation(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1823 (relation 45)
bool RegleNombreApresNomPluriel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1905 (relation 45)
bool RegleJourApresDate(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2698 (relation 45)
bool RegleNombreApresSymbole(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2699, 2700 (relation 45)
bool RegleNumeroApresNom311(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1856, 1857 (relation 46)
bool RegleRangApresNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1989-1991 (relation 47)
bool RegleNumerotationApposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1992-1994 (relation 47)
bool RegleIdentificateurNumerote(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1985, 1986 (relation 48)
bool RegleNomRepete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1483, 1485 (relation 49)
bool RegleComplementDeRang(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 693, 694 (relation 52)
bool RegleAuxiliaireAvecAccordEtre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 695, 696 (relation 52)
bool RegleAuxiliaireAvoirSelonPosition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 697, 698 (relation 52)
bool RegleAuxiliaireEtre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 615, 616 (relation 53)
bool RegleAuxiliairePassif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 617, 618 (relation 54)
bool RegleAuxiliaireDeLAuxiliaire(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2834, 2848 (relation 56)
bool RegleParentheseApres(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2835 (relation 56)
bool RegleParentheseAvant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2838 (relation 56)
bool RegleSegmentEntreParentheses(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
