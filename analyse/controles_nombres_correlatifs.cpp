// Refusal tests of numbers and correlatives: a number added to another
// («vingt et un», «cent deux»), «seul» or «même» after a group, a
// conjunction inside a number, and the element a correlative may follow. A
// true answer refuses.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_nombres_correlatifs.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_prepositions.h"

namespace {

bool EstMotN(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }

}  // namespace

bool SArbre::RefuseNombreAjoute(SArbre* y) {
  // 1.
  if (EstCoordination() || y->EstCoordination()) return true;
  // 2.
  if (!DependantsDroiteTousParmiCodes(false, {116}) || ATrait(1222) || ATrait(1221) || y->ATrait(1221)) return true;
  // 3.
  if (!y->DependantsTousParmiCodes(false, {160, 202, 16, 166, 116})) return true;
  SArbre* d160 = y->DonneDependantGauche(160);
  if (!d160) d160 = y->DonneDependantDroite(160);
  if (d160 && !EstMotN(d160, 244) && !EstMotN(d160, 83)) return true;
  // 4.
  SArbre* premier = nullptr;
  bool fige = false;
  static constexpr std::uint16_t kGauche[] = {202, 116};
  if (!DependantsGaucheTousParmi(true, &premier, &fige, false, 2, kGauche)) return true;
  return ChercheDependantRecursif(194) != nullptr;
}

bool RefuseConjonctionDeNombre(SArbre* x, SArbre* d) {
  return (d->DonneCategorie() == 36 && !EstMotN(d, 382)) || x->ATrait(1221) || !d->EstSansDependantPropre(true) ||
         x->EstCoordination() || x->DonneDependantDroite(98);
}

bool ATraitSyntaxique17Ou18(SArbre* x) { return x->ATraitSyntaxique(17) || x->ATraitSyntaxique(18); }
