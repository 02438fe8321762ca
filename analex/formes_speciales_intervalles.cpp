// Day sequences, fractions, amounts without cents, intervals and enumerators.
#include "analex/formes_speciales_fr.h"
#include "analex/formes_speciales_lecture.h"

using kdt::ChaineN;
using namespace ClassesCar;
using namespace formes_fr;
namespace UC = kdt::UniCaractere;

namespace {

// The three dash sets differ on purpose of use: day sequences take hyphens only, amounts add
// U+2013 and U+2014, and intervals also take U+2015.
bool TraitDUnion(char16_t c) { return c == u'-' || c == u'\u2011'; }
bool TiretIntervalle(char16_t c) {
  return c == u'-' || c == u'\u2011' || c == u'\u2013' || c == u'\u2014' || c == u'\u2015';
}
bool TiretMontant(char16_t c) { return c == u'-' || c == u'\u2011' || c == u'\u2013' || c == u'\u2014'; }

// A day number at k (1 to 31, 01 to 09): its length, or 0.
std::int64_t Jour(const Lecteur& l, std::int64_t k) {
  // The two-digit reading is tried first. 31 gives 2; 32 falls through and gives 1, the day 3
  // alone, so the caller must look at what follows. 0 and 00 give 0.
  const char16_t a = l[k], b = l[k + 1];
  if ((a == u'0' && EstChiffre19(b)) || ((a == u'1' || a == u'2') && Chiffre(b)) ||
      (a == u'3' && (b == u'0' || b == u'1')))
    return 2;
  return EstChiffre19(a) ? 1 : 0;
}

// The zero-led style of intervals: 0 and two digits, then groups after spaces.
// On the left the number must end on the dash; on the right the longest
// reading is taken. Answers the end, or kEchec.
std::int64_t NombreZeroGroupes(const Lecteur& l, std::int64_t k, bool gauche) {
  if (l[k] != u'0' || !Chiffre(l[k + 1]) || !Chiffre(l[k + 2])) return kEchec;
  std::int64_t p = k + 3;
  for (;;) {
    std::int64_t q = p;
    while (l[q] == u' ') ++q;
    // Without a space before them, further digits are no group: 0123 fails on the left and ends
    // after 012 on the right.
    const std::int64_t n = q == p ? 0 : NbChiffres(l, q);
    if (n == 0) return gauche ? kEchec : p;
    // A group of three followed by a space may not be the last one, so p moves past it and the
    // loop looks again. If no digits follow, the right reading ends at p and leaves the spaces
    // out.
    if (n == 3 && l[q + 3] == u' ') {
      p = q + 3;
      continue;
    }
    // The last group is cut at four digits: 012 34567 has its group at 4 and ends at 8. On the
    // left, 012 345- answers 7, the offset of its dash.
    if (!gauche) return q + std::min<std::int64_t>(n, 4);
    return n <= 4 && TiretIntervalle(l[q + n]) ? q + n : kEchec;
  }
}

// A grouped number of intervals, with the one trailing separator its style allows.
std::int64_t NombreGroupeIntervalle(const Lecteur& l, std::int64_t k) {
  std::int64_t fin = 0;
  char16_t style = 0;
  if (!EntierGroupe(l, k, fin, style)) return kEchec;
  return SeparateurDecimalPermis(style, l[fin]) ? fin + 1 : fin;
}

// The left number: the offset of the dash that follows it, or kEchec.
std::int64_t GaucheIntervalle(const Lecteur& l) {
  // The plain digits come first, then the grouped and zero-led styles; a reading counts only if it
  // lands on a dash. 1914-1918 answers 4 at once, while 1 000-2 000 stops at the space after one
  // digit and needs the grouped reading.
  const std::int64_t n = NbChiffres(l, 0);
  if (n > 0 && TiretIntervalle(l[n])) return n;
  const std::int64_t g = NombreGroupeIntervalle(l, 0);
  if (g != kEchec && TiretIntervalle(l[g])) return g;
  return NombreZeroGroupes(l, 0, true);
}

// The right number from k: the end of its longest reading.
std::int64_t DroiteIntervalle(const Lecteur& l, std::int64_t k) {
  std::int64_t fin = k + NbChiffres(l, k);
  // The failed readings drop out through max, so kEchec must stay below every real offset.
  fin = std::max(fin, NombreGroupeIntervalle(l, k));
  return std::max(fin, NombreZeroGroupes(l, k, false));
}

bool EstSigneEnumerateur(char16_t c) { return c == u')' || c == u'-' || c == u'/' || c == u'\u2013' || c == u'\u2014'; }

}  // namespace

