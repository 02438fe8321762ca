// The word checks of numbers written in words that the evaluation walks
// run on one link: the hyphen between two numbers below one hundred.
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/graphies_flexion.h"
#include "mots/mot.h"
#include "verifications/verifications.h"
#include "verifications/verifications_surface.h"

namespace {

bool EstMotNumeral(const SArbre* n) {
  return n && n->mot && (n->mot->DonneCategorie() == 71 || n->mot->DonneCategorie() == 75);
}

}  // namespace

// «vingt deux», «quatre vingts»: two numbers below one hundred joined by a
// blank, where both spellings want a hyphen. Only the join the record names
// is read: the number added on the right (relation 16, not through «et») or
// the multiplier of «vingt» (relation 202). The rectified spelling chosen
// alone is checked with the number as a whole (VerifieTraitsDUnionNombre).
void Maman::VerifieTraitDUnionNumeral(SArbre* n, Mot* w) {
  SArbre* h = mere ? mere->noeud : nullptr;
  if (!EstMotNumeral(h) || w->EstDrapeauAccord4() || n->MotADrapeauMorpho4(false)) return;
  if (relation == 16) {
    if (n->DonneDependantGauche(166)) return;
    // The written words must touch: nothing but the blank between them.
    if (!EstMotNumeral(w->DonneNoeudPrecedent())) return;
    const std::int64_t ajoute = DonneValeurNumerale(n);
    const std::int64_t avant = DonneValeurNumerale(h) - ajoute;
    if (ajoute <= 0 || ajoute >= 100 || avant <= 0 || avant >= 100) return;
    if (rdico::DonneChoixRectification(n->DonneContextePerso()) == 1) return;
    SignaleEntreNoeuds(n, w->DonneNoeudPrecedent(), "TDURequis_DansNombre_InfA100", nullptr, this);
  } else if (relation == 202) {
    if (!h->mot->EstMotFixe(MotFixeVingt) || h->mot->EstDrapeauAccord4() || h->MotADrapeauMorpho4(false)) return;
    const std::int64_t multiplicateur = DonneValeurNumerale(n);
    if (multiplicateur < 2 || multiplicateur >= 100 || h->mot->DonneNoeudPrecedent() != n) return;
    if (rdico::DonneChoixRectification(n->DonneContextePerso()) == 1) return;
    SignaleEntreNoeuds(h, n, "TDURequis_DansNombre_InfA100", nullptr, this);
  }
}

