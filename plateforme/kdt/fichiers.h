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
// Writes the file whole, atomically: through a temporary file beside it,
// flushed to the disk and renamed over it; on failure the previous file is
// left as it was and the temporary file removed.
void EcrisTout(const UniChemin& chemin, const void* donnees, std::size_t taille);
// Writes the file whole followed by its control trailer: the bytes
// "VSOM", the length of the data (64 bits) and their SommeControle64 (64
// bits), little-endian. Read it back with FichierMMap(chemin, Controle::Somme).
void EcrisToutAvecSomme(const UniChemin& chemin, const void* donnees, std::size_t taille);
// The data of a file written by EcrisToutAvecSomme, checked; raises
// kdt::exceptions::Exception naming the file when it cannot be read or is damaged.
std::vector<std::uint8_t> LisToutAvecSomme(const UniChemin& chemin);
}  // namespace Fichier

// A 64-bit checksum of a byte range: any change of one to a few bits, and
// any swap of 8-byte words, changes it.
std::uint64_t SommeControle64(const std::uint8_t* donnees, std::size_t taille);

class FichierMMap {
 public:
  // Whether the file ends with the control trailer of EcrisToutAvecSomme.
  enum class Controle { Aucun, Somme };

  FichierMMap() = default;
  // Maps the file; raises kdt::exceptions::Exception when it cannot. With
  // Controle::Somme the file must end with its trailer and its data match
  // the checksum, checked here (some 5 ms for 35 MB), else the exception
  // names the file; Taille() and Plage() then cover the data without the
  // trailer.
  explicit FichierMMap(const UniChemin& chemin, Controle controle = Controle::Aucun);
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
  // Checks the trailer and the data; returns the data's length.
  std::size_t VerifieSomme() const;
  void Libere();
  UniChemin chemin_;
  const std::uint8_t* donnees_ = nullptr;
  std::size_t taille_ = 0;     // the data's, without a trailer
  std::size_t tailleMap_ = 0;  // the mapping's
  bool ouvert_ = false;
};

}  // namespace kdt
