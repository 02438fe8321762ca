// Rule tests (FonctionRegle, analyse/table_regles.h) of introducers: «comme»,
// relative introducers, «en», prepositions before groups, numbers, pronouns and
// verbs. Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rule 68 (relation 244)
bool RegleEnGerondif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 541-547, 1550 (relation 244)
bool RegleIntroductionDont(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 572, 573 (relation 244)
bool RegleIntroductionSubordonnee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1152 (relation 244)
bool RegleCommeDevantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1153, 1155 (relation 244)
bool RegleCommeAdjectif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1154 (relation 244)
bool RegleCommeDire(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// A participle reading of a verb whose participle follows «comme» («comme
// promis»): a reading test for SArbre::AAutreLectureMemeEtendue.
bool EstParticipeDeCommeDire(Mot* m, void*);
// rules 2187-2189, 2191-2193 (relation 244)
bool RegleIntroductionGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2190 (relation 244)
bool RegleEntreDetermine(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2194 (relation 244)
bool RegleEnInterjection(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2195 (relation 244)
bool RegleIntroductionPasse(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2196, 2197 (relation 244)
bool RegleIntroductionGroupeNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2198, 2210 (relation 244)
bool RegleIntroductionIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2199, 2200 (relation 244)
bool RegleIntroductionNom606(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2201-2203 (relation 244)
bool RegleIntroductionNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2205 (relation 244)
bool RegleCommeIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2209 (relation 244)
bool RegleIntroductionIndefini641(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2213-2219 (relation 244)
bool RegleIntroductionAnnee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2221 (relation 244)
bool RegleEnNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2228 (relation 244)
bool RegleIntroductionMois(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2264-2267 (relation 244)
bool RegleIntroductionInfinitif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2300, 2301 (relation 244)
bool RegleIntroductionRelatifAdverbial(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2311-2313 (relation 244)
bool RegleIntroductionOu(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2797 (relation 244)
bool RegleFoisPour(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2290-2294, 2296-2299, 2304-2310 (relations 244, 245, 249)
bool RegleIntroductionPronom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2148, 2186, 2222 (relations 244, 245, 249)
bool RegleIntroductionNombre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2150, 2151, 2180, 2181, 2204, 2207 (relations 244, 245, 249)
bool RegleIntroductionPronomIndefini(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2241, 2242, 2244-2249, 2254-2256 (relations 244, 245, 249)
bool RegleIntroductionAdverbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2257, 2259-2261, 2263, 2269-2272 (relations 244, 245, 249)
bool RegleIntroductionVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 3005-3007 (relations 244, 245, 249)
bool RegleIntroductionRepetee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2175 (relation 245)
bool RegleAIntroduitNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2176 (relation 245)
bool RegleAIntroduitNomTrait1127(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2177 (relation 245)
bool RegleAAnnee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2178, 2179, 2182-2185 (relation 245)
bool RegleAIntroduitElementNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2229 (relation 246)
bool RegleDurantPostpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2230-2239 (relation 246)
bool ReglePrepositionPostposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3015 (relation 247)
bool RegleSansPourAutantA(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2258, 2262 (relation 248)
bool RegleDeOuAIntroduitInfinitif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2268 (relation 248)
bool ReglePrepositionIntroduitInfinitif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 67 (relation 249)
bool RegleDeApresLorsqueQuand(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1146-1151 (relations 244, 245, 249)
bool RegleIntroductionGroupe631(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2098 (relation 249)
bool RegleDeApresPronom133(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2099 (relation 249)
bool RegleDeApresNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2145, 2146, 2152-2155 (relation 249)
bool RegleDeIntroduitElementNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2147, 2149 (relation 249)
bool RegleDeDateEnHuitOuQuinze(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2157, 2159, 2160 (relation 249)
bool RegleDeComplementDuNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2243 (relation 249)
bool RegleDeApresMieuxPlusMoins(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2273 (relation 249)
bool RegleDeAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2295 (relation 249)
bool RegleDeApresQuoi(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2777 (relation 249)
bool RegleDeNom76(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3011 (relation 249)
bool RegleGenreAvecPreposition9(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1912, 1913 (relation 250)
bool RegleIntroductionEnumeration(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1696 (relation 251)
bool ReglePlusieursModifieNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2274-2280 (relation 252)
bool RegleIntroductionGroupePrepositionnel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2223 (relation 253)
bool RegleEntreCoordinationHomogene(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1085, 1087-1096 (relation 254)
bool ReglePresentatifAvant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1086 (relation 254)
bool ReglePresentatifEntreParentheses(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
