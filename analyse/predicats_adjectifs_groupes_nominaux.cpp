// Adjective and noun-group predicates of a node: appreciative adjectives
// («bon», «joyeux», «meilleur») right before their noun.
// Read-only; any parser's thread.
#include "analyse/predicats_adjectifs_groupes_nominaux.h"
#include "analyse/coordination_outils.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"

bool SArbre::EstAdjectifAppreciatifLie(SArbre* m, bool touteCategorie) {
  if (!m) return false;
  if (!touteCategorie && DonneCategorie() != 1 && DonneCategorie() != 358) return false;
  if (coord::FinMot(m) != coord::DebutMot(this)) return false;
  if (EstMotDuNoeud(m, MotFixeBonAdj)) return ATrait1122Ou1123Ou2128();
  if (EstMotDuNoeud(m, MotFixeJoyeux)) return ATrait(1168) || ATrait(1169);
  return EstMotDuNoeud(m, MotFixeMeilleur) && ATrait(3930);
}
