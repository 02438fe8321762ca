// Word and node predicates that the coordination member checks hand to the
// member, dependant and reading searches (coordination_membres_categories.cpp).
// Pure tests of their arguments; the analysing thread only (they read the
// writer's settings through the word).
#pragma once

class ContexteAnalyse;
class Mot;
class SArbre;

// A verb reading of tense bit 8, mode bit 1, singular, third person (or
// second when the writer's setting is 0): the reading-level form of
// ArbreEstVerbePersonneEtNombreSelonReglage.
bool EstVerbeModeInfinitifSujetAccorde(Mot* m);
// A reading with inflection information 1677, or a comma right after one.
bool EstInfoFlexion1677OuVirguleApres(Mot* m);
// A noun (45) whose lexeme lacks flag bit 2.
bool EstNomSansAutreLecture(Mot* m);
// The node's introducer has a right dependant 170 of category 5 («à»).
bool EstIntroducteurAvecDependantA(SArbre* n);
// Category 390, or type 436 with a left dependant (searched recursively)
// passing EstIntroducteurAvecDependantA.
bool EstGroupeLieuOuComplement436AvecA(SArbre* n);
// Category 406, or type 436 with a left dependant (searched recursively)
// whose introducer (244) has a right dependant 170 of category 6 («de»).
bool EstGroupe406OuComplement436AvecDe(SArbre* n);
bool ArbreEstAutonymeOuTrait1069Valeur128(SArbre* n);
// Category 1, or another reading of the same extent of category 1 with trait 1346.
bool ArbreEstInterjectionOuAutreLecture(SArbre* n);
// The member M reads as a verb agreeing with a subject (another reading) and
// H's last simple member has a conjugated singular verb among its right
// dependants.
bool ADernierMembreSuiviVerbeConjugue(SArbre* tete, SArbre* membre);
// The word has flag 25 or an origin code 1 to 9.
bool EstMotDrapeau25OuOrigine1A9(SArbre* n);
// A noun word with another reading of the same extent (usable or not) of
// category 68 whose form starts with a capital.
bool EstNomPropreCapitalise(SArbre* n);
// A reading at the word's position of category 51, 208 or 36.
bool EstMotAdjectifParticipeOuComparatif(SArbre* n);
// A noun word (45) and the node ends with its word.
bool ArbreEstNomEntier(SArbre* n);
// An enumeration H opening the segment (or after a colon) whose next member
// D is a bare word without a noun reading.
bool EstEnumerationEnTeteAdmise(ContexteAnalyse* contexte, SArbre* tete, SArbre* membre);
