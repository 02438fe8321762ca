// The coordination node (Coordonnant): a node standing for a group of
// coordinated members, answering the node operations for them. Placed on
// the parser's arena like every node.
#pragma once

#include <cstdint>

#include "analyse/sarbre.h"

// The node is an ordinal numeral.
bool EstNumeralOrdinal(SArbre* n);

class Coordonnant : public SArbre {
 public:
  using SArbre::SArbre;

  // The coordination made by a relation-3 attachment of the coordinator
  // `dependant` to the member `tete`, on the arena; null when none is made.
  static Coordonnant* CreeDepuisMembre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant,
                                       const Regle* regle, Tas* tas);
  // A dependent of the relation shared by the members, or null.
  SArbre* TrouveRelDistribuaySurMembres(std::uint16_t relation);
  // The last member has the syntactic trait.
  bool DernierMembreATrait(unsigned trait);
  // The member count is 2 / above 2.
  bool ADeuxMembres();
  bool APlusDeDeuxMembres();
  // Some member (members of nested coordinations included) passes the predicate.
  bool ChercheUnMembre(PredicatArbre p);
  // A dependant stands before the first member (not written yet: false).
  bool ADependantAvantPremierMembre();
  // A dependant of the relation before the first member, else the one every
  // member shares (not written yet: null).
  SArbre* TrouveRelDistribuayAGauche(std::uint16_t relation);
  // Every member passes the predicate (not written yet: false).
  bool TesteMembres(PredicatArbre p);
  // The index of the current member (not written yet: 0).
  int DonneIndiceMembreCourant();
  // The first member that is no coordination (not written yet: null).
  SArbre* DonnePremierMembreSimple();
};
