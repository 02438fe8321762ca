// Files and memory-mapped files of the core library.
//
// FichierMMap maps a whole file read-only; it owns the mapping, is movable,
// and may be read from several threads once opened. Every access through
// Plage() is checked against the size: a range outside the file raises
// kdt::exceptions::Exception naming the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kdt/chemin.h"

namespace kdt {

namespace Fichier {
// The whole file; raises kdt::exceptions::Exception when it cannot be read.
std::vector<std::uint8_t> LisTout(const UniChemin& chemin);
// Writes the file whole (through a temporary file renamed over it).
void EcrisTout(const UniChemin& chemin, const void* donnees, std::size_t taille);
}  // namespace Fichier

class FichierMMap {
 public:
  FichierMMap() = default;
  // Maps the file; raises kdt::exceptions::Exception when it cannot.
  explicit FichierMMap(const UniChemin& chemin);
  ~FichierMMap();
  FichierMMap(FichierMMap&& autre) noexcept;
  FichierMMap& operator=(FichierMMap&& autre) noexcept;
  FichierMMap(const FichierMMap&) = delete;
  FichierMMap& operator=(const FichierMMap&) = delete;

  bool EstOuvert() const { return ouvert_; }
  const UniChemin& Chemin() const { return chemin_; }
  std::size_t Taille() const { return taille_; }
  const std::uint8_t* Donnees() const { return donnees_; }
  // Pointer to [debut, debut + longueur), checked against the size.
  const std::uint8_t* Plage(std::size_t debut, std::size_t longueur) const;
  // Raises the file's exception with `raison`.
  [[noreturn]] void Endommage(const std::string& raison) const;

 private:
  void Libere();
  UniChemin chemin_;
  const std::uint8_t* donnees_ = nullptr;
  std::size_t taille_ = 0;
  bool ouvert_ = false;
};

}  // namespace kdt
