// Verb-form and verb-construction predicates: node predicates and checks of the shared predicate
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

// filtered verb, fixed word 1832 (MotFixeSuivre, «suivre»), mode bit 1, tense bit 1, person bit 1 …
bool ArbreEstSuivreConjugueSingulier(SArbre* n);
// SArbre::EstSerrerPasseSimpleSingulier and no co-occurrence flag 2
bool ArbreEstSerrerPasseSimpleSingulierSansCooc2(SArbre* n);
// «être», mode exactly 2, tense exactly 1, and number exactly 1 or person exactly 4
bool ArbreEstMotEtreVEtTraitsVerbauxEgal2EtConditionEgal1EtAutres(SArbre* n);
// the node, or else its dependent 52, or else its dependent 53, has the word «avoir» (1569), person exactly 1 …
bool ArbreEstAvoirPremierePersonneSingulier(SArbre* n);
// the same node choice as the previous row, with the word «avoir» whose form code (Mot::DonneCodeForme) is 26
bool ArbreEstMotAvoirEtProprieteEgal26EtAutres(SArbre* n);
// word category 151 (CategVerbe) and dictionary trait 2658
bool ArbreEstCategVerbeEtTrait2658(SArbre* n);
// word is fixed word 1569 (MotFixeAvoir, «avoir»)
bool ArbreEstMotAvoir(SArbre* n);
// word «avoir» whose origin code is not 1 to 5 (Mot::EstOrigineEntre1Et5 with true)
bool ArbreEstMotAvoirSaufOrigine1A5(SArbre* n);
// word fixed word 1647 (MotFixeDurer)
bool ArbreEstMotDurer(SArbre* n);
// word 1774 (MotFixePrendre), 1790 (MotFixeRefaire) or 1679 (MotFixeFaireV)
bool ArbreEstMotPrendreOuRefaireOuFaireV(SArbre* n);
// word 1854 (MotFixeValoir), verbal, a dependent 57 whose word is 380 (MotFixeMieuxAdvCompar, «mieux») …
bool ArbreEstMotValoirEtVerbeEtDependant57EtAutres(SArbre* n);
// EstModeVerbalPersonnel, co-occurrence flag 1 (SArbre::ACoocDrapeau) …
bool ArbreEstConditionEtCoocDrapeauEtCondition(SArbre* n);
// node category 41; or verbal and (SArbre::EstInfinitifNonIntroduit or …
bool ArbreEstCategorie41OuInfinitifAdmis(SArbre* n);
// the node's word starts at or after the position; its word is a filtered verb, or has category 205 …
bool ArbreEstVerbeAvecSujetApresPosition(SArbre* n, int valeur);
