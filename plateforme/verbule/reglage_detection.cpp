/*
 * Decides whether a finding is shown, answering yes whenever there is no setting to consult.
 */
#include "verbule/reglage_detection.h"

#include "verbule/contexte_perso.h"

bool EstActiveSelonReglagesLinguistiques(IdReglage reglage, const ContextePerso* contexte) {
  if (reglage.Module() == 0 || !contexte) return true;
  const Reglage* r = contexte->DonneReglage(reglage);
  return !r || r->OnAfficheDetection(true);
}
