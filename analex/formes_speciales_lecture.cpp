/*
 * Reads the pieces that numbers are built from (sign, integer part, decimals, Roman numeral,
 * ordinal ending) at offsets relative to the reader's boundary. Most steps take an offset and
 * answer an end, a length or kEchec, so a scanner chains them: sign, integer, separator, decimals.
 * Nothing is recorded here and no state is kept between calls; what follows the end is mostly left
 * for the caller to test.
 */
#include "analex/formes_speciales_lecture.h"

#include <algorithm>

namespace UC = kdt::UniCaractere;

namespace formes_fr {

kdt::ChaineN Lecteur::Texte(std::int64_t a, std::int64_t b) const { return kdt::ChaineN(std::u16string(Tranche(a, b))); }

// Both ends are clamped to the text, so an inverted or outside range gives an empty view. The view
// points into the text and must not outlive it.
std::u16string_view Lecteur::Tranche(std::int64_t a, std::int64_t b) const {
  a = std::max<std::int64_t>(a + debut_, 0);
  b = std::min<std::int64_t>(b + debut_, longueur_);
  if (b <= a) return {};
  return {texte_ + a, static_cast<std::size_t>(b - a)};
}

std::int64_t NbChiffres(const Lecteur& l, std::int64_t k) {
  std::int64_t n = 0;
  while (Chiffre(l[k + n])) ++n;
  return n;
}

std::int64_t SigneAttache(const Lecteur& l, std::int64_t k) {
  const char16_t c = l[k];
  return c == u'+' || c == u'-' || c == u'\u00B1' || c == u'\u2013' || c == u'\u2014' ? k + 1 : k;
}

std::int64_t SigneDetache(const Lecteur& l) {
  const char16_t c = l[0];
  if ((c != u'-' && c != u'\u2011' && c != u'\u2013' && c != u'\u2014') || l[1] != u' ') return kEchec;
  std::int64_t k = 1;
  while (l[k] == u' ') ++k;
  return k;
}

std::int64_t EntierSimple(const Lecteur& l, std::int64_t k) {
  if (ClassesCar::EstChiffre19(l[k])) return k + NbChiffres(l, k);
  if (l[k] != u'0') return kEchec;
  // "05" ends after both digits, but "007" ends after the first 0.
  return ClassesCar::EstChiffre19(l[k + 1]) ? k + 2 : k + 1;
}

namespace {
bool Apostrophe(char16_t c) { return c == u'\'' || c == u'\u2019'; }
bool TroisChiffres(const Lecteur& l, std::int64_t k) { return Chiffre(l[k]) && Chiffre(l[k + 1]) && Chiffre(l[k + 2]); }
}  // namespace

bool EntierGroupe(const Lecteur& l, std::int64_t k, std::int64_t& fin, char16_t& style) {
  if (!ClassesCar::EstChiffre19(l[k])) return false;
  const std::int64_t tete = NbChiffres(l, k);
  std::int64_t p = k + tete;
  style = Apostrophe(l[p]) ? u'\'' : l[p];
  // A space allows at most three leading digits, the other separators four: "1234 567" fails and
  // "1234,567" passes.
  if (style == u' ' ? tete > 3 : (style != u',' && style != u'.' && style != u'\'') || tete > 4) return false;
  int groupes = 0;
  for (;;) {
    std::int64_t q = p;
    if (style == u' ') {
      while (l[q] == u' ') ++q;
      if (q == p) break;
    } else if (style == u'\'' ? Apostrophe(l[q]) : l[q] == style) {
      ++q;
    } else {
      break;
    }
    // Only q has moved past the separator, so one without three digits behind it stays outside the
    // number. A fourth digit is not looked for: "1 2345" ends at offset 5, on the 5, and callers
    // must test for that.
    if (!TroisChiffres(l, q)) break;
    p = q + 3;
    ++groupes;
  }
  if (groupes == 0) return false;
  fin = p;
  return true;
}

bool SeparateurDecimalPermis(char16_t style, char16_t c) {
  switch (style) {
    case u',':
      return c == u'.';
    case u'.':
      return c == u',';
    default:
      return c == u',' || c == u'.';
  }
}

std::int64_t DecimalesSimples(const Lecteur& l, std::int64_t k) {
  const std::int64_t n = NbChiffres(l, k + 1);
  return n > 0 ? k + 1 + n : kEchec;
}

std::int64_t DecimalesGroupees(const Lecteur& l, std::int64_t k) {
  if (!TroisChiffres(l, k + 1) || l[k + 4] != u' ') return kEchec;
  std::int64_t finGroupe = k + 4;
  int complets = 0;
  for (;;) {
    std::int64_t p = finGroupe;
    while (l[p] == u' ') ++p;
    // With "3,141 592 65" and k = 1, the group 592 moves finGroupe from 5 to 9, then the two
    // digits 65 end the number at 12.
    const std::int64_t n = NbChiffres(l, p);
    if (n == 0) return complets > 0 ? finGroupe : kEchec;
    if (n < 3) return p + n;
    // A last run of four digits is taken whole; a longer one leaves the end on a digit, which
    // callers refuse.
    if (n > 3) return p + 4;
    if (l[p + 3] != u' ') return p + 3;
    finGroupe = p + 3;
    ++complets;
  }
}

std::int64_t LongueurRomain(const Lecteur& l, std::int64_t k, bool majuscules) {
  auto lettre = [&](char16_t maj) { return majuscules ? maj : static_cast<char16_t>(maj + 32); };
  auto est = [&](std::int64_t p, char16_t maj) { return l[p] == lettre(maj); };
  std::int64_t p = k;
  while (p - k < 4 && est(p, u'M')) ++p;
  // Hundreds, tens and units: (9) (4) or [5] and up to three 1.
  const char16_t rangs[3][3] = {{u'C', u'D', u'M'}, {u'X', u'L', u'C'}, {u'I', u'V', u'X'}};
  for (const auto& r : rangs) {
    // The subtractive pairs come before the additive form, or "XIV" would stop at "XI" instead of
    // taking X, then IV, for a length of 3.
    if (est(p, r[0]) && (est(p + 1, r[2]) || est(p + 1, r[1]))) {
      p += 2;
      continue;
    }
    if (est(p, r[1])) ++p;
    for (int n = 0; n < 3 && est(p, r[0]); ++n) ++p;
  }
  return p - k;
}

std::int64_t LongueurTerminaisonOrdinale(const Lecteur& l, std::int64_t k) {
  auto c = [&](std::int64_t i) { return UC::Minuscule(l[k + i]); };
  auto s = [&](std::int64_t n) { return c(n) == u's' ? n + 1 : n; };
  switch (c(0)) {
    case u'e':
    case u'\u00E8':  // è
    case u'\u00E9':  // é
      if (c(1) == u'm') return s(c(2) == u'e' ? 3 : 2);
      if (c(0) == u'\u00E9') return 0;
      if (c(0) == u'e' && c(1) == u'r') return s(2);
      return s(1);
    case u'r':
      return c(1) == u'e' ? s(2) : 0;
    case u'i':
      return (c(1) == u'e' || c(1) == u'\u00E8') && c(2) == u'm' && c(3) == u'e' ? s(4) : 0;
    case u'\u1D49':
      return 1;
    default:
      return 0;
  }
}

bool SymboleMonetaireSuit(const Lecteur& l, std::int64_t k, bool pourcent) {
  while (l[k] == u' ') ++k;
  return ClassesCar::EstSymboleMonetaire(l[k]) || (pourcent && l[k] == u'%');
}

}  // namespace formes_fr
