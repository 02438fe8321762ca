#include "analex/detecteur_mots_manquants.h"

void CreeDetecteurMotsManquants(const ContextePerso&) {}
AnalyseNeuronale::DetectionMotsManquantsFR* DonneDetecteurMotsManquants() { return nullptr; }
bool ExisteDetecteurMotsManquants() { return DonneDetecteurMotsManquants() != nullptr; }
