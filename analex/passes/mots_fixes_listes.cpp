// The fixed words listed at a position, from the word numbers of its
// readings, for the rule groups refused at once.
#include <algorithm>
#include <utility>
#include <vector>

#include "analex/passes/notation_passes.h"

namespace passes {

namespace {

// Every (word number, fixed word) pair of the table, sorted by number, and a
// bit per number that is one (most numbers asked are none: one test).
struct IndexMotsFixes {
  std::vector<std::pair<std::int32_t, NoMotFixe>> paires;
  std::vector<NoMotFixe> mots;  // paires' fixed words, in the same order
  std::vector<std::uint64_t> presents;

  IndexMotsFixes() {
    for (int n = 1; n <= kNbMotsFixes; ++n) {
      const EntreeMotFixe& e = TableMotsFixes[n];
      const auto mot = static_cast<NoMotFixe>(n);
      paires.emplace_back(e.noMot, mot);
      for (int i = 0; i < e.nbAutresNos; ++i) paires.emplace_back(NoMotsAutresFormes[e.premierAutreNo + i], mot);
    }
    std::sort(paires.begin(), paires.end());
    paires.erase(std::unique(paires.begin(), paires.end()), paires.end());
    std::int32_t max = 0;
    for (const auto& [no, mot] : paires) {
      mots.push_back(mot);
      max = std::max(max, no);
    }
    presents.assign(static_cast<std::size_t>(max) / 64 + 1, 0);
    for (const auto& p : paires)
      if (p.first >= 0) presents[static_cast<std::size_t>(p.first) / 64] |= std::uint64_t{1} << (p.first % 64);
  }

  std::span<const NoMotFixe> Pour(std::int32_t no) const {
    if (no < 0 || static_cast<std::size_t>(no) / 64 >= presents.size() ||
        !((presents[static_cast<std::size_t>(no) / 64] >> (no % 64)) & 1u))
      return {};
    const auto debut = std::lower_bound(paires.begin(), paires.end(), std::pair<std::int32_t, NoMotFixe>{no, 0});
    auto fin = debut;
    while (fin != paires.end() && fin->first == no) ++fin;
    return {mots.data() + (debut - paires.begin()), static_cast<std::size_t>(fin - debut)};
  }
};

}  // namespace

std::span<const NoMotFixe> MotsFixesDuNo(std::int32_t no) {
  static const IndexMotsFixes index;
  return index.Pour(no);
}

void Position::LisMotsFixes() const {
  nbFixes_ = 0;
  for (const Mot* m : liste)
    for (const NoMotFixe n : MotsFixesDuNo(m->DonneNoMot())) {
      if (nbFixes_ == static_cast<int>(fixes_.size())) {
        nbFixes_ = -1;
        versionFixes_ = a.DonneVersionListes();
        return;
      }
      fixes_[static_cast<std::size_t>(nbFixes_++)] = n;
    }
  versionFixes_ = a.DonneVersionListes();
}

}  // namespace passes
