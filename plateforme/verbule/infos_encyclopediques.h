// The framework's encyclopedic filters of a word: the encyclopedic
// information numbers (their texts come from the dictionary) with a kind
// byte, and their serialised list: Elias count, then per item the Elias
// number and the kind byte. Plain values; any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "kdt/serialiseurs.h"

struct InfoFiltreEncyclopedique {
  std::uint32_t NoInfo = 0;
  std::uint8_t Genre = 0;
  bool operator==(const InfoFiltreEncyclopedique&) const = default;
};
using ListeInfoFiltreEncyclopedique = std::vector<InfoFiltreEncyclopedique>;

namespace SerialiseListeInfoFiltreEncyclopedique {
// Replaces `liste`; damaged data raises the view's exception.
void Lis(kdt::TamponMemoire& flux, ListeInfoFiltreEncyclopedique& liste);
void Ecris(kdt::TamponEcriture& sortie, const ListeInfoFiltreEncyclopedique& liste);
}  // namespace SerialiseListeInfoFiltreEncyclopedique
