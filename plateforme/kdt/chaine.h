// UTF-16 text of the core library.
//
// ChaineN is a value type: copies are independent, and a const object may be
// read from several threads at once. A default-constructed ChaineN is the null
// string (EstNulle() true); ChaineN("") is empty but not null. Operations that
// take an index never read out of bounds: positions are clamped to the length.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace kdt {

// Equal texts, told by their bytes four units at a time, inline: the
// standard traits of char16_t compare one unit at a time, with two tests
// each, and most texts compared are words, too short to pay for a call.
inline bool MemesUnites(std::u16string_view a, std::u16string_view b) noexcept {
  std::size_t n = a.size();
  if (n != b.size()) return false;
  const char16_t *x = a.data(), *y = b.data();
  for (; n >= 4; n -= 4, x += 4, y += 4) {
    std::uint64_t u, v;
    std::memcpy(&u, x, sizeof u);
    std::memcpy(&v, y, sizeof v);
    if (u != v) return false;
  }
  if (n >= 2) {
    std::uint32_t u, v;
    std::memcpy(&u, x, sizeof u);
    std::memcpy(&v, y, sizeof v);
    if (u != v) return false;
    x += 2, y += 2, n -= 2;
  }
  return n == 0 || *x == *y;
}

class ChaineN {
 public:
  ChaineN() = default;
  ChaineN(const char* utf8);  // NOLINT: implicit, as literals are everywhere
  ChaineN(std::string_view utf8);
  ChaineN(const std::string& utf8) : ChaineN(std::string_view(utf8)) {}
  ChaineN(std::u16string texte) : texte_(std::move(texte)), nulle_(false) {}
  ChaineN(const char16_t* texte) : texte_(texte ? texte : u""), nulle_(texte == nullptr) {}
  ChaineN(const char16_t* texte, std::size_t longueur) : texte_(texte, longueur), nulle_(false) {}

  // Invalid UTF-8 is replaced as in Utf8VersUtf16, which says whether there was any.
  static ChaineN DepuisUTF8(std::string_view utf8, bool* malforme = nullptr);

  bool EstNulle() const { return nulle_; }
  bool EstVide() const { return texte_.empty(); }
  std::size_t Longueur() const { return texte_.size(); }
  char16_t operator[](std::size_t i) const { return i < texte_.size() ? texte_[i] : u'\0'; }
  const char16_t* Donnees() const { return texte_.c_str(); }
  const std::u16string& U16() const { return texte_; }
  std::u16string_view Vue() const { return texte_; }
  // Hands the text over (its buffer with it, for reuse) and leaves the
  // string null and empty.
  std::u16string Libere() {
    nulle_ = true;
    std::u16string t = std::move(texte_);
    texte_.clear();
    return t;
  }
  // The text becomes a + b + c, written in its own buffer (not null).
  ChaineN& Assigne(std::u16string_view a, std::u16string_view b = {}, std::u16string_view c = {}) {
    texte_.assign(a);
    texte_.append(b).append(c);
    nulle_ = false;
    return *this;
  }
  // The string itself, the text made not null: for the reserve of kept
  // texts, which trades its buffer in place (textes_gardes.h).
  std::u16string& Tampon() noexcept {
    nulle_ = false;
    return texte_;
  }
  // Null and empty, its buffer kept.
  void Annule() noexcept {
    texte_.clear();
    nulle_ = true;
  }

  // Text as UTF-8; unpaired surrogates become U+FFFD.
  std::string PreteUTF8() const;

  bool CommencePar(const ChaineN& debut) const;
  bool TerminePar(const ChaineN& fin) const;
  bool Contient(const ChaineN& partie) const;
  // Offset of the first occurrence at or after `depuis`, or -1.
  long Trouve(const ChaineN& partie, std::size_t depuis = 0) const;
  ChaineN SousChaine(std::size_t debut, std::size_t longueur = std::u16string::npos) const;

