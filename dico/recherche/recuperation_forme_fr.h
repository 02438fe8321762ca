// French spelling recovery for approximate automaton look-ups: the generic
// graphic errors, the fixed French spelling rules (final consonants, endings
// in -er/-é/-ée, c/s before e, i, y, -tion/-sion, ...) and the table of French
// spelling variants (ph/f, qu/c, eau/o, als/aux, ...).
//
// Stateless; the tables are built at static initialisation and only read, so
// any number of searches may use it at once.
#pragma once

#include "kdt/automate.h"

namespace rdico {

// Fills the step's transformations; true when any.
bool RecuperationFormeFR(kdt::RecuperationFormeParams& p);
// No transformation RecuperationFormeFR offers costs less (the searches'
// OptionRecherche::CoutMinimalRecuperation).
inline constexpr std::uint8_t kCoutMinimalRecuperationFR = 1;
// Below this cost left, RecuperationFormeFR offers only the typed character
// (folded), the path's last one or the next typed one
// (OptionRecherche::CoutMinimalAutreCaractere).
inline constexpr std::uint8_t kCoutMinimalAutreCaractereFR = 2;

// One row of the variant table.
struct VarianteOrthographique {
  const char16_t* tape;
  const char16_t* alternative;
  std::uint8_t cout;
  bool finDeMot;
};
// The 61 variants, in table order.
extern const VarianteOrthographique kVariantesOrthographiques[61];

}  // namespace rdico
