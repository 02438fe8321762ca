// DicoDiacroFR: the French diachronic dictionary (the history of words:
// etymologies and the languages they come from). No free source gives that
// history, so every word answers "none": no etymology, no language range.
//
// One object per process (VariableDicoDiacro), without state: any thread.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "kdt/chaine.h"

#include "verbule/singletons_dicos.h"

namespace diacro {

class DicoDiacroFR : public DicoDiacro {
 public:
  // The number of etymologies of the word (0: none known).
  int DonneCardinalitayEtymologie(std::uint32_t noMot) const;
  // The range of languages of the word's history ({0, 0}: none).
  std::pair<int, int> DonneRangeLanguesPourMot(std::uint32_t noMot, bool drapeau) const;
  // The word's etymologies, etymological groups and remark: none known.
  std::vector<kdt::ChaineN> DonneEtymologie(std::uint32_t noMot) const;
  std::vector<kdt::ChaineN> DonneGroupesEtymologiques(std::uint32_t noMot) const;
  kdt::ChaineN DonneRemarque(std::uint32_t noMot) const;
};

}  // namespace diacro
