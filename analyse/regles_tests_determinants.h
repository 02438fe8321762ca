// Rule tests (FonctionRegle, analyse/table_regles.h) of determiners of nouns,
// of adjectival groups and special heads, determiner variants, detached
// appositions and complements. Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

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
