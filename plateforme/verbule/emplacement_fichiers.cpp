/*
 * Works out the framework's folders on demand from a directory set by the program, then
 * environment variables, then a fixed default. Both settings are shared by the whole process and
 * guarded by one mutex, and paths are returned by value, so a later change does not affect a path
 * already given. Nothing is cached: a change of setting shows at the next call.
 */
#include "verbule/emplacement_fichiers.h"

#include <cstdlib>
#include <mutex>

namespace {
std::mutex mutexRepertoire;
kdt::UniChemin repertoireDonnees;
kdt::UniChemin repertoireFichiersPerso;
}  // namespace

void EmplacementFichiers::MetsRepertoireDonnees(const kdt::UniChemin& repertoire) {
  std::lock_guard<std::mutex> verrou(mutexRepertoire);
  repertoireDonnees = repertoire;
}

kdt::UniChemin EmplacementFichiers::DonneRepertoireDonnees() {
  {
    std::lock_guard<std::mutex> verrou(mutexRepertoire);
    if (!repertoireDonnees.EstVide()) return repertoireDonnees;
  }
  const char* env = std::getenv("VERBULE_DONNEES");
  // A variable that is set but empty counts as absent.
  return kdt::UniChemin(env && *env ? env : "donnees");
}

kdt::UniChemin EmplacementFichiers::DonneCheminDeBaseDonneesCommunes() {
  return DonneRepertoireDonnees().AjouteComposantChemin("Communes");
}

kdt::UniChemin EmplacementFichiers::RepDicos() const { return DonneRepertoireDonnees().AjouteComposantChemin("Dicos"); }

kdt::UniChemin EmplacementFichiers::DonneCheminDeBaseDesGuides() const {
  return DonneRepertoireDonnees().AjouteComposantChemin("Guides");
}

// Relative on purpose of use: unlike its neighbours, it is not joined to the data directory.
kdt::UniChemin EmplacementFichiers::DonneCheminRelatifRessourcesGuides() const { return kdt::UniChemin("Ressources"); }

kdt::UniChemin EmplacementFichiers::DonneDossierTraduction() const {
  return DonneRepertoireDonnees().AjouteComposantChemin("Traductions");
}

void EmplacementFichiers::MetsRepFichPers(const kdt::UniChemin& repertoire) {
  std::lock_guard<std::mutex> verrou(mutexRepertoire);
  repertoireFichiersPerso = repertoire;
}

kdt::UniChemin EmplacementFichiers::RepFichPers(const ContextePerso&) {
  {
    std::lock_guard<std::mutex> verrou(mutexRepertoire);
    if (!repertoireFichiersPerso.EstVide()) return repertoireFichiersPerso;
  }
  // This variable names the folder itself and is taken as it is, whereas «verbule» is appended
  // under XDG_DATA_HOME. Without HOME the last fallback becomes ./.local/share/verbule.
  if (const char* e = std::getenv("VERBULE_FICHIERS_PERSO"); e && *e) return kdt::UniChemin(e);
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return kdt::UniChemin(x).AjouteComposantChemin("verbule");
  const char* h = std::getenv("HOME");
  return kdt::UniChemin(h && *h ? h : ".")
      .AjouteComposantChemin(".local")
      .AjouteComposantChemin("share")
      .AjouteComposantChemin("verbule");
}
