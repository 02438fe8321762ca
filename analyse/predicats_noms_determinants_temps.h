// Noun, determiner, number and time predicates: node predicates and checks of the shared predicate
// library (plain functions of tree nodes, readings and the analysis context). The predicates have
// no effect; a check says what it changes. The parser's thread.
#pragma once

#include <cstdint>

#include "analyse/predicats_arbre.h"

class ContexteAnalyse;
class ContextePerso;
class Mot;
class SArbre;
struct Maman;
namespace kdt {
class ChaineN;
}
using PredicatMot = bool (*)(Mot*);

// word category 45 and trait 1336
bool ArbreEstCategNom45EtTrait1336(SArbre* n);
// The determiners d1 of the element b put forward and d2 of the subject s
// that repeats it may differ: both of the same word category.
bool DeterminantsCompatibles(SArbre* b, SArbre* s, SArbre* d1, SArbre* d2);
// word category 45 and trait 1335
bool ArbreEstCategNom45EtTrait1335(SArbre* n);
// word category 45 and trait 1349
bool ArbreEstCategNom45EtTrait1349(SArbre* n);
// the word is a symbol (Mot::EstSymbole) and inflection information 1717
bool ArbreEstSymboleEtInfoFlexion1717(SArbre* n);
// inflection information 1674 (strict), or another reading of the same extent passes EstInfoFlexion1674
bool ArbreEstInfoFlexion1674OuAutreLectureInfoFlexion1674(SArbre* n);
// the node has inflection information (strict) CalculeCodeCompose (582, c) or CalculeCodeCompose (581, c)
bool ArbreAInfoFlexionComposee581Ou582(std::uint16_t c, SArbre* n);
// word category 45, the genders of the node and A share a bit, and their variable numbers …
bool ArbreOntMemeGenreEtNombreNom(SArbre* n, SArbre* n2);
// m shares a bit with the node's gender
bool ArbreAGenreParmi(int m, SArbre* n);
// number bit 1
bool ArbreEstSingulier(SArbre* n);
// word category 45 and a determiner with trait 1066 whose node category is not 254
bool ArbreEstNomAvecDeterminantTrait1066SaufCateg254(SArbre* n);
// both have a determiner; when the first determiner's word category …
bool ArbreOntMemeDeterminant(SArbre* n, SArbre* a);
// trait 1166, or word category 86 (CategFraction)
bool ArbreEstTrait1166OuFraction(SArbre* n);
// the word is fixed word 995 (MotFixeHeure, «heure»), or trait 1416
bool ArbreEstMotHeureOuTrait1416(SArbre* n);
// the word is fixed word 744 (MotFixeAn, «an») or 1102 (MotFixeMois, «mois») …
bool ArbreEstAnOuMoisAvecDeterminantNumeral(SArbre* n);
// word category 45 with trait 996; or the word is fixed word 1084 (MotFixeMidi …
bool ArbreEstNomTrait996OuMidiSingulier(SArbre* n);
