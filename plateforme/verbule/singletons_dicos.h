// Process-wide dictionaries the framework keeps for language modules.
#pragma once

#include <cstdint>
#include <vector>

#include "kdt/chaine.h"

class EmplacementFichiers;

namespace diacro {
class DicoDiacro {
 public:
  virtual ~DicoDiacro() = default;
  static void LibereSingleton();
};
}  // namespace diacro

// One word's history as the historical dictionary keeps it: its entries,
// and the spelling-reform text added for display.
struct InfoHistorique {
  std::vector<kdt::ChaineN> entrees;
  kdt::ChaineN reforme;
};

// The historical dictionary: the dated history of words. The data files
// hold no history, so every word answers "none". Read-only once made: any
// thread.
class DicoHistorique {
 public:
  virtual ~DicoHistorique() = default;
  // A new historical dictionary over the data folder (caller-owned).
  static DicoHistorique* CreeDicoHistorique(const EmplacementFichiers& emplacements);
  // Whether word `noMot` has a history; its record and entry count are
  // written where asked (each may be null).
  virtual bool TrouveInfoPourNoMot(std::int32_t noMot, InfoHistorique* info, int* nombre, void* reserve) const;
  // Adds the spelling-reform text to a record.
  void AjouteInfoReforme(const kdt::ChaineN& texte, InfoHistorique& info) const { info.reforme = texte; }
  static void LibereSingleton();
};
