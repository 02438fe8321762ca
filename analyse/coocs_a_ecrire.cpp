// Least bodies of the co-occurrence attachments' shared checks written later.
#include "analyse/coocs_partages.h"
#include "kdt/a_ecrire.h"

bool ContexteAnalyse::VerifieAccordSujetVerbe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieAccordSujetVerbe);
  return true;
}

bool ContexteAnalyse::MarqueClitiqueReflechi(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::MarqueClitiqueReflechi);
  return true;
}

bool ContexteAnalyse::EstDependantCoocMarque(SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstDependantCoocMarque);
  return false;
}
