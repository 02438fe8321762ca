/*
 * Answers whether one semantic class descends from another by testing a single bit. On first use,
 * the parent links are closed into one set per class, holding the ranks of the class and of all
 * its ancestors; later queries only read these sets. A rank is a position in the sorted array of
 * class codes, and both the building and the queries go through it.
 */
#include "cooc/classes_semantiques.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "constantes/codes_composes.h"
#include "constantes/ensembles_codes.h"

namespace {
using namespace classes_semantiques_detail;

struct Hierarchie {
  std::array<std::uint16_t, kNbClassesSemantiques> classes{};
  std::array<EnsembleClasse, kNbClassesSemantiques> ensembles{};

  Hierarchie() {
    // The codes must be filled first and in rising order, because Rang, used by each step below,
    // finds them by binary search.
    for (int i = 0; i < kNbClassesSemantiques; ++i) classes[i] = DonneClasseSemantique(i);
    std::vector<std::vector<std::uint16_t>> parents(kNbClassesSemantiques);
    for (std::size_t i = 0; i < kNbLiens; ++i) parents[Rang(kLiens[i][0])].push_back(Rang(kLiens[i][1]));
    std::vector<bool> fait(kNbClassesSemantiques, false);
    for (std::uint16_t r = 0; r < kNbClassesSemantiques; ++r) Ferme(r, parents, fait);
    // Must follow the closure: descendants have already merged this class's bits and keep them,
    // while the class itself ends up with no ancestor, not even itself.
    ensembles[Rang(2008)] = EnsembleClasse{};
  }
  std::uint16_t Rang(std::uint16_t code) const {
    auto it = std::lower_bound(classes.begin(), classes.end(), code);
    // An unknown code gets rank 0, the same as the first class of the array.
    return it != classes.end() && *it == code ? static_cast<std::uint16_t>(it - classes.begin()) : 0;
  }
  // The hierarchy has no cycle: the recursion ends at the classes without parent.
  void Ferme(std::uint16_t r, const std::vector<std::vector<std::uint16_t>>& parents, std::vector<bool>& fait) {
    // Reaching a class again through another parent costs nothing, as its set is already complete.
    if (fait[r]) return;
    EnsembleClasse e{};
    // Words run from high to low: rank 70 is bit 6 of word 7. Setting its own bit makes each class
    // its own ancestor at this stage.
    e[8 - r / 64] |= std::uint64_t{1} << (r % 64);
    for (std::uint16_t p : parents[r]) {
      Ferme(p, parents, fait);
      for (std::size_t w = 0; w < 9; ++w) e[w] |= ensembles[p][w];
    }
    ensembles[r] = e;
    fait[r] = true;
  }
};

const Hierarchie& LaHierarchie() {
  // Built by the first caller; C++ makes concurrent callers wait until construction is finished.
  static const Hierarchie h;
  return h;
}

bool Dans(const std::uint16_t* codes, std::size_t n, std::uint16_t code) {
  return std::binary_search(codes, codes + n, code);
}
}  // namespace

std::uint16_t RangClasse(std::uint16_t code) { return LaHierarchie().Rang(code); }

bool EnsembleContient(const EnsembleClasse& ensemble, unsigned rang) {
  // Nine words hold ranks 0 to 575; at 576 the unsigned word index 8 - 9 would wrap around.
  if (rang > 575) throw std::out_of_range("rang de classe " + std::to_string(rang));
  return (ensemble[8 - rang / 64] >> (rang % 64)) & 1;
}

EnsembleClasse DonneEnsembleClasse(std::uint16_t code) {
  // Codes from 4406 up get an empty set, where an unknown lower code gets the set of rank 0.
  if (code >= 4406) return EnsembleClasse{};
  return LaHierarchie().ensembles[RangClasse(code)];
}

bool EstClasseDe(std::uint16_t classe, std::uint16_t ancetre) {
  return EnsembleContient(DonneEnsembleClasse(classe), RangClasse(ancetre));
}

bool EstClasseAvecDrapeau3(std::uint16_t code) {
  return EstTraitAvecDescripteur(code) && Dans(kPartieCompatible, kNbPartieCompatible, code);
}

bool EstClasseAvecDrapeau4(std::uint16_t code) {
  // The binary search requires the list to be sorted by code.
  return EstTraitAvecDescripteur(code) && Dans(kEnsembleCompatible, kNbEnsembleCompatible, code);
}
