#include "kdt/chemin.h"

namespace kdt {

UniChemin UniChemin::DonneChaineEnEnlevantDernierComposantChemin() const {
  std::string c = chemin_;
  while (c.size() > 1 && c.back() == '/') c.pop_back();
  auto p = c.find_last_of('/');
  if (p == std::string::npos) return UniChemin(std::string());
  if (p == 0) return UniChemin(std::string("/"));
  return UniChemin(c.substr(0, p));
}

UniChemin& UniChemin::AjouteComposantChemin(const std::string& composant) {
  if (!chemin_.empty() && chemin_.back() != '/') chemin_.push_back('/');
  chemin_ += composant;
  return *this;
}

std::string UniChemin::DernierComposant() const {
  std::string c = chemin_;
  while (c.size() > 1 && c.back() == '/') c.pop_back();
  auto p = c.find_last_of('/');
  return p == std::string::npos ? c : c.substr(p + 1);
}

bool UniChemin::Existe() const {
  std::error_code e;
  return !chemin_.empty() && std::filesystem::exists(chemin_, e);
}

namespace RoutinesGenerales {
UniChemin DonneCheminPourTypRep(const UniChemin& dossier, const std::string& nom) {
  UniChemin r(dossier);
  r.AjouteComposantChemin(nom);
  return r;
}
}  // namespace RoutinesGenerales

}  // namespace kdt
