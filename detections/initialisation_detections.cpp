#include "detections/gestion_fonctions_fr.h"

#include <mutex>

namespace {
std::mutex mutexInitialisation;
bool initialisees = false;
}  // namespace

void InitialiseDetections() {
  std::lock_guard<std::mutex> verrou(mutexInitialisation);
  if (initialisees) return;
  GestionFonctionsFR::Commun();
  initialisees = true;
}

void LibereDetections() {
  std::lock_guard<std::mutex> verrou(mutexInitialisation);
  GestionFonctionsFR::LibereCommun();
  initialisees = false;
}
