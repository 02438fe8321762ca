// Small value types of the framework: identifiers and localisable texts.
#pragma once

#include <cstdint>
#include <string>

#include "kdt/chaine.h"
#include "kdt/chaine_localisable.h"

// A revision filter (prism): its 16-bit value; value / 4 indexes the filters.
struct IdPrisme {
  std::uint16_t valeur = 0;
  bool operator==(const IdPrisme&) const = default;
};

// Text with formatting (colour, style and size are the framework's).
struct UniChaineFormatee {
  kdt::ChaineN texte;
  std::uint32_t style = 0;
};

// An object of the framework that carries a static-description number.
struct ObjetDescription {
  std::uint32_t noDescription = 0;
};
