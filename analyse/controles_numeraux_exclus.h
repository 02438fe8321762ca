// The numeral a noun cannot take as its complement or apposition
// (analyse/controles_appositions_numerales.cpp).
// They write only the rule state of the context; any parser's thread, on its
// own context.
#pragma once

class ContexteAnalyse;
class SArbre;

// The numeral `d` is excluded after the head `n` (true): compared or
// quantified groups (`a` clear: a comparative «plus»/«moins» before «an» or
// «mois» sets bit 17 of the kept-down set instead), blocking right
// dependants, «un» (the answer is `a`), coordinations of kinds other than 4
// and 8, «2 x 3», a capitalised figure word that also reads as a proper name
// (may scale the weight by 102/128), a date before a proper noun.
bool EstComplementNumeralExclu(ContexteAnalyse* contexte, SArbre* d, SArbre* n, bool a);

// Both nodes have inflection information 1674 (on the word or another
// reading of its span) and the word of `d` has morphological flag 4
// (controles_complements_numeriques.cpp).
bool EstPaireInfo1674Morpho4(SArbre* n, SArbre* d);
// A number or year written with two or four characters
// (controles_introducteurs.cpp).
bool EstAnneeEcrite(SArbre* n);
