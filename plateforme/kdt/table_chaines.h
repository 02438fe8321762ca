// A sorted table of texts on disk, each with a place (an offset the owner
// gives it), looked up by bisection.
//
// Layout: Elias count n, n u32 offsets (from the position after them) of the
// entries, then the entries in ascending UTF-16 order, each a string and an
// Elias place. The reader keeps pointers into the caller's mapping (which
// must outlive it) and is read-only: any thread may look up.
#pragma once

#include <cstdint>
#include <map>

#include "kdt/chaine.h"
#include "kdt/serialiseurs.h"

namespace kdt {

class FichierMMap;

class TableChaineSurDisqueNoyau {
 public:
  // Opens the table at `debut`; a damaged table raises the view's exception.
  void Init(const FichierMMap& fichier, std::uint64_t debut);
  std::uint32_t NbChaines() const { return nb_; }
  std::uint64_t DonneTailleTotal() const { return taille_; }
  // The place of `texte`; false when absent.
  bool PlacePourChaine(const ChaineN& texte, std::uint64_t& place) const;

 private:
  const FichierMMap* fichier_ = nullptr;
  std::uint64_t offsets_ = 0;
  std::uint64_t entrees_ = 0;
  std::uint32_t nb_ = 0;
  std::uint64_t taille_ = 0;
};

class EcrivainTableChaines {
 public:
  void Ajoute(const ChaineN& texte, std::uint64_t place) { entrees_[texte.U16()] = place; }
  void Termine(TamponEcriture& sortie) const;

 private:
  std::map<std::u16string, std::uint64_t> entrees_;
};

}  // namespace kdt
