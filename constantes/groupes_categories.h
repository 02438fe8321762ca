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
bool EstCategorieDansGroupe(std::uint16_t categorie, std::uint16_t codeGroupe);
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
}  // namespace groupes_categories_detail
