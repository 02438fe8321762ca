/*
 * Translates a main-dictionary word number into its placeholder fixed word. A lookup first tests a
 * small bit filter, then runs a binary search on a copy of the table sorted by word number. Both
 * structures are derived from MotsPresumes on first use, so rows are edited in that table alone.
 */
#include "constantes/mots_presumes.h"

#include <algorithm>
#include <bitset>

const std::array<LigneMotPresume, 72> MotsPresumes = {{
    {618, 17787}, {619, 17788}, {620, 19851}, {621, 19850}, {622, 107945}, {623, 20182}, {624, 20183}, {628, 107910},
    {629, 110710}, {630, 110711}, {631, 85990}, {632, 129769}, {633, 85991}, {634, 129770}, {635, 127141},
    {636, 25154}, {637, 25155}, {638, 81779}, {639, 81780}, {640, 192570}, {641, 192540}, {648, 156348},
    {649, 119203}, {650, 119226}, {651, 120042}, {652, 119200}, {653, 119231}, {654, 120047}, {655, 119227},
    {656, 120043}, {657, 120016}, {658, 119213}, {659, 119202}, {660, 119197}, {661, 119206}, {662, 119229},
    {663, 120045}, {664, 119210}, {665, 119222}, {666, 120038}, {667, 119204}, {668, 119198}, {669, 119219},
    {670, 120035}, {671, 119205}, {672, 120026}, {673, 120018}, {674, 119207}, {675, 119211}, {676, 119208},
    {677, 119201}, {678, 119217}, {679, 120033}, {680, 119223}, {681, 120039}, {682, 119209}, {683, 119212},
    {684, 119216}, {685, 119224}, {686, 120040}, {687, 119228}, {688, 119199}, {689, 119221}, {690, 119214},
    {691, 119215}, {692, 120031}, {693, 119218}, {694, 119220}, {695, 120036}, {696, 119225}, {697, 120041},
    {698, 119230},
}};

namespace {

// The rows by dictionary number (rows of one number in table order): every
// new reading asks its number.
const std::array<LigneMotPresume, 72>& ParNoMot() {
  static const std::array<LigneMotPresume, 72> lignes = [] {
    std::array<LigneMotPresume, 72> t = MotsPresumes;
    // The sort must be stable: lower_bound lands on the first of equal numbers, which then is the
    // earliest row of MotsPresumes.
    std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.noMot < b.noMot; });
    return t;
  }();
  return lignes;
}

// The rows' numbers by their low bits: most numbers asked have no row and
// are turned away before the search.
constexpr std::size_t kBitsFiltre = 4096;
const std::bitset<kBitsFiltre>& FiltreNoMot() {
  static const std::bitset<kBitsFiltre> filtre = [] {
    std::bitset<kBitsFiltre> f;
    // 17787 sets bit 1403 (17787 - 4 * 4096). 21883 falls on the same bit without having a row, so
    // a set bit only means that the search is needed.
    for (const LigneMotPresume& l : MotsPresumes) f.set(static_cast<std::uint32_t>(l.noMot) % kBitsFiltre);
    return f;
  }();
  return filtre;
}

}  // namespace

// Works because no row has fixed word 0, which leaves 0 free to mean "none".
bool EstNoMotPresume(std::int32_t noMot) { return DonneNoFixePourMotPresume(noMot) != 0; }

NoMotFixe DonneNoFixePourMotPresume(std::int32_t noMot) {
  // The unsigned cast keeps the bit index within 0-4095 for negative numbers too; -1 gives 4095.
  if (!FiltreNoMot().test(static_cast<std::uint32_t>(noMot) % kBitsFiltre)) return NoMotFixe{0};
  const auto& t = ParNoMot();
  const auto l =
      std::lower_bound(t.begin(), t.end(), noMot, [](const LigneMotPresume& a, std::int32_t n) { return a.noMot < n; });
  // The end test must come first: a number above the largest row, 192570, leaves nothing to
  // dereference.
  return l != t.end() && l->noMot == noMot ? l->noFixe : NoMotFixe{0};
}
