// The capitalised noun apposed to the noun before it (relation 40: «le mode
// Expert», «le serveur Apache»), accepted at once by its rule. It reads the
// nodes only.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_negation_conditions.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"

namespace {

// X's word starts where H's word ends.
bool MotJusteApres(SArbre* h, SArbre* x) { return h->mot && x->mot && x->mot->DonneDebut() == h->mot->DonneFin(); }

bool CommenceParMajuscule(SArbre* n) { return n->mot && n->mot->CommenceParMajuscule(); }

bool EstTypeOuCategorie725(SArbre* n) { return n->DonneCategorie() == 725 || n->type == 725; }

}  // namespace

bool EstAppositionDeNomPropre(ContexteAnalyse* c, SArbre* h, SArbre* x) {
  // 1.-2.
  if (x->ATrait(345)) return false;
  const bool morpho4 = x->MotADrapeauMorpho4(false);
  if (CommenceParMajuscule(h) && CommenceParMajuscule(x) && morpho4 && MotJusteApres(h, x)) return true;
  // 3.
  if (!CommenceParMajuscule(x) || x->EstAutonyme(0) || EstTypeOuCategorie725(x) || x->MotTesteLexie2OuDependant290() ||
      ArbreEstExpressionNumerique(h, false) || x->ATrait(1182) || morpho4)
    return false;
  auto admis = [&] { return AdmetNomPropreApresNom(c, h, x, false) && !x->AInfoFlexion(1674); };
  // 4.
  const bool titre = ArbreEstTrait1247OuTrait1127EtTrait1177(h) || (ArbreEstTrait1206OuTrait1207(h) && h->ATrait(1247));
  if ((!titre || h->TrouveMotPrecedent(EstCategDeterminant53EtAutres)) &&
      !EstAppositionDeNomPropreBloquee(c, h, x, false, true)) {
    if (!ArbreEstTrait1202(h) && !(ArbreEstTrait1206OuTrait1207(h) && h->ATrait(1127))) return admis();
    if (!ArbreEstDebutOuApresVirgule(h) && !h->TrouveMotPrecedent(EstPrepositionDeNonPrecedeeDeDeterminant))
      return admis();
  }
  // 5.
  return ArbreATraitsNegationOu1202(h) && !EstAppositionDeNomPropreBloquee(c, h, x, false, false) &&
         (ArbreEstDebutOuApresVirgule(h) || h->TrouveMotPrecedent(EstMotNonDeterminatif)) && admis();
}
