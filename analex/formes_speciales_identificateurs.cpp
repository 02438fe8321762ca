// Identifiers: tokens mixing letters and digits (A4, F-16, COVID-19, R2-D2),
// with the cascade of refusals of what reads better otherwise.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "analex/formes_speciales_fr.h"
#include "analex/formes_speciales_lecture.h"
#include "analex/tranches_texte.h"
#include "kdt/textes_gardes.h"

using kdt::ChaineN;
using namespace ClassesCar;
using namespace formes_fr;
namespace UC = kdt::UniCaractere;

namespace {

bool EstCarMot(char16_t c) { return EstChiffreAscii(c) || EstLettreLatine(c); }
// The joining signs: % & ' + - . / : = ? _ ~ @ and U+2011, U+2013, U+2014,
// U+2019 (read after every word: the ASCII ones by a bit table).
bool EstJonction(char16_t c) {
  if (c < 0x80) {
    // Bit x & 63 of word x >> 6 stands for character x: the hyphen, 45, is bit 45 of word 0, and
    // the underscore, 95, is bit 31 of word 1. The c < 0x80 guard keeps the index within the two
    // words.
    static constexpr std::array<std::uint64_t, 2> kAscii = [] {
      std::array<std::uint64_t, 2> m{};
      for (const char16_t x : std::u16string_view(u"%&'+-./:=?_~@")) m[x >> 6] |= std::uint64_t{1} << (x & 63);
      return m;
    }();
    return (kAscii[c >> 6] >> (c & 63)) & 1;
  }
  return c == u'\u2011' || c == u'\u2013' || c == u'\u2014' || c == u'\u2019';
}
bool EstPrime(char16_t c) { return (c >= 0x2032 && c <= 0x2037) || c == 0x2057; }
bool EstApostropheId(char16_t c) { return c == u'\'' || c == u'\u2019'; }

template <typename Test>
bool Tous(std::u16string_view v, Test test) {
  // An empty view answers false here, where all_of alone would answer true. Callers rely on it: a
  // missing run of digits or letters never passes as one, and reste[0] can be read once
  // lettresSeules has accepted reste.
  return !v.empty() && std::all_of(v.begin(), v.end(), test);
}
bool QueDesChiffres(std::u16string_view v) { return Tous(v, EstChiffreAscii); }
bool PasDeMajuscule(std::u16string_view v) { return std::none_of(v.begin(), v.end(), UC::EstMajuscule); }
std::size_t NbLettres(std::u16string_view v) {
  return static_cast<std::size_t>(std::count_if(v.begin(), v.end(), UC::EstLettre));
}

// Word followed by a number: no digit first, no letter after a digit, and any
// other character a dash before the first digit, after the first character,
// before the last two, followed by a letter.
bool FormeMotEtNombre(std::u16string_view t) {
  // Jean-Luc2 passes; COVID-19 does not, because its hyphen is followed by a digit, nor does R2D2,
  // which has a letter after a digit. A word without digits also answers true, so the caller must
  // already know that the text ends with a digit.
  if (t.empty() || EstChiffreAscii(t[0])) return false;
  const std::size_t n = t.size();
  bool chiffreVu = false;
  for (std::size_t k = 0; k < n; ++k) {
    const char16_t c = t[k];
    if (EstChiffreAscii(c)) {
      chiffreVu = true;
    } else if (UC::EstLettre(c)) {
      if (chiffreVu) return false;
    } else if (!EstTiretOuTDU(c) || chiffreVu || k == 0 || k + 2 >= n || !UC::EstLettre(t[k + 1])) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool DetecteurFormesSpecialesFR::EstOrdinalEnChiffres(const ChaineN& texte) {
  const Lecteur l(texte, 0);
  std::int64_t k = SigneAttache(l, 0);
  const std::int64_t n = NbChiffres(l, k);
  if (n == 0) return false;
  k += n;
  // Either a run of spaces or a single dash may stand between the number and its ending, not both.
  if (l[k] == u' ') {
    while (l[k] == u' ') ++k;
  } else if (l[k] == u'-' || l[k] == u'\u2013' || l[k] == u'\u2014') {
    ++k;
  }
  const std::int64_t t = LongueurTerminaisonOrdinale(l, k);
  // The ending must close its word: a letter or digit right after it means that the characters
  // only begin something longer.
  return t > 0 && !EstAlphaNumerique(l[k + t]);
}

// True for 4-Ab: one digit, a dash, a capital, a letter, then no further capital from offset n +
// 2. 4-AB answers false because of its B. ScanIdentificateur does not refuse on this answer, it
// turns it into the flag of the form.
bool DetecteurFormesSpecialesFR::IdentificateurChiffresTiretMajuscule(const ChaineN& texte) {
  const Lecteur l(texte, 0);
  const std::int64_t n = NbChiffres(l, 0);
  const char16_t tiret = l[n];
  if (n == 0 || (tiret != u'-' && tiret != u'\u2011' && tiret != u'\u2013' && tiret != u'\u2014')) return false;
  if (!EstMajusculeLatine(l[n + 1]) || !EstLettreLatine(l[n + 2])) return false;
  return PasDeMajuscule(texte.Vue().substr(static_cast<std::size_t>(n) + 2));
}

bool DetecteurFormesSpecialesFR::IdentificateurEstValide(const ChaineN& texte, std::uint64_t debut) {
  const std::size_t n = texte.Longueur();
  // The length is tested first, so that texte[n - 1] exists. A true answer of
  // VerifierValiditayIdentificateur means refusal.
  if (n == 0 || texte[n - 1] == u'?' || VerifierValiditayIdentificateur(texte, debut)) return false;
  if (chaineling::EgalSansCasse(texte.SousChaine(0, 3), "ex-")) return false;
  std::size_t lettres = 0, chiffres = 0, tdu = 0, points = 0;
  for (char16_t c : texte.U16()) {
    lettres += UC::EstLettre(c);
    chiffres += UC::EstChiffre(c);
    tdu += EstTDU(c);
    points += c == u'.';
  }
  // Refuses letters alone, digits alone, letters with hyphens alone and letters with full stops
  // alone. A-B has 2 letters and 1 hyphen for a length of 3, so it fails. No digit is required: at
  // least one letter and some other character are enough.
  return lettres > 0 && lettres < n && chiffres < n && lettres + tdu < n && lettres + points < n;
}

bool DetecteurFormesSpecialesFR::ScanIdentificateur(const char16_t*, std::uint64_t b, std::size_t& i,
                                                    TableIntervalles& table, bool e) {
  const Lecteur l(Texte(), b);
  if (!EstCarMot(l[0]) && l[0] != u'@') return false;
  // A cheap refusal on the second character, before the loop and the copy.
  if (!EstCarMot(l[1]) && !EstJonction(l[1]) && !EstPrime(l[1])) return false;
  std::int64_t k = 1;
  for (;;) {
    const char16_t c = l[k];
    if (EstCarMot(c)) {
      ++k;
    } else if (EstPrime(c)) {
      // A prime is taken into the token and ends it, whatever follows.
      ++k;
      break;
    } else if (EstJonction(c)) {
      std::int64_t j = k;
      while (EstJonction(l[j])) ++j;
      // Joining signs count only when a word character comes after the run, so closing punctuation
      // stays outside: in "F-16," the hyphen is crossed, the comma stops the loop and k is 4.
      if (!EstCarMot(l[j])) break;
      k = j;
    } else {
      break;
    }
  }
  // Still 1 when the second character is a joining sign that leads to no word character, as in "A.
  // ". Past this line t[1] exists.
  if (k < 2) return false;
  // Letters alone make no identifier (IdentificateurEstValide): most words stop here.
  bool lettres = true;
  for (std::int64_t q = 0; q < k && lettres; ++q) lettres = UC::EstLettre(l[q]);
  if (lettres) return false;

  kdt::TexteEmprunte tampon;  // a kept buffer: no copy allocated per candidate
  CopieDans(*tampon, l.Tranche(0, k));
  const ChaineN& texte = *tampon;
  const std::u16string_view t = texte.Vue();
  const std::size_t n = t.size();
  const auto d = static_cast<std::int64_t>(b);
  auto lettresSeules = [](std::u16string_view v) { return Tous(v, UC::EstLettre); };

  if (EstOrdinalEnChiffres(texte)) return false;
  // Initials such as A.B are not identifiers. Index 2 exists whenever t[1] is a full stop, since
  // the loop crosses a joining sign only with a word character further on.
  if (UC::EstLettre(t[0]) && t[1] == u'.' && UC::EstLettre(texte[2])) return false;
  // The tail of a measure written around m: in 3m50 a scan that starts on the m reads m50 after a
  // digit and is refused. One or two digits may follow the m, or the full stop after it.
  if (t[0] == u'm' && d > 0 && Chiffre(l[-1]) &&
      ((n <= 3 && QueDesChiffres(t.substr(1))) || ((n == 3 || n == 4) && t[1] == u'.' && QueDesChiffres(t.substr(2)))))
    return false;
  // A slash needs both a letter and a digit in the token, so km/h stops here.
  if (t.find(u'/') != t.npos && !(chaineling::ContientUneLettre(texte) && chaineling::ContientUnChiffre(texte)))
    return false;
  // Refuses words such as aujourd'hui. In l'A4 the digit sets `autre`, so that token goes on to
  // the elision test near the end.
  if (std::any_of(t.begin(), t.end(), EstApostropheId)) {
    // Letters alone (at least one) once the apostrophes, dots, hyphens and underscores are left out.
    bool lettre = false, autre = false;
    for (char16_t c : t)
      if (!EstApostropheId(c) && c != u'.' && c != u'-' && c != u'_') (UC::EstLettre(c) ? lettre : autre) = true;
    if (lettre && !autre) return false;
  }
  if (Chiffre(t[0])) {
    // The decimals of a number (5kg in 3,5kg); read only when there are two characters before.
    if (d > 1 && (l[-1] == u'.' || l[-1] == u',') && Chiffre(l[-2])) return false;
    // The same measure read from its start: 5m20, 12m50 or 5m.20. The m must be the only letter,
    // after one or two digits, and m + 1 < n keeps t[m + 1] inside the token.
    const std::size_t m = t.find(u'm');
    if (Chiffre(t[n - 1]) && n < 7 && NbLettres(t) == 1 && (m == 1 || m == 2) && m + 1 < n &&
        QueDesChiffres(t.substr(0, m)) &&
        (QueDesChiffres(t.substr(m + 1)) || (t[m + 1] == u'.' && QueDesChiffres(t.substr(m + 2)))))
      return false;
    std::size_t p = 0;
    while (p < n && Chiffre(t[p])) ++p;
    const std::u16string_view reste = t.substr(p);
    // A number with a lowercase word stuck to it is refused: 5kg has the rest "kg". A single
    // lowercase letter passes here, as in 5g, except the à of 5à, and so does a rest holding a
    // capital, as in 4G.
    if (lettresSeules(reste) && PasDeMajuscule(reste) && (reste.size() > 1 || reste[0] == u'\u00E0')) return false;
  }
  if (Chiffre(t[n - 1])) {
    if (const std::size_t h = t.find(u'-'); h != t.npos) {
      // Read in place: digits only after the hyphen once blanks are left
      // out, letters before it.
      const std::u16string_view apres = t.substr(h + 1), partie = t.substr(0, h);
      const bool chiffresSeuls = std::any_of(apres.begin(), apres.end(), EstChiffreAscii) &&
                                 std::all_of(apres.begin(), apres.end(),
                                             [](char16_t c) { return UC::EstBlanc(c) || EstChiffreAscii(c); });
      if (chiffresSeuls && partie.size() > 1 && std::any_of(partie.begin(), partie.end(), UC::EstLettre)) {
        // page-12 is an ordinary word and a number; the capitals of COVID-19 let it through.
        // One-character left parts such as the F of F-16 never reach this test.
        if (PasDeMajuscule(partie)) return false;
        // At the start of a sentence the capital of Page-12 proves nothing, so the token is
        // refused unless it is as long as the whole text once its blanks are consolidated.
        if (DebutDePhrase() && d == 0 && UC::EstMajuscule(partie[0]) && PasDeMajuscule(partie.substr(1))) {
          ChaineN nettoye = Texte();
          nettoye.ConsolideBlancs();
          if (n != nettoye.Longueur()) return false;
        }
      }
    }
    if (FormeMotEtNombre(t)) {
      const std::size_t premierChiffre =
          static_cast<std::size_t>(std::find_if(t.begin(), t.end(), EstChiffreAscii) - t.begin());
      const std::u16string_view mot = t.substr(0, premierChiffre);
      // The letters before the digits must look like a word: a vowel among them, and more than one
      // character unless SansAccent gives a.
      if (std::any_of(mot.begin(), mot.end(), EstVoyelle) && (premierChiffre > 1 || UC::SansAccent(t[0]) == u'a')) {
        if (chaineling::ASlmtDesMajuscules(texte)) {
          // Capitals say nothing in a text that is all capitals: the token is then refused if the
          // text has letters outside it.
          if (chaineling::ASlmtDesMajuscules(Texte()) && NbLettres(Texte().Vue()) > NbLettres(t)) return false;
        } else if (PasDeMajuscule(t) || (d == 0 && UC::EstMajuscule(t[0]))) {
          return false;
        }
      }
    }
    const std::int64_t v = static_cast<std::int64_t>(n);
    if (l.AvantDernier(v) && UC::EstChiffre(l[v + 1])) {
      // A comma and a digit after the token mean that its last digits belong to a decimal number.
      if (l[v] == u',') return false;
      if (l[v] == u' ') {
        // A space and a digit follow, so the final digits may open a grouped number. The walk goes
        // back from the character before last: F-16 200 meets the hyphen before any letter and is
        // refused, while A16 200 meets the A and is kept.
        for (std::size_t q = n - 1; q-- > 0;) {
          if (UC::EstLettre(t[q])) break;
          if (!UC::EstChiffre(t[q])) return false;
        }
      }
    }
  }
  if (UC::Minuscule(t[0]) == u'\u00E0' || UC::Minuscule(t[n - 1]) == u'\u00E0') return false;
  // Elided words: l'A4 is refused as a whole, in either case of the l. The next test does the same
  // for qu'.
  if (n > 2 && EstApostropheId(t[1])) {
    constexpr std::u16string_view kElisions = u"cdjlmnst";
    if (kElisions.find(UC::Minuscule(t[0])) != kElisions.npos) return false;
  }
  if (n > 3 && EstApostropheId(t[2]) && UC::Minuscule(t[0]) == u'q' && UC::Minuscule(t[1]) == u'u') return false;
  return Enregistre(9, b, b + static_cast<std::uint64_t>(k), i, table, e,
                    IdentificateurChiffresTiretMajuscule(texte) ? 1 : 0);
}
