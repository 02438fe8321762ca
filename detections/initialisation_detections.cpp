#include "detections/gestion_fonctions_fr.h"
#include "detections/types_detection_arbre.h"

#include <mutex>

namespace {
std::mutex mutexInitialisation;
bool initialisees = false;
}  // namespace

void InitialiseDetections() {
  std::lock_guard<std::mutex> verrou(mutexInitialisation);
  if (initialisees) return;
  GestionFonctionsFR::Commun();
  InstalleTypesDetectionArbre();
  initialisees = true;
}

void LibereDetections() {
  std::lock_guard<std::mutex> verrou(mutexInitialisation);
  GestionFonctionsFR::LibereCommun();
  initialisees = false;
}
