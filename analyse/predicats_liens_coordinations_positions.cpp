// Link, coordination and position predicates of a node: modified
// qualifiers, coordinations of two members, the infinitive marks 14 and 11.
// Read-only node predicates; any parser's thread.
#include "analyse/predicats_liens_coordinations_positions.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {
bool ATraitSyntaxique11(SArbre* n) { return n->ATraitSyntaxique(11); }
}  // namespace

bool SArbre::EstGroupeCateg631EtDependantGauche25EtCategNoeudLieAdverbe29() {
  SArbre* d = DonneDependantGauche(25);
  return EstCategorieDansGroupe(DonneCategorie(), 631) && d && d->DonneCategorie() == 29;
}

bool SArbre::EstTrait14OuTrait11Membre() {
  if (ATraitSyntaxique(14)) return true;
  if (!ATraitSyntaxique(11)) return false;
  if (EstCoordination()) {
    SArbre* premier = static_cast<Coordonnant*>(this)->DonnePremierMembreSimple();
    if (premier && premier != this && premier->ChercheDansDependantsGauche(ATraitSyntaxique11, true, false))
      return true;
  }
  return ChercheDansDependantsGauche(ATraitSyntaxique11, true, false);
}

bool SArbre::EstCoordinationGenre1ADeuxMembres() {
  return EstCoordinationGenre1() && static_cast<Coordonnant*>(this)->ADeuxMembres();
}
