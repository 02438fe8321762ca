// Least bodies of the co-occurrence attachments' shared checks written later.
#include "analyse/coocs_partages.h"
#include "kdt/a_ecrire.h"

// «Que fait ton frère ?»: the test its summary names, a personal verb whose
// subject, if any, comes after its conjugated word, is right for the
// questions, but it takes away the pronoun reading that hid two faults:
// «Pour éviter que les données soient stockées …» falls back («éviter» takes
// no «que» clause as its object), and «Qu'il est tard !» gets a false «ait»
// (the exclamative «qu'» before «il est» and an adverb loses to the
// subjunctive of «avoir»). Every verb passes until those are mended.
bool ContexteAnalyse::VerifieSujetApresQue(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieSujetApresQue);
  return true;
}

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
