/*
 * Reads the layout of a typed number and writes the number again with chosen separators.
 * DetermineFormatNombre cuts the text into prefix, integer part, decimals and suffix;
 * FormateNombre takes that layout back along with the digits and separators to use. The caller
 * carries the triad separators and the regularity flag from one to the other, since the layout
 * does not hold them.
 */
#include "verbule/formats_nombres.h"

namespace {

using kdt::UniCaractere::EstApostrophe;
using kdt::UniCaractere::EstBlanc;
using kdt::UniCaractere::EstChiffre;

bool EstSeparateurPermis(char16_t c, bool blancs) {
  return c == u',' || c == u'.' || EstApostrophe(c) || (blancs && EstBlanc(c));
}

// The first character of `t` that is not a digit, 0 when none.
char16_t PremierSeparateur(const std::u16string& t) {
  for (char16_t c : t)
    if (!EstChiffre(c)) return c;
  return 0;
}

// One separator kind, groups of three after a first group of one to three.
bool EstGroupeEnTriades(const std::u16string& t, char16_t separateur) {
  if (t.empty() || (t[0] == u'0' && t.size() > 1)) return false;
  // Without a separator any length is regular: «1234567» passes and can be grouped later.
  if (!separateur) return true;
  std::size_t groupe = 0, premier = 0;
  bool debut = true;
  for (char16_t c : t) {
    if (EstChiffre(c)) {
      ++groupe;
      continue;
    }
    if (c != separateur) return false;
    // The first group may be short, the later ones may not: «12 345» passes, «12 34 567» stops at
    // its second blank.
    if (debut ? (groupe == 0 || groupe > 3) : groupe != 3) return false;
    if (debut) premier = groupe;
    debut = false;
    groupe = 0;
  }
  // No separator closes the last group, so its length is checked here.
  return premier > 0 && groupe == 3;
}

std::u16string Chiffres(std::u16string_view t) {
  std::u16string r;
  for (char16_t c : t)
    if (EstChiffre(c)) r += c;
  return r;
}

// Digits in groups of three counted from the right (integer part) or from
// the left (decimals).
std::u16string Groupe(const std::u16string& chiffres, char16_t separateur, bool depuisLaDroite) {
  std::u16string r;
  const std::size_t n = chiffres.size();
  for (std::size_t i = 0; i < n; ++i) {
    // With seven digits counted from the right, separators fall before indexes 1 and 4 (1 234
    // 567); five counted from the left give 123 45.
    if (i > 0 && (depuisLaDroite ? (n - i) % 3 == 0 : i % 3 == 0)) r += separateur;
    r += chiffres[i];
  }
  return r;
}

std::u16string RemplaceBlancs(std::u16string t, char16_t par) {
  for (char16_t& c : t)
    if (EstBlanc(c)) c = par;
  return t;
}

}  // namespace

std::int64_t ChaineAEntier(std::u16string_view texte) {
  std::int64_t v = 0;
  for (char16_t c : texte) {
    if (!EstChiffre(c)) continue;
    // Tested before multiplying, so v never overflows: the result saturates instead.
    if (v > (INT64_MAX - (c - u'0')) / 10) return INT64_MAX;
    v = v * 10 + (c - u'0');
  }
  return v;
}

void DetermineFormatNombre(const kdt::ChaineN& texte, bool blancs, bool decimal, bool* reconnu, char16_t* triade,
                           char16_t* decimale, FormatNombre* format, bool* reguliere, char16_t* triadeFraction) {
  // Outputs are cleared first, so that each early return below leaves them at 0 or false.
  if (reconnu) *reconnu = false;
  if (triade) *triade = 0;
  if (decimale) *decimale = 0;
  if (reguliere) *reguliere = false;
  if (triadeFraction) *triadeFraction = 0;
  if (format) *format = FormatNombre();
  const std::u16string& t = texte.U16();
  std::size_t debut = 0;
  while (debut < t.size() && !EstChiffre(t[debut])) ++debut;
  // Past this point a digit exists, which stops the backward scan below.
  if (debut == t.size()) return;
  std::size_t fin = t.size();
  while (!EstChiffre(t[fin - 1])) --fin;
  const std::u16string corps = t.substr(debut, fin - debut);
  // The body starts and ends with a digit, so looking at the character before each separator is
  // enough to refuse two in a row, as in «1,,2».
  for (std::size_t i = 1; i < corps.size(); ++i)
    if (!EstChiffre(corps[i]) && (!EstSeparateurPermis(corps[i], blancs) || !EstChiffre(corps[i - 1]))) return;
  // With `decimal` set, «1.234,56» splits at the comma, and «1,234» reads as 1 and the decimals
  // 234.
  const std::size_t point = decimal ? corps.find_last_of(u",.") : std::u16string::npos;
  FormatNombre f;
  f.prefixe = t.substr(0, debut);
  f.suffixe = t.substr(fin);
  f.entiers = corps.substr(0, point);
  if (point != std::u16string::npos) {
    f.decimales = corps.substr(point + 1);
    f.separateurDecimal = corps[point];
  }
  const char16_t d = PremierSeparateur(f.entiers);
  if (reconnu) *reconnu = true;
  if (triade) *triade = d;
  if (decimale) *decimale = f.separateurDecimal;
  if (reguliere) *reguliere = EstGroupeEnTriades(f.entiers, d);
  if (triadeFraction) *triadeFraction = PremierSeparateur(f.decimales);
  // Moved last, because the outputs above still read f.
  if (format) *format = std::move(f);
}

kdt::ChaineN FormateNombre(const kdt::ChaineN&, const kdt::ChaineN& chiffres, const kdt::ChaineN& fraction,
                           char16_t triade, char16_t decimale, const FormatNombre* format, bool reguliere,
                           char16_t triadeFraction, bool regroupeEntiers, bool regroupeDecimales) {
  const std::u16string entiers = Chiffres(chiffres.Vue()), decimales = Chiffres(fraction.Vue());
  std::u16string r = format ? format->prefixe : std::u16string();
  if (regroupeEntiers && triade)
    r += reguliere || !format ? Groupe(entiers, triade, true) : RemplaceBlancs(format->entiers, triade);
  else
    r += format ? format->entiers : entiers;
  if (!decimales.empty()) {
    // A given separator wins, then the typed one, then a comma.
    const char16_t s = decimale ? decimale : format && format->separateurDecimal ? format->separateurDecimal : u',';
    r += s;
    if (regroupeDecimales && triadeFraction)
      r += Groupe(decimales, triadeFraction, false);
    else
      r += format && !format->decimales.empty() ? format->decimales : decimales;
  }
  if (format) r += format->suffixe;
  return kdt::ChaineN(std::move(r));
}
