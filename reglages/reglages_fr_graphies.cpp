// The spelling choice between traditional and rectified spellings.
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {
// Values other than 0, 1 and 2 make all three tests below false.
std::int32_t ChoixGraphie(const ReglagesFR& r) {
  return r.Entier(reglages_fr::pos::kRectificationChoixRectificationOrthographe);
}
}  // namespace

// Ignores the ambiguity setting, so choice 2 is false here even when EstOrthographeRectifiee is
// true.
bool ReglagesFR::ImposeGraphieRectifiee() const { return ChoixGraphie(*this) == 1; }
bool ReglagesFR::ImposeGraphieTraditionnelle() const { return ChoixGraphie(*this) == 0; }
bool ReglagesFR::AccepteDeuxGraphies() const { return ChoixGraphie(*this) == 2; }
