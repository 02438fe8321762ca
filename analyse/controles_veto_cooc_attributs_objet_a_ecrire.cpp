// Least bodies of the checks the attribute of the object reads, written
// later: an exclusion that excludes nothing, a weighting that weighs nothing.
#include "analyse/veto_cooc_attributs_objet.h"
#include "kdt/a_ecrire.h"

// One line of summary only: «true excludes the attribute given the verb's
// object and subject». The test it suggests, an attribute that does not agree
// with the object, would drop the very links whose agreement the corrector
// reports («il la rend heureux»), so nothing is excluded until the test is known.
bool ExclutAttributAvecObjet(ContexteAnalyse*, SArbre*, SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::ExclutAttributAvecObjet);
  return false;
}
