// Small value types of the framework: identifiers and localisable texts.
#pragma once

#include <cstdint>
#include <string>

#include "kdt/chaine.h"
#include "kdt/chaine_localisable.h"

// A revision filter (prism): its 16-bit value; value / 4 indexes the filters.
struct IdPrisme {
  std::uint16_t valeur = 0;
  bool EstVide() const { return valeur == 0; }
  auto operator<=>(const IdPrisme&) const = default;
};

// A language-guide article: its language (1 French) and its number.
struct IdArticle {
  std::int32_t langue = 0;
  std::int32_t numero = 0;
  bool operator==(const IdArticle&) const = default;
};

// A replacement proposed with a finding: a text and a kind. Kind 0 with an
// empty text is no suggestion (kSansSuggestion); kind 1 proposes to delete.
struct TypeSuggestion {
  kdt::ChaineN texte;
  std::uint8_t sorte = 0;
  bool EstVide() const { return sorte == 0 && texte.EstVide(); }
  bool operator==(const TypeSuggestion&) const = default;
};
inline const TypeSuggestion kSansSuggestion{};
inline const TypeSuggestion kSuggereSuppression{kdt::ChaineN(), 1};

// Text with formatting (colour, style and size are the framework's).
struct UniChaineFormatee {
  kdt::ChaineN texte;
  std::uint32_t style = 0;
};

// An object of the framework that carries a static-description number.
struct ObjetDescription {
  std::uint32_t noDescription = 0;
};

// Markers of message texts: the placeholder of a long literal kept aside
// (explanations of syntactic functions), and the bounds of a usage mark's XML.
inline constexpr const char* kCarChnFn = "\xEF\xBF\xBC";
inline constexpr const char16_t* kDebutMarques = u"\u0002";
inline constexpr const char16_t* kFinMarques = u"\u0003";
