// Roman numerals and ordinals, reference numbers, punctuation runs, initials
// with full stops and unit symbols with an exponent.
#include <algorithm>
#include <array>
#include <string_view>

#include "analex/formes_speciales_fr.h"
#include "analex/formes_speciales_lecture.h"

using kdt::ChaineN;
using namespace ClassesCar;
using namespace formes_fr;
namespace UC = kdt::UniCaractere;

bool DetecteurFormesSpecialesFR::LisChiffreRomain(std::uint64_t b, bool majuscules, std::uint64_t& fin,
                                                  std::uint64_t& debutSuffixe) const {
  const Lecteur l(Texte(), b);
  const std::int64_t n = LongueurRomain(l, 0, majuscules);
  // One small letter is not enough, since a lone "c", "d" or "l" is ordinary text; a lone capital
  // is accepted here.
  if (n == 0 || (!majuscules && n < 2)) return false;
  fin = b + static_cast<std::uint64_t>(n);
  // For "XIVe", fin goes from 3 to 4 and debutSuffixe becomes 3.
  LisTerminaisonOrdinale(fin, debutSuffixe);
  return true;
}

bool DetecteurFormesSpecialesFR::ScanChiffreRomain(std::uint64_t b, bool majuscules, std::size_t& i,
                                                   TableIntervalles& t, bool e) {
  std::uint64_t fin = 0, debutSuffixe = 0;
  if (!LisChiffreRomain(b, majuscules, fin, debutSuffixe)) return false;
  const ChaineN forme = Texte().SousChaine(b, fin - b);
  // Refuses capitals that merely begin a word: "MIXTE" reads as MIX, and the T after it gives it
  // away. The small-letter scan does not make this test.
  if (majuscules && fin + 1 < Longueur() && EstAlphaNumerique(Car(fin)) && chaineling::ContientJusteDesLettres(forme))
    return false;
  _typForme f = NouvelleForme(17, b, fin, -1, 0);
  if (debutSuffixe != 0) {
    f.Suffixe = Texte().SousChaine(debutSuffixe, fin - debutSuffixe);
    // ValideOrdinal needs the type 17 set above to apply the Roman rules, and changes f.Type to 18
    // on success. A refusal drops the numeral too, whereas the grouped integers keep the bare
    // number.
    if (ValideOrdinal(forme, fin, b, f.Type, f.Suffixe)) return false;
  }
  return AjouteForme(f, t, i, e, true);
}

