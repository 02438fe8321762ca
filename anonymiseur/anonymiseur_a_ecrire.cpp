// Operations the anonymiser calls whose decisions belong to the revision
// filters, not written yet: each answers as if it found nothing.
#include "anonymiseur/anonymiseur_a_ecrire.h"

#include "kdt/a_ecrire.h"

bool AjouteBornesPrismesAnonymisation(SArbre*, ContexteAnalyse*, Maman*, std::vector<BorneAnonymisation>&) {
  VERBULE_A_ECRIRE(AjouteBornesPrismesAnonymisation);
  return false;
}
