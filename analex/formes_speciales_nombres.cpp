// Numbers in figures: negative numbers with the sign apart, integers and
// ordinals, decimal numbers.
#include "analex/formes_speciales_fr.h"
#include "analex/formes_speciales_lecture.h"

#include <algorithm>
#include <string_view>

#include "kdt/textes_gardes.h"

using kdt::ChaineN;
using namespace ClassesCar;
using namespace formes_fr;
namespace UC = kdt::UniCaractere;

namespace {

// A grouped integer part followed by the decimal separator its style allows:
// the offset of the separator, or kEchec.
std::int64_t EntierGroupeAvantDecimales(const Lecteur& l, std::int64_t k) {
  std::int64_t fin = 0;
  char16_t style = 0;
  // EntierGroupe must succeed before l[fin] means anything. "1,234.5" gives 5, the offset of the
  // point; "1,234,5" fails because a comma style does not allow a decimal comma.
  if (!EntierGroupe(l, k, fin, style) || !SeparateurDecimalPermis(style, l[fin])) return kEchec;
  return fin;
}

// A plain integer part followed by ',' or '.' (or only `seul` when given).
std::int64_t EntierSimpleAvantDecimales(const Lecteur& l, std::int64_t k, char16_t seul = 0) {
  const std::int64_t fin = EntierSimple(l, k);
  if (fin == kEchec) return kEchec;
  const char16_t c = l[fin];
  return (seul ? c == seul : (c == u',' || c == u'.')) ? fin : kEchec;
}

// A decimal number from k (kEchec passes through): a plain or grouped integer
// part, its decimal separator (only `seul` when given), plain or grouped
// decimals. The end, or kEchec.
std::int64_t LisDecimal(const Lecteur& l, std::int64_t k, bool entierGroupe, bool decimalesGroupees,
                        char16_t seul = 0) {
  // Letting kEchec through means a caller can pass the result of SigneDetache directly, without
  // testing it first.
  if (k == kEchec) return kEchec;
  // `seul` counts only for a plain integer part; for a grouped one the grouping style decides
  // which separator is allowed.
  const std::int64_t sep = entierGroupe ? EntierGroupeAvantDecimales(l, k) : EntierSimpleAvantDecimales(l, k, seul);
  if (sep == kEchec) return kEchec;
  return decimalesGroupees ? DecimalesGroupees(l, sep) : DecimalesSimples(l, sep);
}

bool ChiffreOuVirgule(char16_t c) { return Chiffre(c) || c == u','; }

// Dashes that chain numbers in the integer reader's refusal.
bool TiretDeChaine(char16_t c) { return c == u'-' || c == u'\u2011' || c == u'\u2013' || c == u'\u2014'; }

// Spaces, a word, spaces, a dash - – — ―, spaces, then no digit.
bool MotPuisTiretSansChiffre(const Lecteur& l, std::int64_t k) {
  while (l[k] == u' ') ++k;
  const std::int64_t debutMot = k;
  while (EstLettreLatine(l[k])) ++k;
  // At least one letter is required, so a dash directly after the number does not match.
  if (k == debutMot) return false;
  while (l[k] == u' ') ++k;
  const char16_t t = l[k];
  if (t != u'-' && t != u'\u2013' && t != u'\u2014' && t != u'\u2015') return false;
  ++k;
  while (l[k] == u' ') ++k;
  // The end of the text reads as 0 and so counts as no digit.
  return !UC::EstChiffre(l[k]);
}

// Tells an "e" that begins a hyphenated word, as in "3 e-mails", from an ordinal ending set apart
// by a space.
bool SuiviDeEEtTiret(const Lecteur& l, std::int64_t k) {
  return EstEspace(l[k]) && (l[k + 1] == u'e' || l[k + 1] == u'E') && EstTiretOuTDU(l[k + 2]);
}

}  // namespace

// Extends a number that ends at fin over its ordinal ending. When none is found both arguments
// stay untouched, so callers start debutSuffixe at 0 and read 0 as "no ending".
void DetecteurFormesSpecialesFR::LisTerminaisonOrdinale(std::uint64_t& fin, std::uint64_t& debutSuffixe) const {
  const Lecteur l(Texte(), fin);
  if (l.Reste() <= 0 || l[0] == 0 || SuiviDeEEtTiret(l, 0)) return;
  std::int64_t k = 0;
  while (l[k] == u' ') ++k;
  const std::int64_t n = LongueurTerminaisonOrdinale(l, k);
  // The ending must not run on into a word: in "3 euros" the e matches, but the u after it refuses
  // it.
  if (n == 0 || EstAlphaNumerique(l[k + n])) return;
  // The suffix starts where the number ended, so it includes the spaces skipped above: "3 e" gives
  // the suffix " e". Callers rely on this when they look for blanks in it.
  debutSuffixe = fin;
  fin += static_cast<std::uint64_t>(k + n);
}

