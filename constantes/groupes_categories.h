// Category groups: 94 category codes that name sets of categories, and the
// membership test the rules use.
//
// The masks are built once by ConstruisMasquesGroupesCategories (under the
// corrector's one-time initialisation) and only read afterwards, on any
// thread, without a lock. They are never released.
#pragma once

#include <cstdint>

inline constexpr int kNbGroupes = 94;
inline constexpr int kNbCategories = 763;

// True when `categorie` belongs to the group named by `codeGroupe`, directly
// or through nested groups; false for codes above 762 and non-group codes.
// Inline: the rules' tests ask it millions of times a corpus.
inline bool EstCategorieDansGroupe(std::uint16_t categorie, std::uint16_t codeGroupe);
// True for the 94 group codes and 574.
bool EstCodeGroupe(std::uint16_t categorie);
// Group number 1-94 of a group code, 0 for another code up to 762, -1 above.
int DonneNoGroupeCategorie(std::uint16_t categorie);
// Class flags of a category code (bit 0: class 1); 0 above 762.
std::uint8_t DonneDrapeauxClasseCategorie(std::uint16_t categorie);
// Builds the masks (InitialiseGroupesCategories of analyse/index_regles.h
// builds them with the rule-table index).
void ConstruisMasquesGroupesCategories();
bool MasquesGroupesConstruits();

namespace groupes_categories_detail {
struct DefinitionGroupe {
  std::uint16_t code;
  const std::uint16_t* membres;  // ended by 0xFFFF; null when the group has no list
};
// In group-number order (entry i is group i + 1).
extern const DefinitionGroupe kDefinitionsGroupes[kNbGroupes];
// Bit g - 1 of masquesGroupes[c] is set when category c belongs to group
// number g; groupesDesMasques gives the group number of each group code,
// copied with the masks so that the membership test reads two plain tables
// (0 until the masks are built, when every mask is empty too).
extern std::uint32_t masquesGroupes[kNbCategories][3];
extern std::uint8_t groupesDesMasques[kNbCategories];
}  // namespace groupes_categories_detail

inline bool EstCategorieDansGroupe(std::uint16_t categorie, std::uint16_t codeGroupe) {
  using namespace groupes_categories_detail;
  if (codeGroupe >= kNbCategories || categorie >= kNbCategories) return false;
  const int g = groupesDesMasques[codeGroupe];
  if (g == 0) return false;
  return (masquesGroupes[categorie][(g - 1) / 32] >> ((g - 1) % 32)) & 1u;
}
