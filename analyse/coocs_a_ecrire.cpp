// Least bodies of the co-occurrence attachments' shared checks written later.
#include "analyse/alertes_cooc_texte.h"
#include "analyse/coocs_partages.h"
#include "kdt/a_ecrire.h"

// «Que fait ton frère ?»: the test its summary names, a personal verb whose
// subject, if any, comes after its conjugated word, is right for the
// questions, but it takes away the pronoun reading that hid a fault:
// «Qu'il est tard !», «Qu'il est loin !», «Qu'on est bien !» get a false
// «ait»: the exclamative «qu'» is attached to «est tard» before its subject,
// so RegleExclamatifAvantVerbe scales it as subjectless (× 89) and it loses
// to the subjunctive of «avoir» (with an attribute, «Qu'il est gentil !»,
// the subject comes first and it wins). Every verb passes until then.
// One line of summary only («introducers, prepositions, weights»), naming
// no introducer, preposition or weight: every complement passes.
bool ContexteAnalyse::VerifieComplementNominalApres(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieComplementNominalApres);
  return true;
}

// «avoir» with a dependant passing two fixed predicates that are not named.
bool SArbre::EstAvoirAvecDependantSpecial() {
  VERBULE_A_ECRIRE(SArbre::EstAvoirAvecDependantSpecial);
  return false;
}

// The alert texts are not in our dictionary data, nor their reader: no text,
// the generic sentence of the type, no word of its own, no suggestion.
void LisTexteAlerteCooc(ContexteAnalyse*, std::uint16_t, std::int32_t, typContexte&, bool* explication, SArbre*,
                        Mot** motMessage, bool, Mot*, kdt::ChaineN*) {
  VERBULE_A_ECRIRE(LisTexteAlerteCooc);
  if (explication) *explication = true;
  if (motMessage) *motMessage = nullptr;
}
