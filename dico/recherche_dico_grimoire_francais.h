// The search engine of the main French dictionary, over seven
// memory-mapped files.
//
// Owned by its creator; its queries are read-only.
#pragma once

#include <array>

#include "kdt/chemin.h"
#include "verbule/recherche_dico.h"

class ContextePerso;

namespace rdico {
class RechercheDicoGrimoireFrancais : public InterfaceRechercheDico {
 public:
  // The seven files, in this order: typed-prefix automaton, anagram
  // automaton, advanced-search index, phonetic index, definitions and
  // locutions index, word-token automaton, form-by-number index.
  RechercheDicoGrimoireFrancais(const ContextePerso& contexte, std::array<kdt::UniChemin, 7> fichiers);
  const std::array<kdt::UniChemin, 7>& Fichiers() const { return fichiers_; }

 private:
  std::array<kdt::UniChemin, 7> fichiers_;
};
}  // namespace rdico
