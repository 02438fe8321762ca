/*
 * Compares a dictionary form with what was typed and answers with bit sets, counts or yes/no
 * tests. DonneCodeDifference and EvalueErreursDiacr walk both texts with one index each: the first
 * rule that explains the current characters advances one index or both, and an unexplained
 * difference ends the walk. The argument order matters there, since it separates something left
 * out from something added. DistanceEdition looks for the cheapest alignment instead of following
 * fixed rules.
 */
#include "verbule/differences_chaines.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "verbule/code_casse.h"
#include "verbule/recherche_dico.h"

namespace chaineling {

namespace {

using kdt::UniCaractere::EstApostrophe;
using kdt::UniCaractere::EstBlanc;
using kdt::UniCaractere::EstLettre;
using kdt::UniCaractere::Minuscule;
using kdt::UniCaractere::SansAccent;

bool EstTrait(char16_t c) { return c == u'-' || c == u'\u2010' || c == u'\u2011'; }
char16_t Base(char16_t c) { return SansAccent(Minuscule(c)); }

// Diacritic family of a letter: 1 accents, 2 diaereses, 3 cedilla, 4 tildes, 0 none.
int Famille(char16_t c) {
  // The listed diaereses, cedilla and tildes are tested first; whatever else SansAccent changes
  // falls into family 1, so moving that test up would swallow the other families.
  const char16_t m = Minuscule(c);
  if (std::u16string_view(u"äëïöüÿ").find(m) != std::u16string_view::npos) return 2;
  if (m == u'ç') return 3;
  if (std::u16string_view(u"ãñõ").find(m) != std::u16string_view::npos) return 4;
  return SansAccent(m) != m ? 1 : 0;
}

}  // namespace

unsigned DonneCodeDifference(const kdt::ChaineN& forme, const kdt::ChaineN& tape) {
  // Most readings are typed as spelled.
  if (forme == tape) return kModifAucune;
  const std::size_t n = forme.Longueur(), m = tape.Longueur();
  unsigned code = kModifAucune;
  std::size_t i = 0, j = 0;
  while (i < n && j < m) {
    // Exchanges are tested before omissions and additions. «porte-clé» typed «porte clé» meets
    // hyphen against blank, gives 0x01 and advances both; with the omission test first it would
    // read as a hyphen left out plus a blank added (0x18).
    const char16_t x = Minuscule(forme[i]), y = Minuscule(tape[j]);
    if (x == y) {
      ++i, ++j;
    } else if (EstLettre(x) && EstLettre(y) && Base(x) == Base(y)) {
      code |= kModifAccents, ++i, ++j;
    } else if ((EstTrait(x) && EstBlanc(y)) || (EstBlanc(x) && EstTrait(y))) {
      code |= kModifTiretBlanc, ++i, ++j;
    } else if ((EstApostrophe(x) && (EstBlanc(y) || EstApostrophe(y))) || (EstBlanc(x) && EstApostrophe(y))) {
      code |= kModifApostrophe, ++i, ++j;
    } else if (EstApostrophe(x)) {
      code |= kModifApostrophe, ++i;
    } else if (EstApostrophe(y)) {
      code |= kModifApostrophe, ++j;
    } else if (EstBlanc(x)) {
      code |= kModifBlancOmis, ++i;
    } else if (EstTrait(x)) {
      code |= kModifTiretOmis, ++i;
    } else if (EstBlanc(y) || EstTrait(y)) {
      code |= kModifSeparateurAjoute, ++j;
    } else if (i + 1 < n && j + 1 < m && x == Minuscule(tape[j + 1]) && Minuscule(forme[i + 1]) == y) {
      // Both crossed pairs must match, and both texts then skip two characters: «chat» typed
      // «caht» gives 0x20 at index 1 and resumes on the final t.
      code |= kModifInversion, i += 2, j += 2;
    } else {
      // The rest is not compared, so the bits returned with kModifAutre cover the part before this
      // point.
      return code | kModifAutre;
    }
  }
  // At most one of the two tail loops runs, as the walk ends when either text is used up. What
  // remains of the form was left out, what remains of the typed text was added: «chat» typed
  // «chats» gives 0x80.
  for (; i < n; ++i) {
    const char16_t x = forme[i];
    code |= EstApostrophe(x) ? kModifApostrophe
            : EstBlanc(x)    ? kModifBlancOmis
            : EstTrait(x)    ? kModifTiretOmis
                             : kModifAutre;
  }
  for (; j < m; ++j) {
    const char16_t y = tape[j];
    code |= EstApostrophe(y) ? kModifApostrophe : (EstBlanc(y) || EstTrait(y)) ? kModifSeparateurAjoute : kModifAutre;
  }
  return code;
}

unsigned EvalueErreursDiacr(const kdt::ChaineN& forme, const kdt::ChaineN& tape, bool* exact) {
  // Bits by family (accents, diaereses, cedillas, tildes): left out, on a capital, added or another.
  static constexpr unsigned kOmis[] = {0, 0x20, 0x100, 0x800, 0x4000};
  // The tables are indexed by the result of Famille, so their order must follow its numbering.
  static constexpr unsigned kMajuscule[] = {0, 0x40, 0x200, 0x1000, 0x8000};
  static constexpr unsigned kAjoute[] = {0, 0x80, 0x400, 0x2000, 0x10000};
  if (forme == tape) {
    if (exact) *exact = true;
    return 0;
  }
  const std::size_t n = forme.Longueur(), m = tape.Longueur();
  unsigned e = 0;
  std::size_t i = 0, j = 0;
  while (i < n && j < m && !(e & kDiacrAutre)) {
    const char16_t f = forme[i], t = tape[j];
    if (Minuscule(f) == Minuscule(t)) {
      ++i, ++j;
    } else if (EstLettre(f) && EstLettre(t) && Base(f) == Base(t)) {
      const int ff = Famille(f), ft = Famille(t);
      const int famille = ff ? ff : ft;
      // A capital typed bare gets its own bit, apart from a lower-case omission: «é» typed «e»
      // gives 0x20, typed «E» 0x40. When the typed letter carries a diacritic, its own family
      // decides: «é» typed «ë» gives 0x400.
      if (kdt::UniCaractere::EstMajuscule(t) && ft == 0)
        e |= kMajuscule[famille];
      else
        e |= ft == 0 ? kOmis[famille] : kAjoute[ft];
      ++i, ++j;
    } else if (EstTrait(f) && EstBlanc(t)) {
      e |= 0x4, ++i, ++j;
    } else if (EstTrait(f)) {
      e |= 0x2, ++i;
    } else if (EstTrait(t)) {
      e |= 0x4, ++j;
      // A hyphen typed for a blank of the form uses up both characters; otherwise the blank would
      // meet the next typed letter and count as another kind of difference.
      if (EstBlanc(f)) ++i;
    } else {
      e |= kDiacrAutre;
    }
  }
  // Leftover hyphens are still tolerated; any other leftover character sets kDiacrAutre and makes
  // `exact` false.
  if (!(e & kDiacrAutre)) {
    for (; i < n; ++i) e |= EstTrait(forme[i]) ? 0x2 : kDiacrAutre;
    for (; j < m; ++j) e |= EstTrait(tape[j]) ? 0x4 : kDiacrAutre;
  }
  if (exact) *exact = !(e & kDiacrAutre);
  return e;
}

void EvalueErreurCasse(const kdt::ChaineN& reference, const kdt::ChaineN& tape, int& erreurs, std::uint8_t& codeCasse) {
  // The case code is set before the early return, so the caller gets it even when the lengths
  // differ.
  codeCasse = rdico::CodeCasseChaine(tape);
  erreurs = 0;
  if (reference.Longueur() != tape.Longueur() || codeCasse == 2) return;
  for (std::size_t i = 0; i < tape.Longueur(); ++i) {
    const char16_t r = reference[i], t = tape[i];
    // Different letters are not case errors and are passed over. «Paris» typed «paris» costs 1,
    // while «chat» typed «Chat» costs 0 through the next test.
    if (r == t || Minuscule(r) != Minuscule(t)) continue;
    if (kdt::UniCaractere::EstMajuscule(t) && i == 0) continue;
    ++erreurs;
  }
}

bool UnionMotToutMajAvecMotToutMin(const kdt::ChaineN& texte) {
  const std::size_t n = texte.Longueur();
  if (n < 4) return false;
  std::size_t coupure = 1;
  const bool majusculeDabord = kdt::UniCaractere::EstMajuscule(texte[0]);
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = texte[i];
    if (!EstLettre(c)) return false;
    if (kdt::UniCaractere::EstMajuscule(c) != majusculeDabord) {
      coupure = i;
      break;
    }
    coupure = i + 1;
  }
  // `coupure` is the index of the first letter in the other case, or n when the case never
  // changes, which fails here. «ONUest» gives 3 and leaves 3 letters; «Paris» gives 1 and is
  // refused.
  if (coupure < 2 || n - coupure < 2) return false;
  for (std::size_t i = coupure; i < n; ++i)
    if (kdt::UniCaractere::EstMajuscule(texte[i]) == majusculeDabord) return false;
  return true;
}

