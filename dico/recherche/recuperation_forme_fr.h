// French spelling recovery for approximate automaton look-ups: the generic
// graphic errors, the fixed French spelling rules (final consonants, endings
// in -er/-é/-ée, c/s before e, i, y, -tion/-sion, ...) and the table of French
// spelling variants (ph/f, qu/c, eau/o, als/aux, ...), written once as arcs
// tied to places of the typed text (kdt/recuperation_decrite.h).
//
// The tables are built at static initialisation and only read; the arcs of
// the last typed text are kept per thread: any number of searches may use it
// at once.
#pragma once

#include "kdt/automate.h"

namespace rdico {

// Fills the step's transformations; true when any.
bool RecuperationFormeFR(kdt::RecuperationFormeParams& p);
// Sets in `o` what a tolerant search with RecuperationFormeFR is told: its
// least costs (below) and its description.
void OptionsRecuperationFR(kdt::AutomateAcycliqueMin::OptionRecherche& o);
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
// The 64 variants, in table order.
extern const VarianteOrthographique kVariantesOrthographiques[64];

}  // namespace rdico
