// A file read and written by position (kdt::Fichier holds the whole-file
// reads and writes): open for reading and/or writing, move, read and write
// some bytes, flush, close.
//
// One object belongs to one thread at a time. Failures are answers (false,
// short counts), never exceptions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "kdt/chemin.h"

namespace kdt {

class FichierES {
 public:
  explicit FichierES(UniChemin chemin) : chemin_(std::move(chemin)) {}
  FichierES(const FichierES&) = delete;
  FichierES& operator=(const FichierES&) = delete;
  virtual ~FichierES() { Ferme(); }

  const UniChemin& Chemin() const { return chemin_; }
  bool ExistsOnDisk() const;
  // 3 opened for reading and writing, 1 for reading only, 0 not opened.
  int TenteOuvreEnLectureEtOuEcriture();
  bool EstOuvert() const { return f_ != nullptr; }
  bool Positionne(std::int64_t depuisDebut);
  std::size_t ReadSome(void* destination, std::size_t n);
  std::size_t WriteSome(const void* source, std::size_t n);
  bool EcrisTampon();
  // Takes a shared advisory lock on the open file (released when it is
  // closed); false when another holder keeps it locked exclusively, or when
  // the file is not open.
  bool VerrouillePartage();
  void Ferme();

 private:
  UniChemin chemin_;
  std::FILE* f_ = nullptr;
};

}  // namespace kdt
