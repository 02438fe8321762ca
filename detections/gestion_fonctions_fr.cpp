#include "detections/gestion_fonctions_fr.h"

#include <mutex>

namespace {
std::mutex mutexRegistre;
GestionFonctionsFR* registre = nullptr;
}  // namespace

GestionFonctionsFR* GestionFonctionsFR::Commun() {
  std::lock_guard<std::mutex> verrou(mutexRegistre);
  if (!registre) registre = new GestionFonctionsFR();
  return registre;
}

void LibereGestionFonctions() {
  std::lock_guard<std::mutex> verrou(mutexRegistre);
  delete registre;
  registre = nullptr;
}
