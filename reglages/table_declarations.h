// The declarations of the French settings, one row per setting in panel and
// declaration order (constant data, generated from the settings tables).
#pragma once

#include <cstddef>
#include <cstdint>

namespace reglages_fr {

// Position of a setting: panel vector and index in it.
struct PositionReglage {
  std::uint8_t panneau;
  std::uint16_t index;
};

// Arguments of one declaration. `classe` is 'R' (Reglage), 'B' (boolean) or
// 'E' (integer); `parent` -1 for none; `cle` null for no key, "" for the
// empty key; `titre` and `aide` "" when empty.
struct DeclarationReglage {
  std::uint8_t panneau;
  std::uint16_t index;
  std::uint8_t type;
  char classe;
  std::int16_t parent;
  std::int32_t valeur;
  std::uint32_t options;
  std::uint32_t impact;
  std::uint8_t synchro;
  const char* cle;
  const char* nom;
  const char* titre;
  const char* aide;
};

inline constexpr std::size_t kNbDeclarations = 535;
inline constexpr std::size_t kNbPanneauxDeclares = 14;

extern const DeclarationReglage kDeclarations[kNbDeclarations];

}  // namespace reglages_fr
