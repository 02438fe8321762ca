// Fixed clause patterns of the clause checks: «c'est … que» and its kin
// with the subject «ce». Read-only node predicates; any parser's thread.
#include "analyse/predicats_propositions_groupes_verbaux.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

bool SArbre::EstCEstAvecSujetCe(bool option) {
  if (!EstMotDuNoeud(this, MotFixeEtreV) || !(DonneTraitsVerbaux() & 2) ||
      !EstMotDuNoeud(DonneDependantGauche(295), MotFixeCePronDem1393))
    return false;
  switch (DonneCategorie()) {
    case 468:
      return DependantsTousParmiCodes(true, {103, 295});
    case 488:
      if (!ACategorieDeMot(DonneDependantGauche(50), 126)) return false;
      return !option || DependantsTousParmiCodes(false, {50, 295});
    default:
      return false;
  }
}
