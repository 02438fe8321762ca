// Adverb, pronoun, clause and punctuation predicates of a node.
// Read-only; any parser's thread.
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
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