int DistanceEdition(const kdt::ChaineN& a, const kdt::ChaineN& b, bool* debutIntact, bool avecCasse) {
  const auto egaux = [avecCasse](char16_t x, char16_t y) { return avecCasse ? x == y : Minuscule(x) == Minuscule(y); };
  if (debutIntact) *debutIntact = !a.EstVide() && !b.EstVide() && egaux(a[0], b[0]);
  // Inline room for a word's row: no allocation below 32 characters.
  boost::container::small_vector<int, 32> ligne(b.Longueur() + 1);
  for (std::size_t j = 0; j < ligne.size(); ++j) ligne[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.Longueur(); ++i) {
    // One row stands for the whole table: ligne[j] is the distance from the first i characters of
    // `a` to the first j of `b`. `diagonale` and `haut` save the previous row's values before they
    // are overwritten. A swap costs two edits here: «chat» to «caht» gives 2.
    int diagonale = ligne[0];
    ligne[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.Longueur(); ++j) {
      const int haut = ligne[j];
      ligne[j] = std::min({haut + 1, ligne[j - 1] + 1, diagonale + (egaux(a[i - 1], b[j - 1]) ? 0 : 1)});
      diagonale = haut;
    }
  }
  return ligne.back();
}

namespace {
// The text without its doubled letters, written over what `r` held.
void SansLettreDoubleDans(const kdt::ChaineN& texte, kdt::ChaineN& r) {
  // `r` is emptied first, so it must not be `texte` itself. Comparing with the last character kept
  // reduces a run of any length to one letter, while repeated digits stay; case counts, so «Ll»
  // stays too.
  r.EnleveFin(r.Longueur());
  for (char16_t c : texte.U16())
    if (r.EstVide() || r[r.Longueur() - 1] != c || !EstLettre(c)) r.AjouteFin(c);
}
}  // namespace

