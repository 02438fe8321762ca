/*
 * Tells whether the ONNX runtime counts as initialised, from an atomic override or else the
 * environment, and releases a detector's interpreter.
 */
#include "verbule/analyse_neuronale.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace AnalyseNeuronale {

namespace {
// -1: decided by the environment; 0 absent; 1 present.
std::atomic<int> disponibilite{-1};
}  // namespace

bool InterfaceONNXEstInitialise() {
  int d = disponibilite.load();
  if (d >= 0) return d == 1;
  // Read again at each call until an override is stored; an unset variable or another value counts
  // as present.
  const char* env = std::getenv("VERBULE_ONNX");
  return !(env && std::strcmp(env, "absent") == 0);
}

void MetsInterfaceONNXDisponible(bool disponible) { disponibilite.store(disponible ? 1 : 0); }

void Moteur::LibererInterpreteur(Moteur* moteur) {
  if (moteur) moteur->interpreteur_ = false;
}

}  // namespace AnalyseNeuronale
