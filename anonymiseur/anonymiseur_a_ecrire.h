// What the anonymiser asks of the revision filters (their bodies are
// stand-ins for now; see the .cpp).
#pragma once

#include <cstdint>
#include <vector>

class ContexteAnalyse;
class Mot;
class SArbre;
struct Maman;

// A highlight bound of the revision filters: its prism and its tokens
// debut to fin - 1.
struct BorneAnonymisation {
  std::uint16_t prisme = 0;  // the framework prism's ePrisme value
  int debut = 0;
  int fin = 0;
};
inline constexpr std::uint16_t kPrismePersonne = 48;
inline constexpr std::uint16_t kPrismesNomsPropres[3] = {65, 61, 67};

// The prism writers' bounds of persons' names and named entities for the
// node, added to `bornes`; false when they added none.
bool AjouteBornesPrismesAnonymisation(SArbre* noeud, ContexteAnalyse* contexte, Maman* maman,
                                      std::vector<BorneAnonymisation>& bornes);