kdt::ChaineN SupprimeLettreDouble(const kdt::ChaineN& texte) {
  std::u16string t;
  t.reserve(texte.Longueur());
  kdt::ChaineN r(std::move(t));
  SansLettreDoubleDans(texte, r);
  return r;
}

std::size_t LongueurSansLettreDouble(const kdt::ChaineN& texte) {
  const std::u16string& t = texte.U16();
  std::size_t n = 0;
  // Comparing with the previous source character gives the same count as SansLettreDoubleDans,
  // because a dropped letter equals the one kept before it.
  for (std::size_t i = 0; i < t.size(); ++i)
    if (i == 0 || t[i - 1] != t[i] || !EstLettre(t[i])) ++n;
  return n;
}

bool EgalMalgrayLettreDouble(const kdt::ChaineN& a, const kdt::ChaineN& b, int option) {
  // Called on every candidate pair: the reduced texts reuse this thread's buffers.
  thread_local kdt::ChaineN ra, rb;
  // Each text needs its own buffer, as both reductions must still be there for the comparison.
  SansLettreDoubleDans(a, ra);
  SansLettreDoubleDans(b, rb);
  return rdico::ChainesEgales(ra, rb, option);
}

bool SlmtRemplacayC1ParC2(const kdt::ChaineN& a, const kdt::ChaineN& b, char16_t c1, char16_t c2) {
  // Equal texts are refused, so true means at least one replacement. The test has a direction:
  // with c1 a hyphen and c2 a blank, «a-b» against «a b» passes and the reverse does not.
  if (a.Longueur() != b.Longueur() || a == b) return false;
  for (std::size_t i = 0; i < a.Longueur(); ++i)
    if (a[i] != b[i] && !(a[i] == c1 && b[i] == c2)) return false;
  return true;
}

}  // namespace chaineling
