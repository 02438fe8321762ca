// The contraction of «de», «à» with the definite article («du», «des»,
// «au», «aux»).
#include "mots/mot.h"
#include "verifications/verifications_surface.h"

void Mot::VerifieContraction(Mot* d) {
  if (!d) return;
  const bool contracte = d->EstCategorie(53) && (d->ATrait(1066) || d->ATrait(1067)) && !d->EstDrapeauMorpho2() &&
                         (d->DonneNombre() == 2 || d->DonneGenre() == 1);
  if (!contracte) {
    if (EstDrapeauMorpho0()) {
      MetsDrapeauMorpho0(false);
      d->MetsDrapeauMorpho1(false);
    }
    return;
  }
  if (EstDrapeauMorpho0()) return;
  if (DonneOrigine() == 10 || d->DonneOrigine() == 11)
    SignaleEntreMots(this, d, "AccordContractionMotManquant");
  else if (d->AMajusculeInattendue(false, false))
    SignaleSurMot(this, "AlerteContractionFautiveDebutNP", d);
  else
    SignaleEntreMots(this, d, "AccordContractionRequise");
}