  ChaineN& Remplace(const ChaineN& de, const ChaineN& vers);
  ChaineN& AjouteDebut(const ChaineN& texte);
  ChaineN& AjouteFin(const ChaineN& texte);
  ChaineN& AjouteFin(char16_t c);
  ChaineN& EnleveDebut(std::size_t n);
  ChaineN& EnleveFin(std::size_t n);
  // Runs of blanks become one space, a lone no-break or thin space stays;
  // leading and trailing blanks go.
  ChaineN& ConsolideBlancs();
  // Every apostrophe (U+0027, U+2019, U+02BC, U+2018 used as one) becomes U+2019.
  ChaineN& NormaliseApostrophe();
  // Every character that is not a letter (UniCaractere::EstLettre) goes.
  ChaineN& EnleveCarNonAlpha();
  // Ligatures œ, æ, ﬁ, ﬂ, ﬀ, ﬃ, ﬄ, ﬅ, ﬆ are written out.
  ChaineN& Deligature();
  ChaineN& Minusculise();
  ChaineN& Majusculise();
  ChaineN& MajusculisePremiereLettre();

  ChaineN operator+(const ChaineN& autre) const;
  ChaineN& operator+=(const ChaineN& autre) { return AjouteFin(autre); }
  bool operator==(const ChaineN& autre) const { return MemesUnites(texte_, autre.texte_); }
  std::strong_ordering operator<=>(const ChaineN& autre) const { return texte_ <=> autre.texte_; }

 private:
  std::u16string texte_;
  bool nulle_ = true;
};

using UniChaine = ChaineN;

// UTF-8 to UTF-16. Every maximal invalid subpart (a stray or truncated
// sequence, an overlong form, an encoded surrogate, a code point past
// U+10FFFF) becomes one U+FFFD; `malforme`, when given, tells whether there
// was any.
std::u16string Utf8VersUtf16(std::string_view utf8, bool* malforme = nullptr);
std::string Utf16VersUtf8(std::u16string_view utf16);

// Character classes of the core library (Unicode-aware for the BMP).
namespace UniCaractere {
bool EstMajuscule(char16_t c);
bool EstMinuscule(char16_t c);
bool EstLettreHorsAscii(char16_t c);
// A letter of any script; in ASCII, A-Z and a-z.
inline bool EstLettre(char16_t c) {
  if (c < 0x80) return static_cast<char16_t>(c | 0x20) >= u'a' && static_cast<char16_t>(c | 0x20) <= u'z';
  return EstLettreHorsAscii(c);
}
inline bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }
bool EstVoyelleOuH(char16_t c);
// U+0027, U+2019 and U+02BC.
inline bool EstApostrophe(char16_t c) { return c == u'\'' || c == u'\u2019' || c == u'\u02BC'; }
// EstBlanc outside the printable ASCII range.
bool EstBlancHorsImprimable(char16_t c);
// Spaces and line ends.
inline bool EstBlanc(char16_t c) { return !(c > u' ' && c < u'\u0085') && EstBlancHorsImprimable(c); }
// Line ends: LF, CR, NEL U+0085, LS U+2028, PS U+2029 (not the vertical
// tab, which opens and closes spans in rich texts).
bool EstFinDeLigne(char16_t c);
// Characters without a glyph that do not separate words: zero-width space,
// non-joiner and joiner, word joiner, zero-width no-break space U+FEFF.
bool EstInvisible(char16_t c);
bool EstSeparateurDeMots(char16_t c);
char16_t MinusculeHorsAscii(char16_t c);
char16_t MajusculeHorsAscii(char16_t c);
char16_t SansAccentHorsAscii(char16_t c);
inline char16_t Minuscule(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
  return MinusculeHorsAscii(c);
}
inline char16_t Majuscule(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
  return MajusculeHorsAscii(c);
}
// The letter without its diacritics (é → e, Ç → C); other characters unchanged.
inline char16_t SansAccent(char16_t c) { return c < 0xC0 ? c : SansAccentHorsAscii(c); }
}  // namespace UniCaractere

}  // namespace kdt

template <>
struct std::hash<kdt::ChaineN> {
  std::size_t operator()(const kdt::ChaineN& c) const noexcept { return std::hash<std::u16string>{}(c.U16()); }
};
