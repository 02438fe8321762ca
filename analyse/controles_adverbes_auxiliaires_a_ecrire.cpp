// Checks and node tests of the adverb, negation, auxiliary and parenthetical
// rule tests, not written yet: each check accepts (a Refuse… one answers
// false) and leaves the weight; a node test answers false (true where true
// keeps the caller's weight), a search null.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

// Written (commit 9d5dbaea) and measured twice: refusing a plain adverb
// after its adjective makes two long corpus lines fall back whose accepted
// trees were wrong («directement» on «fonctionnels» in «des fichiers
// fonctionnels directement utilisables (programmes, documentation) ou de
// source…», «disques» as an attribute after «même en cas de panne de N-1
// disques»); the short forms of both parse with it.
bool ContexteAnalyse::VerifieModifieurEntreVirgules(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifieModifieurEntreVirgules);
  return true;
}



bool EstGroupe436Exclu(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstGroupe436Exclu);
  return false;
}

bool SArbre::TesteMasqueMot() {
  VERBULE_A_ECRIRE(SArbre::TesteMasqueMot);
  return false;
}
