// Small value types of the framework: identifiers and localisable texts.
#pragma once

#include <cstdint>
#include <string>

#include "kdt/chaine.h"
#include "kdt/chaine_localisable.h"

// The language module's revision filters (prisms), numbered by the module
// (constantes/prismes_fr.h), and the framework's own, known by number (0-304).
enum class ePrismeFR : std::uint16_t;
enum class ePrisme : std::uint16_t {};

// A revision filter (prism): the prism's number in bits 2 to 15 and its
// enumeration in bits 0 and 1 (1 the module's, 2 the framework's), so the
// same number names different prisms in the two enumerations. Value 0 (the
// default) means no prism.
struct IdPrisme {
  static constexpr std::uint16_t kBitsModule = 1, kBitsCadre = 2;
  std::uint16_t valeur = 0;

  constexpr IdPrisme() = default;
  constexpr IdPrisme(ePrismeFR n) : valeur(Code(static_cast<std::uint16_t>(n), kBitsModule)) {}
  constexpr IdPrisme(ePrisme n) : valeur(Code(static_cast<std::uint16_t>(n), kBitsCadre)) {}

  constexpr bool EstVide() const { return valeur == 0; }
  // The prism's number in its enumeration.
  constexpr std::uint16_t Numero() const { return static_cast<std::uint16_t>(valeur >> 2); }
  constexpr bool EstDuModule() const { return (valeur & 3) == kBitsModule; }
  constexpr bool EstDuCadre() const { return (valeur & 3) == kBitsCadre; }
  auto operator<=>(const IdPrisme&) const = default;

 private:
  static constexpr std::uint16_t Code(std::uint16_t n, std::uint16_t bits) {
    return static_cast<std::uint16_t>(n << 2 | bits);
  }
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
