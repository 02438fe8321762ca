// Reading helpers of the French special-form scanners: a bounded reader of the
// text around a boundary and the building blocks of numbers.
//
// Offsets are relative to the boundary; a reader answers 0 for any offset
// before the start or from the end of the text, so no scanner can read out of
// bounds whatever it asks for. Internal to analex/formes_speciales*.cpp.
#pragma once

#include <cstdint>
#include <string_view>

#include "kdt/chaine.h"
#include "verbule/formes_speciales_caracteres.h"

namespace formes_fr {

constexpr std::int64_t kEchec = -1;

class Lecteur {
 public:
  Lecteur(const kdt::ChaineN& texte, std::uint64_t debut)
      : texte_(texte.Donnees()),
        longueur_(static_cast<std::int64_t>(texte.Longueur())),
        debut_(static_cast<std::int64_t>(debut)) {}
  char16_t operator[](std::int64_t k) const {
    const std::int64_t p = debut_ + k;
    return p >= 0 && p < longueur_ ? texte_[p] : u'\0';
  }
  // Characters from the boundary to the end of the text.
  std::int64_t Reste() const { return longueur_ - debut_; }
  std::int64_t Debut() const { return debut_; }
  // Whether relative offset k is before the text's last character (fin < L - 1).
  bool AvantDernier(std::int64_t k) const { return debut_ + k < longueur_ - 1; }
  // Text from relative offset a to b.
  kdt::ChaineN Texte(std::int64_t a, std::int64_t b) const;
  // The same characters, not copied.
  std::u16string_view Tranche(std::int64_t a, std::int64_t b) const;

 private:
  const char16_t* texte_;
  std::int64_t longueur_;
  std::int64_t debut_;
};

inline bool Chiffre(char16_t c) { return ClassesCar::EstChiffreAscii(c); }
// Length of the run of ASCII digits at k.
std::int64_t NbChiffres(const Lecteur& l, std::int64_t k);
// An attached sign + - ± – — at k: the offset after it, or k.
std::int64_t SigneAttache(const Lecteur& l, std::int64_t k);
// A sign set apart (- U+2011 – —, then spaces): the first non-space after it, or kEchec.
std::int64_t SigneDetache(const Lecteur& l);
// Plain integer part: 1-9 and digits, a lone 0, or 0 and one digit 1-9. End or kEchec.
std::int64_t EntierSimple(const Lecteur& l, std::int64_t k);
// Integer with grouped thousands, up to the last complete group; the style is
// the first separator (' ', ',', '.', or '\'' for both apostrophes).
bool EntierGroupe(const Lecteur& l, std::int64_t k, std::int64_t& fin, char16_t& style);
// The decimal separators a grouped integer of a style may be followed by.
bool SeparateurDecimalPermis(char16_t style, char16_t c);
// Separator at k, then one or more digits. End or kEchec.
std::int64_t DecimalesSimples(const Lecteur& l, std::int64_t k);
// Separator at k, three digits, then groups set apart by spaces. End or kEchec.
std::int64_t DecimalesGroupees(const Lecteur& l, std::int64_t k);
// Length of the longest Roman numeral at k (up to four M, subtractive
// notation), in capitals or in small letters; 0 when none.
std::int64_t LongueurRomain(const Lecteur& l, std::int64_t k, bool majuscules);
// Length of the French ordinal ending at k (e, es, è, ès, er, ers, re, res,
// em/ème/éme with optional e and s, ième and variants, ᵉ), letters in either
// case; 0 when none. The character after it is not examined.
std::int64_t LongueurTerminaisonOrdinale(const Lecteur& l, std::int64_t k);
// After optional spaces, a currency sign (and '%' when asked).
bool SymboleMonetaireSuit(const Lecteur& l, std::int64_t k, bool pourcent = false);

}  // namespace formes_fr
