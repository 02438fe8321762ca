// Operations the anonymiser calls whose decisions belong to the parser's
// readings and to the revision filters, not written yet: each answers as if
// it found nothing.
#include "anonymiseur/anonymiseur_a_ecrire.h"

#include "kdt/a_ecrire.h"

bool AAutreLectureMemeEtendueToutes(SArbre*, bool (*)(Mot*)) {
  VERBULE_A_ECRIRE(SArbre::AAutreLectureMemeEtendueToutes);
  return false;
}

bool EstExpressionDeDate(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstExpressionDeDate);
  return false;
}

bool AjouteBornesPrismesAnonymisation(SArbre*, ContexteAnalyse*, Maman*, std::vector<BorneAnonymisation>&) {
  VERBULE_A_ECRIRE(AjouteBornesPrismesAnonymisation);
  return false;
}