// Despite the name, true means that the order is broken. For 3-12-12 the parts compare as 03, 12,
// 12, and the repeated 12 refuses the sequence.
bool DetecteurFormesSpecialesFR::JoursEnOrdreCroissant(const ChaineN& texte) {
  std::u16string precedent;
  std::u16string partie;
  bool premier = true;
  auto compare = [&]() {
    // Padding to two digits makes the comparison of strings follow the numbers: 09 comes before
    // 10, whereas 9 would come after it.
    if (partie.size() == 1) partie.insert(partie.begin(), u'0');
    const bool refuse = !premier && partie <= precedent;
    premier = false;
    precedent = partie;
    partie.clear();
    return refuse;
  };
  for (char16_t c : texte.U16()) {
    if (TraitDUnion(c)) {
      if (compare()) return true;
    } else {
      partie.push_back(c);
    }
  }
  // No hyphen follows the last day, so it is compared here.
  return compare();
}

bool DetecteurFormesSpecialesFR::ScanJoursCoordonnes(const char16_t*, std::uint64_t b, std::size_t& i,
                                                     TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  std::int64_t k = Jour(l, 0);
  if (k == 0 || !TraitDUnion(l[k])) return false;
  std::int64_t n = Jour(l, k + 1);
  if (n == 0) return false;
  // At least two days are needed. In 12-13-14, k is 2 after the first day, 5 after the second and
  // 8 after the loop.
  k += 1 + n;
  while (TraitDUnion(l[k]) && (n = Jour(l, k + 1)) > 0) k += 1 + n;
  // The sequence must start the text or follow a blank; b > 0 is tested first so that l[-1] is not
  // read at offset 0.
  if (b > 0 && !UC::EstBlanc(l[-1])) return false;
  if (JoursEnOrdreCroissant(l.Texte(0, k))) return false;
  return Enregistre(28, b, b + k, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanFraction(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                              bool e) {
  const Lecteur l(Texte(), b);
  const char16_t c = l[0];
  std::int64_t fin = 0;
  // The one-character fractions, such as ½, are forms by themselves.
  if ((c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215F) || c == 0x2189) {
    fin = 1;
  } else {
    if (!EstChiffre19(c)) return false;
    const std::int64_t n = NbChiffres(l, 0);
    // Neither number may begin with 0. For 1/2, n is 1 and fin is 3.
    if (l[n] != u'/' || !EstChiffre19(l[n + 1])) return false;
    fin = n + 1 + NbChiffres(l, n + 1);
  }
  // A currency symbol after the fraction refuses it, and nothing is recorded then.
  return !SymboleMonetaireSuit(l, fin) && Enregistre(6, b, b + fin, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanMontantSansCentimes(const char16_t*, std::uint64_t b, std::size_t& i,
                                                         TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  const std::int64_t n = NbChiffres(l, 0);
  if (n == 0 || l[n] != u'.' || !TiretMontant(l[n + 1])) return false;
  // The full stop and the dash belong to the form: 12.- has n = 2 and covers 4 characters.
  return Enregistre(20, b, b + n + 2, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanIntervalle(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                                bool e) {
  const Lecteur l(Texte(), b);
  const std::int64_t tiret = GaucheIntervalle(l);
  // The right number must touch the dash, with no space between.
  if (tiret == kEchec || !Chiffre(l[tiret + 1])) return false;
  const std::int64_t fin = DroiteIntervalle(l, tiret + 1);
  // A dash on either side means a longer chain: in 1-2-3 the reading 1-2 is followed by a hyphen
  // and is refused.
  if (EstTiretOuTDU(l[fin]) || (b > 0 && EstTiretOuTDU(l[-1]))) return false;
  return Enregistre(11, b, b + fin, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanEnumerateur(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                                 bool e) {
  if (b != 0 || !DebutDeSegment()) return false;
  const Lecteur l(Texte(), b);
  const char16_t c = l[0];
  std::int64_t fin = 0;
  bool suivantAVerifier = false;
  auto multiNiveaux = [&](std::int64_t p) {  // p: after the second full stop
    while (Chiffre(l[p]) || l[p] == u'.') ++p;
    // A currency symbol after the levels gives kEchec, which the test after the branches turns
    // into a refusal.
    return SymboleMonetaireSuit(l, p) ? kEchec : p;
  };
  if (c == u'(' || c == u'[') {
    const char16_t fermant = c == u'(' ? u')' : u']';
    std::int64_t p = 1;
    if (Chiffre(l[p])) {
      p += NbChiffres(l, p);
    } else {
      std::int64_t n = 0;
      while (EstLettreAscii(l[p + n])) ++n;
      if (n == 0) return false;
      // One letter is accepted as it is; several must be a Roman numeral from end to end, in
      // capitals or in lowercase, so (iv) passes and (ab) does not.
      if (n > 1 && LongueurRomain(l, p, true) != n && LongueurRomain(l, p, false) != n) return false;
      p += n;
    }
    if (l[p] != fermant) return false;
    fin = p + 1;
  } else if (Chiffre(c)) {
    const std::int64_t n = NbChiffres(l, 0);
    const bool point = l[n] == u'.';
    const std::int64_t m = point ? NbChiffres(l, n + 1) : 0;
    // Several levels need a second full stop: 1.2.3 has n = 1 and m = 1, and the rest is read from
    // offset 4. This test precedes the limit of two digits, which therefore binds only the simple
    // numbers.
    if (point && m > 0 && l[n + 1 + m] == u'.') {
      fin = multiNiveaux(n + 2 + m);
    } else if (n > 2) {
      return false;
    } else if (EstSigneEnumerateur(l[n]) || point) {
      fin = n + 1;
      suivantAVerifier = true;
    } else {
      return false;
    }
  } else if (EstLettreAscii(c) && EstSigneEnumerateur(l[1])) {
    const char16_t s = l[2];
    if (s == u'*') return false;
    if (l.Reste() > 2 && UC::EstMajuscule(c) != UC::EstMajuscule(s)) return false;
    // Without this the a- of a-t-il would be taken for an enumerator.
    if (EstTiretOuTDU(l[1]) && !UC::EstMajuscule(c)) return false;
    fin = 2;
  } else if (c == u'*' && EstLettreAscii(l[1]) && EstSigneEnumerateur(l[2]) && l[3] == u'*') {
    fin = 4;
  } else {
    return false;
  }
  if (fin == kEchec) return false;
  // A simple number is checked against what touches it: 1.2 gives fin = 2, then the digit 2
  // refuses it, as a lowercase letter would. With nothing after the sign there is no character to
  // test and the form stands.
  if (suivantAVerifier && l.Reste() > fin) {
    const char16_t s = l[fin];
    if (PeutEtreIdentificateur(b + fin) || UC::EstChiffre(s) || (UC::EstLettre(s) && UC::EstMinuscule(s))) return false;
  }
  return AjouteForme(NouvelleForme(5, b, b + static_cast<std::uint64_t>(fin), 13, 0), t, i, e, true);
}
