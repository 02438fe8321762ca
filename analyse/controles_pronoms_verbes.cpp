// Checks of the pronouns attached to a verb: the relative pronoun that
// completes the verb's subject or object («dont la version», «dont le
// premier»), through the co-occurrence pair check.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_relatives.h"
#include "analyse/regles_tests_cooc.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

bool EstDependantQuantifie(SArbre* x, SArbre*, std::uint16_t relation) {
  if (!x) return false;
  const std::uint16_t cat = x->DonneCategorie();
  if (cat != 510 && cat != 466 && cat != 285 && !EstCategorieDansGroupe(cat, 582) && !(cat == 129 && x->ATrait(2537)))
    return false;
  switch (relation) {
    case 50:
    case 51:
    case 81:
    case 295:
    case 297: {
      SArbre* det = x->DonneDependant(122);
      if (det && (det->ATrait(1068) || (det->ATrait(1072) && det->mot && det->mot->EstOrigineEntre1Et5(false))))
        return false;
      if (relation != 50 && relation != 51) return true;
      return x->mot && (x->mot->EstCategorie(45) || (x->mot->EstCategorie(51) && x->ATrait(2537)));
    }
    default:
      return false;
  }
}

bool ContexteAnalyse::VerifiePronomRelatifCooc(SArbre* tete, SArbre* dependant, bool option) {
  if (option) {
    if (marquesCoocs[0] & 0x10) MultipliePoids(89);
    if (marquesCoocs[0] & 0x40) MultipliePoids(102);
  }
  if (!VerifiePaireCooc(this, tete, dependant)) return false;
  if (tete->EstVerbeEtTraitSyntaxique1()) return true;
  for (int i = 0; i < tete->nbLiens; ++i) {
    const LienArbre& l = tete->liens[i];
    if (EstDependantQuantifie(l.dependant, dependant, l.relation)) return true;
  }
  return false;
}