// The answer is true when the ordinal is refused and false when it is accepted. Only on acceptance
// is type changed, from 17 to 18 for a Roman numeral and otherwise to 2.
bool DetecteurFormesSpecialesFR::ValideOrdinal(const ChaineN& forme, std::uint64_t fin, std::uint64_t,
                                               std::uint32_t& type, const ChaineN& suffixe) const {
  if (!EstFrontiere(fin)) return true;
  if (type == 17) {
    // forme includes the suffix, which is cut off here to get the numeral alone.
    const ChaineN nombre = forme.SousChaine(0, forme.Longueur() - suffixe.Longueur());
    if (nombre.Longueur() == 1 && nombre[0] != u'X' && nombre[0] != u'V') {
      static const char* const kFinales[] = {"re",    "res",  "er",    "ers",  "erre",
                                             "erres", "èrre", "èrres", "érre", "érres"};
      bool accepte = false;
      for (const char* f : kFinales) accepte |= suffixe.TerminePar(f);
      if (nombre[0] != u'I' || !accepte) return true;
    }
    // Endings with an r belong to "first" alone, so "IIer" is refused while "Ier" goes on.
    if ((suffixe.Contient("r") || suffixe.Contient("R")) && !chaineling::EgalSansCasse(nombre, "I")) return true;
  }
  type = type == 17 ? 18 : 2;
  return false;
}

// Finds the end of an ungrouped integer and then of its ordinal ending. It refuses numbers that
// look like a link in a chain of dashes; whether a digit follows is left to the caller.
bool DetecteurFormesSpecialesFR::LisNombreEntier(std::uint64_t b, std::uint64_t& fin,
                                                 std::uint64_t& debutSuffixe) const {
  const Lecteur l(Texte(), b);
  const std::int64_t s = SigneAttache(l, 0);
  std::int64_t e;
  if (EstChiffre19(l[s])) {
    e = s + NbChiffres(l, s);
  } else if (l[s] == u'0') {
    // A 0 before 1-9 takes just that digit ("05"); otherwise up to five zeros are taken. "007"
    // therefore ends on the 7, and ScanNombreEntier refuses it.
    if (EstChiffre19(l[s + 1])) {
      e = s + 2;
    } else {
      e = s;
      while (l[e] == u'0' && e - s < 5) ++e;
    }
  } else {
    return false;
  }
  // At the start of the text p is 0, the reader's answer for an offset outside it.
  const char16_t p = l[-1], n = l[e];
  if (b > 0) {
    // A digit or dash before and a dash after place the number in the middle of a chain.
    if ((UC::EstChiffre(p) || EstTiretOuTDU(p)) && EstTiretOuTDU(n)) return false;
    // The two characters before the number are read only when there are two.
    if (l[0] == u'-' && (UC::EstChiffre(p) || (b >= 2 && UC::Minuscule(l[-2]) == u'm' && UC::Minuscule(p) == u'i')))
      return false;
    // An en or em dash glued to a letter joins it to the number («9 h–18 h»):
    // no sign (a minus typed there is the hyphen, as in «m⋅s-1»).
    if ((l[0] == u'\u2013' || l[0] == u'\u2014') && UC::EstLettre(p)) return false;
  }
  // Refuses the head of a chain of three: in "12-34-56" e is 2, the digits 34 follow the dash, and
  // offset 5 holds another dash. "12-34" passes this test, since no dash follows 34.
  if (TiretDeChaine(n) && Chiffre(l[e + 1]) && TiretDeChaine(l[e + 1 + NbChiffres(l, e + 1)])) return false;
  // e is relative to the boundary b, while fin is an offset in the whole text.
  fin = b + static_cast<std::uint64_t>(e);
  LisTerminaisonOrdinale(fin, debutSuffixe);
  return true;
}

bool DetecteurFormesSpecialesFR::LisNombreEntierMilliers(std::uint64_t b, std::uint64_t& fin,
                                                         std::uint64_t& debutSuffixe) const {
  const Lecteur l(Texte(), b);
  std::int64_t e = 0;
  char16_t style = 0;
  if (!EntierGroupe(l, SigneAttache(l, 0), e, style)) return false;
  fin = b + static_cast<std::uint64_t>(e);
  LisTerminaisonOrdinale(fin, debutSuffixe);
  return true;
}

