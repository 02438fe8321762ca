#include "analex/regles_sequences.h"

#include <vector>

#include "constantes/table_mots_fixes.h"

namespace {
std::vector<RegleSequenceMots>& Table() {
  static std::vector<RegleSequenceMots> table;
  return table;
}
}  // namespace

std::span<const RegleSequenceMots> ReglesSequencesMots() { return Table(); }

void MetsReglesSequencesMots(const RegleSequenceMots* regles, std::size_t nombre) {
  Table().assign(regles, regles + nombre);
}

std::span<const RegleSequenceMots> TrouveReglesDuMot(std::int32_t noMot) {
  const std::vector<RegleSequenceMots>& t = Table();
  if (noMot <= 0) return {};
  std::size_t i = 0;
  while (i < t.size() && DonneNoMotPourMotFixe(t[i].noMotDeclencheur) != noMot) ++i;
  std::size_t j = i;
  while (j < t.size() && DonneNoMotPourMotFixe(t[j].noMotDeclencheur) == noMot) ++j;
  return std::span<const RegleSequenceMots>(t.data() + i, j - i);
}
