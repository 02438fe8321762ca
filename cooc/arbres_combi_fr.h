// The French trees and branches of the combinations dictionary: the heading
// group a branch falls under in a combination list, whether it describes a
// parse link, and the small tests the controller asks of a tree. Plain
// objects: read from any thread once built.
#pragma once

#include <cstdint>

#include "verbule/ctrl_combi.h"

class BrancheCombiFR : public BrancheCombi {
 public:
  using BrancheCombi::BrancheCombi;
  // The branch describes the parse link of `c` (relation, dependent word, linking word).
  bool CorrespondA(const CombiAnalyse& c, const CtrlCombiPub& ctrl) const;
  // The heading group of this branch of `reference` toward `enfant`: `tete`
  // when the looked-up word is the head of the relation; `selectif` drops
  // weak combinations and some relations to group 0 «Autres».
  GroupeCombi DonneGroupe(const CtrlCombiPub& ctrl, bool tete, const ArbreCombi& reference, const ArbreCombi& enfant,
                          bool selectif) const;
  // The relation, with 20 and 21 given as 16.
  std::uint8_t DonneRelationRegroupee() const { return relation == 20 || relation == 21 ? 16 : relation; }
  bool EstCoordination() const { return relation == 14; }
  bool EstCoordinationOuSujet() const { return relation == 14 || relation == 17; }
  bool EstRelationEquivalente(std::uint8_t autre) const {
    return (relation == 4 && autre == 8) || (relation == 8 && autre == 4);
  }
};

class ArbreCombiFR : public ArbreCombi {
 public:
  // Adds 0 to 3 to `compteur` for the branches of this tree competing with
  // branch `b` (at `indice`).
  void CompteElementsConcurrents(const BrancheCombi& b, int indice, int* compteur, bool f) const;
  // The first child of a verb tree with attribute bit 29, or null.
  const ArbreCombi* DonneEnfantLie() const;
  // The child of a coordination branch (relation 14) placed before, else this tree.
  const ArbreCombi* DonneTeteCoordination() const;
  bool EstInfinitifAvecCOD(std::uint8_t rel) const { return rel == 7 && TrouveRel(6); }
  bool TrouveIndiceEnfantLie(int* indice) const;
  bool AUnSeulNomDependant() const;
  bool EstParticipeAdjectival(std::uint8_t rel) const;
  bool EstSujetDeVerbeSupport(std::uint8_t rel) const;
};

// The tree's word has the dictionary trait (false without a word or without
// the module's trait test).
bool ArbreCombiATrait(const ArbreCombi& arbre, std::uint16_t trait);
// The module's trait test of a dictionary word, installed at its start.
using TesteTraitMotCombi = bool (*)(const MotResultatImpl* mot, std::uint16_t trait);
void MetsTesteTraitMotCombi(TesteTraitMotCombi teste);
