// Least bodies of the neural proposals' word tests that no description
// gives yet: each answers no, so the proposal they would veto or find stays
// as the other tests leave it.
#include "kdt/a_ecrire.h"
#include "mots/predicats_propositions_neuronales.h"

bool EstEntreDeuxDelimiteurs(Mot*) {
  VERBULE_A_ECRIRE(EstEntreDeuxDelimiteurs);
  return false;
}
bool EstQueApresEtre(Mot*) {
  VERBULE_A_ECRIRE(EstQueApresEtre);
  return false;
}
bool EstContexteVetoCe(ContexteAnalyse*, Mot*) {
  VERBULE_A_ECRIRE(EstContexteVetoCe);
  return false;
}
bool EstDeterminantOuNomPropreEtAutres(Mot*) {
  VERBULE_A_ECRIRE(EstDeterminantOuNomPropreEtAutres);
  return false;
}