bool DetecteurFormesSpecialesFR::LisNombreNegatifEntierMilliers(std::uint64_t b, std::uint64_t& fin,
                                                                std::uint64_t& debutSuffixe) const {
  const Lecteur l(Texte(), b);
  const std::int64_t s = SigneDetache(l);
  std::int64_t e = 0;
  char16_t style = 0;
  if (s == kEchec || !EntierGroupe(l, s, e, style)) return false;
  // In "- 1 200 mots - suite" the first dash opens an aside that the second one closes, so it is
  // not a minus sign. A digit after the second dash lifts the refusal.
  if (EstTiretOuTDU(l[0]) && MotPuisTiretSansChiffre(l, e)) return false;
  fin = b + static_cast<std::uint64_t>(e);
  LisTerminaisonOrdinale(fin, debutSuffixe);
  return true;
}

bool DetecteurFormesSpecialesFR::ScanNombreEntier(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                                  bool e) {
  std::uint64_t fin = 0, debutSuffixe = 0;
  if (!LisNombreEntier(b, fin, debutSuffixe)) return false;
  const Lecteur l(Texte(), b);
  // Without an ending the number is recorded at once, unless a digit follows. The look-behind
  // tests further down therefore concern ordinals only.
  if (debutSuffixe == 0) return !Chiffre(Car(fin)) && Enregistre(1, b, fin, i, t, e);
  const ChaineN forme = Texte().SousChaine(b, fin - b);
  const ChaineN suffixe = Texte().SousChaine(debutSuffixe, fin - debutSuffixe);
  std::uint32_t type = 1;
  // True means refused; on false, type has become 2.
  if (ValideOrdinal(forme, fin, b, type, suffixe)) return false;
  // The digits after a decimal separator are not an ordinal by themselves: the "5e" of "12,5e" is
  // refused.
  if (b > 2 && (l[-1] == u'.' || l[-1] == u',') && Chiffre(l[-2])) return false;
  if (b > 1) {
    // When the ending is set apart, a letter glued to the front makes the digits part of a code,
    // as in "A4 e".
    if (chaineling::ContientBlanc(suffixe) && UC::EstLettre(l[-1])) return false;
    // A dash between a letter or digit and the number is a hyphen, not a sign.
    if (EstTiretOuTDU(forme[0]) && EstAlphaNumerique(l[-1])) return false;
  }
  _typForme f = NouvelleForme(type, b, fin);
  f.Suffixe = suffixe;
  return AjouteForme(f, t, i, e, false);
}

// Shared by the positive and negative scanners of grouped integers. A number with an ordinal
// ending can give two forms, the ordinal and the bare number.
bool DetecteurFormesSpecialesFR::ScanEntierMilliers(std::uint64_t b, bool negatif, std::size_t& i, TableIntervalles& t,
                                                    bool e) {
  std::uint64_t fin = 0, debutSuffixe = 0;
  if (!(negatif ? LisNombreNegatifEntierMilliers(b, fin, debutSuffixe) : LisNombreEntierMilliers(b, fin, debutSuffixe)))
    return false;
  const Lecteur l(Texte(), b);
  kdt::TexteEmprunte texteForme;  // a kept buffer
  const std::u16string_view texte = Texte().Vue();
  // substr throws when its start lies past the end, hence the cap at the text size.
  const ChaineN& forme = texteForme.Joins(texte.substr(std::min<std::size_t>(b, texte.size()), fin - b), {});
  std::uint32_t type = 1;
  bool ordinalRefuse = false;
  ChaineN suffixe("");
  if (debutSuffixe == 0) {
    // Catches groups that are too long: "1 2345" was read only up to the last 5.
    if (Chiffre(Car(fin))) return false;
  } else {
    suffixe = Texte().SousChaine(debutSuffixe, fin - debutSuffixe);
    // A refused ordinal does not end the scan, because the number before the ending is still
    // recorded below.
    ordinalRefuse = ValideOrdinal(forme, fin, b, type, suffixe);
  }
  // A space used for grouping may really separate two items, so what precedes is checked. "F1 200"
  // is refused for its letter, "10-1 200" read from the dash for the digit before it, and "3.1
  // 200" read from the 1 for the digit and point before it.
  if (!negatif && b > 1 && chaineling::ContientBlanc(forme)) {
    const char16_t p = l[-1];
    if (UC::EstLettre(p) && !EstTiretOuTDU(forme[0])) return false;
    if (forme[0] == u'-' && UC::EstChiffre(p)) return false;
    if ((p == u'-' || p == u'.') && UC::EstChiffre(l[-2])) return false;
  }
  bool reponse = false;
  if (!ordinalRefuse) {
    _typForme f = NouvelleForme(type, b, fin);
    f.Suffixe = suffixe;
    reponse = AjouteForme(f, t, i, e, debutSuffixe == 0);
  }
  // For "1 200e" the ordinal covers offsets 0 to 6 and this second form 0 to 5. The answer
  // returned is then that of this call.
  if (debutSuffixe != 0) reponse = Enregistre(1, b, debutSuffixe, i, t, e);
  return reponse;
}