bool DetecteurFormesSpecialesFR::ScanChiffreRomainMajuscules(const char16_t*, std::uint64_t b, std::size_t& i,
                                                             TableIntervalles& t, bool e) {
  return ScanChiffreRomain(b, true, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanChiffreRomainMinuscules(const char16_t*, std::uint64_t b, std::size_t& i,
                                                             TableIntervalles& t, bool e) {
  return ScanChiffreRomain(b, false, i, t, e);
}

// Needs a letter with its full stop and a second letter, joined by a dash, by spaces or directly.
// "J.-P." ends at 5 and "J.R.R." at 6.
bool DetecteurFormesSpecialesFR::ScanInitialesPointees(const char16_t*, std::uint64_t b, std::size_t& i,
                                                       TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  if (!EstLettreAscii(l[0]) || l[1] != u'.') return false;
  std::int64_t k = 2;
  if ((l[k] == u'-' || l[k] == u'\u2013' || l[k] == u'\u2014') && EstLettreAscii(l[k + 1])) {
    ++k;
  } else {
    while (l[k] == u' ') ++k;
    if (!EstLettreAscii(l[k])) return false;
  }
  ++k;  // the letter
  // The stop after the second letter is optional, but further initials are read only when it is
  // there, and they must follow without spaces.
  if (l[k] == u'.') {
    ++k;
    while (EstLettreAscii(l[k]) && l[k + 1] == u'.') k += 2;
  }
  return Enregistre(19, b, b + static_cast<std::uint64_t>(k), i, t, e);
}

bool DetecteurFormesSpecialesFR::EstIntervalleDAnnees(std::u16string_view v) {
  const std::size_t p = v.find_first_of(u"-\u2013\u2014\u2011/");
  if (p == v.npos) return false;
  const std::u16string_view a = v.substr(0, p), b = v.substr(p + 1);
  // Both sides have four characters, so comparing digit strings gives the order of the numbers.
  // "1939-1945" is a range and "1945-1939" is not; the bounds 1001 and 2100 are themselves
  // excluded.
  return a.size() == 4 && b.size() == 4 && a < b && a > u"1001" && b < u"2100";
}

bool DetecteurFormesSpecialesFR::ScanNumero(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                            bool e) {
  const Lecteur l(Texte(), b);
  std::int64_t k = NbChiffres(l, 0);
  if (k == 0) return false;
  auto separateur = [](char16_t c) { return c == u'-' || c == u'.' || c == u'\u2011'; };
  // A colon joins just two groups, as in "12:30"; the other separators may be mixed and repeated.
  if (l[k] == u':' && Chiffre(l[k + 1])) {
    k += 1 + NbChiffres(l, k + 1);
  } else {
    const std::int64_t tete = k;
    while (separateur(l[k]) && Chiffre(l[k + 1])) k += 1 + NbChiffres(l, k + 1);
    // Digits alone are not enough; at least one separator with digits behind it is required.
    if (k == tete) return false;
  }
  if (EstIntervalleDAnnees(l.Tranche(0, k))) return false;
  // Ours: an address of four dotted groups takes its prefix length
  // («10.0.0.0/8», «192.168.1.0/24») or, after one space, its mask
  // («192.168.0.0 255.255.255.0»).
  const bool adresse = std::ranges::count(l.Tranche(0, k), u'.') == 3 && std::ranges::count(l.Tranche(0, k), u'-') == 0;
  if (adresse && l[k] == u'/') {
    const std::int64_t p = NbChiffres(l, k + 1);
    // One or two digits are taken, so "/24" moves k by 3. With "/123" k stays on the slash, and
    // the last test of the method then refuses the whole form.
    if (p >= 1 && p <= 2 && !EstAlphaNumerique(l[k + 1 + p]) && l[k + 1 + p] != u'/') k += 1 + p;
  } else if (adresse && l[k] == u' ' && l[k + 1] == u'2' && l[k + 2] == u'5' && l[k + 3] == u'5' && l[k + 4] == u'.') {
    // The first group of the mask is already matched, so the count starts at 1 and m stands after
    // its point.
    std::int64_t m = k + 5, groupes = 1;
    for (std::int64_t p = NbChiffres(l, m); p >= 1 && p <= 3; p = NbChiffres(l, m)) {
      m += p;
      if (++groupes == 4 || l[m] != u'.') break;
      ++m;
    }
    // k moves only when all four groups are there, so an incomplete mask leaves the address alone
    // to be recorded. A full stop after the mask is accepted unless a digit follows it.
    if (groupes == 4 && !EstAlphaNumerique(l[m]) && !(l[m] == u'.' && Chiffre(l[m + 1]))) k = m;
  }
  const char16_t c = l[k];
  // A separator with a digit behind it means the number goes on in a form not read here, as in
  // "1-2,5".
  if (l.AvantDernier(k) && (c == u',' || c == u'.' || c == u'/') && UC::EstChiffre(l[k + 1])) return false;
  return Enregistre(12, b, b + static_cast<std::uint64_t>(k), i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanPonctuationRepetee(const char16_t*, std::uint64_t b, std::size_t& i,
                                                        TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  auto ponctuation = [](char16_t c) { return c == u'!' || c == u'.' || c == u'?' || c == u'\u2026'; };
  std::int64_t k = 0;
  while (ponctuation(l[k])) ++k;
  // Four marks are the minimum, so an ordinary "..." or "?!" is not taken.
  return k >= 4 && Enregistre(16, b, b + static_cast<std::uint64_t>(k), i, t, e);
}

namespace {

// The unit symbol at k when an exponent follows it (or the dot operator, unless
// `exposantSeul`): its length, or 0.
std::int64_t Unite(const Lecteur& l, std::int64_t k, bool exposantSeul) {
  static constexpr std::array<std::u16string_view, 10> kUnites = {u"dam", u"min", u"cm", u"dm", u"km",
                                                                  u"mm",  u"ms",  u"m",  u"h",  u"s"};
  for (std::u16string_view u : kUnites) {
    std::int64_t n = 0;
    while (n < static_cast<std::int64_t>(u.size()) && l[k + n] == u[static_cast<std::size_t>(n)]) ++n;
    // The whole symbol must match, and what follows it is then tested, so "m" cannot be taken for
    // the start of "mm2": its next character is m, not an exponent.
    if (n != static_cast<std::int64_t>(u.size())) continue;
    const char16_t c = l[k + n];
    const bool exposant =
        (c >= u'1' && c <= u'3') || ((c == u'-' || c == u'\u2212') && l[k + n + 1] >= u'1' && l[k + n + 1] <= u'3');
    if (exposant || (!exposantSeul && c == u'\u22C5')) return n;
  }
  return 0;
}

// Length of the exponent at k (1, 2, 3, or a minus and one of them), or 0.
std::int64_t Exposant(const Lecteur& l, std::int64_t k) {
  if (l[k] >= u'1' && l[k] <= u'3') return 1;
  if ((l[k] == u'-' || l[k] == u'\u2212') && l[k + 1] >= u'1' && l[k + 1] <= u'3') return 2;
  return 0;
}

}  // namespace

// Reads either one unit with its exponent, as in "km2", or a product whose first unit has none, as
// in "m⋅s-1". After a first unit with an exponent no product is read.
bool DetecteurFormesSpecialesFR::ScanUniteExposant(const char16_t*, std::uint64_t b, std::size_t& i,
                                                   TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  std::int64_t k = Unite(l, 0, false);
  if (k == 0) return false;
  if (const std::int64_t x = Exposant(l, k); x > 0) {
    k += x;
  } else {
    const std::int64_t debutProduits = k;
    while (l[k] == u'\u22C5') {
      // Each further unit must have its own exponent. In "m⋅s-1" k goes from 1 to 5: one for the
      // dot, one for s and two for the exponent.
      const std::int64_t u = Unite(l, k + 1, true);
      // k still stands before the dot, so a dot without a valid unit behind it stays outside the
      // form.
      if (u == 0) break;
      k += 1 + u + Exposant(l, k + 1 + u);
    }
    // A unit followed by a dot but no further valid unit is not a form.
    if (k == debutProduits) return false;
  }
  return Enregistre(21, b, b + static_cast<std::uint64_t>(k), i, t, e);
}
