#include "dico/recherche/themes_proverbes_fr.h"

#include <mutex>

#include "constantes/emplacement_fichiers_fr.h"
#include "kdt/chemin.h"

DonneesThemesProverbesFR* DonneesThemesProverbesFR::Commun() {
  // Created under a lock rather than std::call_once: a failed creation is
  // tried again at the next call.
  static std::mutex verrou;
  static DonneesThemesProverbesFR* commun = nullptr;
  std::lock_guard<std::mutex> garde(verrou);
  if (!commun)
    commun = new DonneesThemesProverbesFR(
        kdt::RoutinesGenerales::DonneCheminPourTypRep(EmplacementFichiersFR::Commun()->RepDicos(), NomDicoProverbe(1)));
  return commun;
}
