// The global missing-word detector (neural model) and its accessors.
//
// Built once by the module's initialisation; the module releases its
// interpreter at shutdown. The accessors may be called from any thread once
// it is built.
#pragma once

#include "verbule/analyse_neuronale.h"

class ContextePerso;

namespace AnalyseNeuronale {
class DetectionMotsManquantsFR : public DetectionMotsManquants {};
}  // namespace AnalyseNeuronale

void CreeDetecteurMotsManquants(const ContextePerso& contexte);
AnalyseNeuronale::DetectionMotsManquantsFR* DonneDetecteurMotsManquants();
bool ExisteDetecteurMotsManquants();
