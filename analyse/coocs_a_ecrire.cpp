// Least bodies of the co-occurrence attachments' shared checks written later.
#include "analyse/coocs_partages.h"
#include "kdt/a_ecrire.h"

// «Que fait ton frère ?»: the test its summary names, a personal verb with no
// subject before it, is right, but it takes away the only complete tree of
// «Maintenant que tout est prêt, …» and «Pour éviter que les données soient …»
// («que» read as a pronoun), which fall back until the conjunction «que» gets
// its clause there; every verb passes until then.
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
