// File-system paths of the core library.
//
// UniChemin is a value type over a UTF-8 path; a const object may be read from
// several threads.
#pragma once

#include <filesystem>
#include <string>

#include "kdt/chaine.h"

namespace kdt {

class UniChemin {
 public:
  UniChemin() = default;
  explicit UniChemin(const char* utf8) : chemin_(utf8 ? utf8 : "") {}
  explicit UniChemin(std::string utf8) : chemin_(std::move(utf8)) {}
  explicit UniChemin(const std::filesystem::path& p) : chemin_(p.string()) {}
  explicit UniChemin(const ChaineN& c) : chemin_(c.PreteUTF8()) {}

  bool EstVide() const { return chemin_.empty(); }
  const std::string& Texte() const { return chemin_; }
  std::filesystem::path Systeme() const { return std::filesystem::path(chemin_); }
  ChaineN EnChaine() const { return ChaineN(chemin_); }

  // The same path without its last component ("/a/b/c" gives "/a/b").
  UniChemin DonneChaineEnEnlevantDernierComposantChemin() const;
  // Appends one component ("/a/b" and "c" give "/a/b/c").
  UniChemin& AjouteComposantChemin(const std::string& composant);
  std::string DernierComposant() const;
  bool Existe() const;

  bool operator==(const UniChemin& autre) const = default;

 private:
  std::string chemin_;
};

namespace RoutinesGenerales {
// Path of the file `nom` in the folder `dossier`.
UniChemin DonneCheminPourTypRep(const UniChemin& dossier, const std::string& nom);
}  // namespace RoutinesGenerales

}  // namespace kdt
