// Whether «ne» (relation 203) may come before what already stands on the
// verb's left: only clitics, auxiliaries after which it stands, adverbs,
// determiner-like words and quotation marks may.
#include "analyse/controles.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

// The implicit copy of an auxiliary in an elliptic member (trait 37) stands
// at the member's end, after the first member's words it shares: «pas» of
// «Il n'a pas mangé, et moi non plus» follows the auxiliary it copies.
bool EstAuxiliaireOuClitiqueAvant(SArbre* x, SArbre* y) {
  if (y && y->mot && y->mot->EstCategorie(206) &&
      (x->DonneDebut() >= y->DonneFin() || (y->ATraitSyntaxique(37) && x->DonneFin() <= y->DonneDebut())))
    return true;
  return x->mot && (x->mot->EstCategorie(206) || x->mot->EstCategorie108Ou146A150());
}

// X, a left dependant of the verb, is not one the negation may precede; Y is
// the verb's conjugated node.
bool EstNoeudNonAdverbialApres(SArbre* x, SArbre* y) {
  if (EstAuxiliaireOuClitiqueAvant(x, y)) return false;
  switch (x->DonneCategorie()) {
    case 21:
    case 35:
    case 36:
    case 63:
    case 131:
    case 132:
    case 133:
    case 176:
      return false;
    default:
      return true;
  }
}

bool EstNoeudNonGuillemetApres(SArbre* x, SArbre* y) {
  return !EstAuxiliaireOuClitiqueAvant(x, y) && x->DonneCategorie() != 176;
}

}  // namespace

bool SArbre::EstSansDependantAvantNegation() {
  SArbre* v = DonneNoeudVerbeConjugue(this);
  const bool infinitif = DonneTraitsVerbaux() == 16;
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienAGauche) || !l.dependant) continue;
    if (infinitif ? EstNoeudNonAdverbialApres(l.dependant, v) : EstNoeudNonGuillemetApres(l.dependant, v)) return false;
  }
  return true;
}
