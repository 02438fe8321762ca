// Character classes and small text tests shared by the special-form scanners.
//
// Free functions without state; any code unit is accepted, unpaired
// surrogates included (they belong to no class).
#pragma once

#include "kdt/chaine.h"

namespace ClassesCar {

// 0-9 only.
constexpr bool EstChiffreAscii(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr bool EstChiffre19(char16_t c) { return c >= u'1' && c <= u'9'; }
constexpr bool EstLettreAscii(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
// Dashes: hyphen-minus, figure dash, en dash, em dash, horizontal bar, minus sign.
constexpr bool EstTiret(char16_t c) {
  return c == u'-' || c == u'\u2012' || c == u'\u2013' || c == u'\u2014' || c == u'\u2015' || c == u'\u2212';
}
// Hyphens (traits d'union): hyphen-minus (both a dash and a hyphen), the
// hyphen, the non-breaking hyphen and the soft hyphen.
constexpr bool EstTDU(char16_t c) { return c == u'-' || c == u'\u2010' || c == u'\u2011' || c == u'\u00AD'; }
constexpr bool EstTiretOuTDU(char16_t c) { return EstTiret(c) || EstTDU(c); }
// Blanks other than line ends.
inline bool EstEspace(char16_t c) { return !kdt::UniCaractere::EstFinDeLigne(c) && kdt::UniCaractere::EstBlanc(c); }
inline bool EstAlphaNumerique(char16_t c) {
  return kdt::UniCaractere::EstLettre(c) || kdt::UniCaractere::EstChiffre(c);
}
inline bool EstVoyelle(char16_t c) {
  switch (kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(c))) {
    case u'a':
    case u'e':
    case u'i':
    case u'o':
    case u'u':
    case u'y':
      return true;
    default:
      return c == u'œ' || c == u'Œ' || c == u'æ' || c == u'Æ';
  }
}
// Letters of Latin-1 used by the French scanners: A-Z, a-z, U+00C0-U+00FF but
// × Ø Þ ß ÷ ø þ, and Ÿ.
constexpr bool EstLettreLatine(char16_t c) {
  if (EstLettreAscii(c) || c == u'\u0178') return true;
  if (c < 0xC0 || c > 0xFF) return false;
  return c != 0xD7 && c != 0xD8 && c != 0xDE && c != 0xDF && c != 0xF7 && c != 0xF8 && c != 0xFE;
}
// Capitals of the same set: A-Z, U+00C0-U+00D6, U+00D9-U+00DD, Ÿ.
constexpr bool EstMajusculeLatine(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD9 && c <= 0xDD) || c == u'\u0178';
}
// Currency signs $ ¢ £ ¥ ₤ € (not ¤).
constexpr bool EstSymboleMonetaire(char16_t c) {
  return c == u'$' || c == u'\u00A2' || c == u'\u00A3' || c == u'\u00A5' || c == u'\u20A4' || c == u'\u20AC';
}

// Length of a manual section glued to a program name, read at offset 0 of
// `lire` (code unit at an offset, 0 past the text): «(», a digit, up to three
// lower-case ASCII letters or digits, «)» («(1)», «(3pm)»); 0 when none.
template <typename Lire>
int LongueurSectionDeManuel(Lire lire) {
  if (lire(0) != u'(' || !EstChiffreAscii(lire(1))) return 0;
  for (int k = 2; k <= 5; ++k) {
    const char16_t c = lire(k);
    if (c == u')') return k + 1;
    if (!EstChiffreAscii(c) && !(c >= u'a' && c <= u'z')) return 0;
  }
  return 0;
}

}  // namespace ClassesCar

// Text tests of the framework used around the special forms.
namespace chaineling {

bool ContientBlanc(const kdt::ChaineN& texte);
bool ContientJusteDesLettres(const kdt::ChaineN& texte);   // non-empty, letters only
bool ContientJusteDesChiffres(const kdt::ChaineN& texte);  // non-empty, 0-9 only
bool ContientUneLettre(const kdt::ChaineN& texte);
bool ContientUnChiffre(const kdt::ChaineN& texte);
bool ASlmtDesMajuscules(const kdt::ChaineN& texte);  // has letters, none in lower case
bool ASlmtDesMinuscules(const kdt::ChaineN& texte);  // has letters, none in upper case
// Non-empty and made only of the letters I V X L C D M, or only of i v x l c d m.
bool PeutEtreChiffreRomain(const kdt::ChaineN& texte);
// An address (mail or web) that cannot be one: blanks inside, no dot in its
// host, an empty part around '@', or a dot at either end.
bool UrlInvalide(const kdt::ChaineN& texte);
// The whole text is an e-mail address, as the address scanner reads one,
// with a dot in its host.
bool ChaineEstUneAdresseElectronique(const kdt::ChaineN& texte);
// Case-insensitive equality (the comparison option the scanners call 4).
bool EgalSansCasse(const kdt::ChaineN& a, const kdt::ChaineN& b);
// The text without its word separators (blanks, hyphens, apostrophes).
kdt::ChaineN SupprimeSeparateursDeMots(const kdt::ChaineN& texte);
// Holds a character foreign to French text: anything but the letters of the
// French alphabet (a-z, à â ä ç é è ê ë î ï ô ö ù û ü ÿ, œ, æ, in either
// case), ASCII digits, punctuation and symbols, blanks, and the French
// typographic signs (’ ‘ « » “ ” ‐ ‑ – — … and the no-break spaces).
bool ContientCaractereSpecial(const kdt::ChaineN& texte);
// `tape` is `forme` with one or more «s» added at the ends of its words
// (words split at blanks, hyphens and apostrophes), nothing else changed;
// `petits` receives how many of them end a word of at most three letters
// of a form of several words.
bool AUnAjoutsDeSSurPetitMots(const kdt::ChaineN& tape, const kdt::ChaineN& forme, int& petits);

}  // namespace chaineling
