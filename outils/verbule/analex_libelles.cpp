// Labels of the category codes (full form), for the host's display.
#include <cstdint>
#include <string>

#include "constantes/libelles_categories.h"

// The full label of a category code, or its number when it has none.
std::string LibelleDeCategorie(std::uint16_t code) {
  const kdt::ChaineN& libelle = LibelleCategorie(code, 2);
  return libelle.EstVide() ? std::to_string(code) : libelle.PreteUTF8();
}
