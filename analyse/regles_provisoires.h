// Shared predicates that the rule tests call and whose declarations land
// with the predicate library: declared here until then, under their own
// names. Bodies in regles_provisoires.cpp (real where the rule tests need
// the answer, else the least answer of a predicate: false).
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;
class SArbre;

// The node holds syntactic trait n: for a coordination, every member;
// trait 9 also needs trait 7; traits 76 and 108 look at the subject
// (relation 295). n above 126 raises std::out_of_range.
bool ArbreATraitBitTransmissible(std::uint16_t n, SArbre* noeud);
bool EstNomProbable(Mot* m);
bool EstNomProbableSaufOrigine1A5(Mot* m);
bool EstQueDeQueCeSoit(Mot* m);
bool ArbreAVoisinCompatible(SArbre* n);
bool ArbreEstDebutOuApresVirgule(SArbre* n);
bool ArbreEstMotPlusAdvComparOuMoinsAdvCompar(SArbre* n);
bool ArbreEstMotFaconOuManiere(SArbre* n);
bool ArbreEstLectureDouteuse(SArbre* n);
bool ArbreEstNombreEntre1Et31(SArbre* n);
bool EstHabiletePasMaxEtOptionSansBit2(const ContextePerso* contexte);
bool SontFormesCompatibles(Mot* a, Mot* b);
bool ArbreEstNecessaireOuPossibleAvecSi(SArbre* n);
