// The contraction of «de», «à» with the definite article («du», «des»,
// «au», «aux»).
#include <string_view>
#include <vector>

#include "mots/mot.h"
#include "mots/occurrence_detection.h"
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
  else {
    // «a le café»: the contraction's «au» already mends the proposed «à»,
    // whose own finding would repeat it.
    auto& propres = Detections(0);
    std::erase_if(propres, [](const auto& o) {
      return o && o->nomDetection && std::string_view(o->nomDetection) == "Conf_V_Avoir_MotPrepA";
    });
    SignaleEntreMots(this, d, "AccordContractionRequise");
  }
}
