// Adverb, pronoun, clause and punctuation predicates of a node.
// Read-only; any parser's thread.
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/coordination_outils.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"

bool ArbrePrepositionAvecCelaOuCeci(SArbre* a, SArbre* b, SArbre*) {
  if (!a || !b) return false;
  SArbre* introducteur = a->DonneIntroducteur();
  if (!ACategorieDeMot(introducteur, 8) || introducteur->ATrait(1249)) return false;
  if (!a->AInfoFlexion(1862) && !a->ATrait(1017)) return false;
  return EstMotDuNoeud(b, MotFixeCela) || EstMotDuNoeud(b, MotFixeCeci) || ACategorieDeMot(b, 119);
}

bool SArbre::EstNecessaireOuPossibleAvecSiLie() {
  if (!EstMotDuNoeud(this, MotFixeNecessaire) && !EstMotDuNoeud(this, MotFixePossible)) return false;
  // «si» ends where the adjective's word starts.
  const auto contigu = [this](SArbre* si) { return coord::FinMot(si) == coord::DebutMot(this); };
  SArbre* si = DonneDependantGauche(20);
  if (EstMotDuNoeud(si, MotFixeSiAdvCorrel) && contigu(si)) return true;
  SArbre* conjonction = DonneDependantGauche(102);
  return coord::MotCateg(conjonction, 171) && contigu(conjonction);
}

bool ArbreEstNecessaireOuPossibleAvecSi(SArbre* n, bool singulier) {
  if (!n || !n->EstNecessaireOuPossibleAvecSiLie() || n->EstCoordination() || n->DonneDependantDroite(261))
    return false;
  if (EstMotDuNoeud(n, MotFixeNecessaire) &&
      (n->DonneDependantDroite(89) || n->DonneDependantDroite(90) || n->DonneDependantDroite(91)))
    return false;
  return !singulier || n->DonneNombreLex() == 1;
}