bool DetecteurFormesSpecialesFR::ScanNombreEntierMilliers(const char16_t*, std::uint64_t b, std::size_t& i,
                                                          TableIntervalles& t, bool e) {
  return ScanEntierMilliers(b, false, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanNombreNegatifEntierMilliers(const char16_t*, std::uint64_t b, std::size_t& i,
                                                                 TableIntervalles& t, bool e) {
  return ScanEntierMilliers(b, true, i, t, e);
}

// Negative numbers with the sign set apart: the four combinations of a plain
// or grouped integer part and a plain or grouped decimal part.

bool DetecteurFormesSpecialesFR::ScanNombreNegatifGroupe(const char16_t*, std::uint64_t b, std::size_t& i,
                                                         TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  const std::int64_t fin = LisDecimal(l, SigneDetache(l), true, true);
  // A digit left at fin means the last group was cut short, so the number is refused.
  return fin != kEchec && !Chiffre(l[fin]) && Enregistre(1, b, b + fin, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanNombreNegatifMilliers(const char16_t*, std::uint64_t b, std::size_t& i,
                                                           TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  // For "- 1 234,5" the sign ends at 2, the integer at 7 and the decimals at 9.
  const std::int64_t fin = LisDecimal(l, SigneDetache(l), true, false);
  return fin != kEchec && !Chiffre(l[fin]) && Enregistre(1, b, b + fin, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanNombreNegatifDecimalesGroupees(const char16_t*, std::uint64_t b, std::size_t& i,
                                                                    TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  const std::int64_t fin = LisDecimal(l, SigneDetache(l), false, true);
  // A comma after the decimals is refused as well as a digit, since it may continue a list of
  // figures.
  return fin != kEchec && !ChiffreOuVirgule(l[fin]) && Enregistre(1, b, b + fin, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanNombreNegatifDecimal(const char16_t*, std::uint64_t b, std::size_t& i,
                                                          TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  const std::int64_t fin = LisDecimal(l, SigneDetache(l), false, false);
  if (fin == kEchec || ChiffreOuVirgule(l[fin])) return false;
  // A dash apart may also be a dash of the sentence: claim no range.
  if (EstTiretOuTDU(l[0]) && UC::EstBlanc(l[1])) e = false;
  return Enregistre(1, b, b + fin, i, t, e);
}

// Decimal numbers with the sign attached or none. The look-behind tests are
// made only when there is a character before the boundary.

bool DetecteurFormesSpecialesFR::ScanNombreGroupe(const char16_t*, std::uint64_t b, std::size_t& i, TableIntervalles& t,
                                                  bool e) {
  const Lecteur l(Texte(), b);
  const std::int64_t fin = LisDecimal(l, SigneAttache(l, 0), true, true);
  // A full stop is accepted only as the very last character of the text; anywhere earlier it may
  // continue a dotted number.
  if (fin == kEchec || ChiffreOuVirgule(l[fin]) || (l[fin] == u'.' && l.AvantDernier(fin))) return false;
  return Enregistre(1, b, b + fin, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanNombreMilliers(const char16_t*, std::uint64_t b, std::size_t& i,
                                                    TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  const std::int64_t fin = LisDecimal(l, SigneAttache(l, 0), true, false);
  if (fin == kEchec || ChiffreOuVirgule(l[fin]) || (l[fin] == u'.' && l.AvantDernier(fin))) return false;
  // A letter glued to a number with spaces in it, as in "A1 234,5", suggests a code followed by
  // another number.
  if (b >= 2 && UC::EstLettre(l[-1]) && chaineling::ContientBlanc(l.Texte(0, fin))) return false;
  return Enregistre(1, b, b + fin, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanNombreDecimalesGroupeesVirgule(const char16_t*, std::uint64_t b, std::size_t& i,
                                                                    TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  const std::int64_t fin = LisDecimal(l, SigneAttache(l, 0), false, true, u',');
  // A comma just before the boundary means the reading began inside a longer run of figures.
  if (fin == kEchec || (b > 0 && l[-1] == u',') || ChiffreOuVirgule(l[fin])) return false;
  return Enregistre(1, b, b + fin, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanNombreDecimalesGroupeesPoint(const char16_t*, std::uint64_t b, std::size_t& i,
                                                                  TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  const std::int64_t fin = LisDecimal(l, SigneAttache(l, 0), false, true, u'.');
  // Unlike in the comma scanner, a comma after the number is allowed here, because it cannot be a
  // second decimal point.
  if (fin == kEchec || (b > 0 && l[-1] == u'.') || Chiffre(l[fin]) || (l[fin] == u'.' && l.AvantDernier(fin)))
    return false;
  return Enregistre(1, b, b + fin, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanNombreDecimalPoint(const char16_t*, std::uint64_t b, std::size_t& i,
                                                        TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  const std::int64_t s = SigneAttache(l, 0);
  // The integer part may be absent: in ".5" or "-.5" the point directly follows the sign and
  // serves as the separator.
  const std::int64_t sep = l[s] == u'.' ? s : EntierSimpleAvantDecimales(l, s, u'.');
  const std::int64_t fin = sep == kEchec ? kEchec : DecimalesSimples(l, sep);
  // A letter or point before the number marks a version or a longer dotted number: "v1.2" is
  // refused when read from the 1.
  if (fin == kEchec || (b > 0 && (l[-1] == u'.' || UC::EstLettre(l[-1]))) || Chiffre(l[fin])) return false;
  // Refuses "1.2.3" and "1.5,3", but keeps "1.5" when a comma and a space follow.
  if (l.AvantDernier(fin) && (l[fin] == u'.' || (l[fin] == u',' && UC::EstChiffre(l[fin + 1])))) return false;
  return Enregistre(1, b, b + fin, i, t, e);
}

bool DetecteurFormesSpecialesFR::ScanNombreDecimalVirgule(const char16_t*, std::uint64_t b, std::size_t& i,
                                                          TableIntervalles& t, bool e) {
  const Lecteur l(Texte(), b);
  const std::int64_t sep = EntierSimpleAvantDecimales(l, SigneAttache(l, 0), u',');
  if (sep == kEchec || (b > 0 && l[-1] == u',')) return false;
  std::int64_t fin = DecimalesSimples(l, sep);
  // The decimals may stand apart from the comma, as in "12, 5 €". At least one space is then
  // required, and a single digit is taken; in "12, 50 €" the 0 left at fin makes the currency test
  // below fail.
  if (fin == kEchec) {
    std::int64_t k = sep + 1;
    while (l[k] == u' ') ++k;
    if (k == sep + 1 || !Chiffre(l[k])) return false;
    fin = k + 1;
  }
  if (l.AvantDernier(fin)) {
    const char16_t c = l[fin], d = l[fin + 1];
    if (c == u',' && UC::EstChiffre(d)) return false;
    // An unaccented letter after @ makes the figures look like the start of an electronic address.
    if (c == u'@' && UC::EstLettre(d) && UC::SansAccent(d) == d) return false;
  }
  const ChaineN texte = l.Texte(0, fin);
  std::uint8_t drapeau = 0;
  if (chaineling::ContientBlanc(texte)) {
    // With a blank inside, "12, 5" could be two items of a list, so only a currency or percent
    // sign after it makes it a decimal number.
    if (!SymboleMonetaireSuit(l, fin, true)) return false;
    const bool annee =
        ((texte[0] == u'1' && texte[1] >= u'2' && texte[1] <= u'9') || (texte[0] == u'2' && texte[1] == u'0')) &&
        Chiffre(texte[2]) && Chiffre(texte[3]) && texte[4] == u',';
    // "1998, 5 %" is more likely a year and then a percentage. A length of 4 is the shortest
    // spaced form, such as "3, 5", and is refused even before a sign.
    if (annee || UC::EstChiffre(l[fin]) || texte.Longueur() == 4) return false;
    if (b > 1 && l[-1] == u'.' && UC::EstChiffre(l[-2])) return false;
    // The flag tells Enregistre that the form was accepted with a blank inside.
    drapeau = 1;
  }
  // A minus glued to a digit before it, as in "4-3,5", joins two numbers and is not a sign.
  if (texte[0] == u'-' && b > 0 && UC::EstChiffre(l[-1])) return false;
  return Enregistre(1, b, b + fin, i, t, e, drapeau);
}
