// Texts of a reading compared with what the user typed, the blanks after
// it, the contraction of «à» and «de» with an article, and the case
// restored at the end of a corrected form.
#include "mots/mot.h"
#include "reglages/services_reglages.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/recherche_dico.h"

namespace {

using ClassesCar::EstTDU;
using kdt::UniCaractere::Minuscule;

// Contractions by (preposition «à» ? 2 : 0, + 1 for an article with trait
// 1067) × 3 + plural + feminine.
constexpr const char16_t* kContractions[12] = {u"du", u"des", u"des", u"dudit", u"desdits", u"desdites",
                                               u"au", u"aux", u"aux", u"audit", u"auxdits", u"auxdites"};

// The space shown for a thin space after a word.
constexpr char16_t kEspaceFine = u'\u202F';

// The exchange is accepted in both directions, so callers may pass form and text in either order.
bool EstEchangeTraitBlanc(char16_t a, char16_t b) {
  return (EstTDU(a) && kdt::UniCaractere::EstBlanc(b)) || (kdt::UniCaractere::EstBlanc(a) && EstTDU(b));
}

bool AAccent(char16_t c) { return kdt::UniCaractere::SansAccent(c) != c; }

}  // namespace

// The comparison goes position by position, so the lengths must match first. A hyphen replaced by
// one blank passes; a hyphen that was simply dropped shifts the text and fails.
bool Mot::TexteEgalFormeSaufTraits() const {
  if (forme_.Longueur() != texte_.Longueur()) return false;
  for (std::size_t i = 0; i < forme_.Longueur(); ++i)
    if (forme_[i] != texte_[i] && !EstEchangeTraitBlanc(forme_[i], texte_[i])) return false;
  return true;
}

// Both kinds of difference must occur at least once. A form «Porte-clé» against a text «porte clé»
// has a case difference at index 0 and a blank at index 5, so it passes; either one alone does
// not.
bool Mot::TexteDiffereParCasseEtTraits() const {
  if (forme_.EstVide() || forme_.Longueur() != texte_.Longueur()) return false;
  bool casse = false, traits = false;
  for (std::size_t i = 0; i < forme_.Longueur(); ++i) {
    const char16_t a = forme_[i], b = texte_[i];
    if (a == b) continue;
    if (Minuscule(a) == Minuscule(b))
      casse = true;
    else if (EstEchangeTraitBlanc(a, b))
      traits = true;
  }
  return casse && traits;
}

bool Mot::TexteEnCapitalesSansAccent() const {
  if (!ATraitLexical25() || !rdico::ChainesEgales(forme_, texte_, 2)) return false;
  for (std::size_t i = 0; i < forme_.Longueur(); ++i) {
    const char16_t a = forme_[i], b = texte_[i];
    const bool minA = kdt::UniCaractere::EstMinuscule(a), minB = kdt::UniCaractere::EstMinuscule(b);
    // Two lowercase letters must be identical, accent included. Where neither is lowercase, the
    // text's character must bear no accent. A lowercase letter facing anything else fails. So the
    // form «École» typed «Ecole» gets through the loop, while «École» typed as such stops at its
    // first letter.
    if (minA && minB) {
      if (a != b) return false;
    } else if (minA || minB || AAccent(b)) {
      return false;
    }
  }
  return true;
}

// Each comma or point must be followed by exactly three zeros: «1,000.000» passes, «1,500» and
// «1.0000» fail. A number without a separator answers false.
bool Mot::FormeATroisZerosApresSeparateurs() const {
  const std::u16string& t = DonneFormeCanonique().U16();
  bool separateur = false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != u',' && t[i] != u'.') continue;
    separateur = true;
    // For a separator at the very end, i + 1 equals the size, which compare accepts; the empty
    // piece then differs from the zeros and the answer is false.
    if (t.compare(i + 1, 3, u"000") != 0) return false;
    if (i + 4 < t.size() && kdt::UniCaractere::EstChiffre(t[i + 4])) return false;
  }
  return separateur;
}

// The count comes from the morphological flags and the character from the space type. A count of 0
// gives an empty string.
kdt::ChaineN Mot::DonneBlancsApres() const {
  const std::uint8_t type = DonneTypeEspaceApres();
  const char16_t c = type == 1 ? u'\u00A0' : type == 2 ? kEspaceFine : u' ';
  return kdt::ChaineN(std::u16string(DonneDrapeauxMorpho30(), c));
}

void Mot::ContracteAvecArticle(Mot* article) {
  if (!article || EstDrapeauMorpho1()) return;
  // The preposition and the article pick a row of three, number and gender the column. Category 5
  // with a plain masculine plural article gives row 2 and index 2 × 3 + 1 = 7, «aux»; another
  // category with a trait 1067 article in the feminine plural gives 1 × 3 + 2 = 5, «desdites».
  const int ligne = (DonneCategorie() == 5 ? 2 : 0) + (article->ATrait(1067) ? 1 : 0);
  const int i = ligne * 3 + ((article->DonneNombre() & 2) ? 1 : 0) + ((article->DonneGenre() & 2) ? 1 : 0);
  const kdt::ChaineN t(kContractions[i]);
  // Both readings receive the whole contraction, so each of the two shows the same form
  // afterwards.
  MetsForme(t);
  article->MetsForme(t);
}

// A trait's text may hold several full forms separated by vertical tabs, and each is tried in
// turn. It only has to begin with the lemma of r, so an expression of several words is recognised
// by its first one.
bool Mot::EstAbreviationDe(const Mot& r) const {
  const kdt::ChaineN lemme = r.DonneLemmeOptions(4096);
  for (typTrait t : {337, 338, 339, 345, 346, 3184}) {
    if (!ATrait(t)) continue;
    const std::u16string valeur = DonneTexteTraitComplet(t, 7, false, false).U16();
    std::size_t debut = 0;
    // The bound is inclusive so that an empty piece after a final separator is still examined. The
    // last piece sets debut to size + 1, which ends the loop.
    while (debut <= valeur.size()) {
      std::size_t fin = valeur.find(u'\v', debut);
      if (fin == std::u16string::npos) fin = valeur.size();
      if (kdt::ChaineN(valeur.substr(debut, fin - debut)).CommencePar(lemme)) return true;
      debut = fin + 1;
    }
  }
  return false;
}

bool Mot::ATrait1131Ou1420Ou4308HorsQuebec() const {
  // Trait 4308 counts only when the user's region is not Quebec; the other two count everywhere.
  return ATrait(1131) || ATrait(1420) || (ATrait(4308) && !EstRegionQuebecCanada(contextePerso_));
}

// Three early exits leave all the texts alone. After them a target case code is worked out from
// the case state p and the lexeme's own state c, and the characters from `position` on are
// rewritten with it.
void Mot::RestaureCasseFin(std::uint32_t position, bool tousTextes) {
  const std::uint8_t p = DonneEtatCasse(), c = DonneEtatCasseLexie();
  const bool debut = EstEnDebutDePhrase(false);
  if (ADrapeauLexie() && p == 6 && c != 0 && !(c == 1 && debut)) return;
  if (ATrait1131Ou1420Ou4308HorsQuebec() && (p != 2 || (c != 6 && c != 0))) return;
  // Without morphological flag 3, state 2 is the only one that goes further.
  if (!EstDrapeauMorpho3() && p != 2) return;
  std::uint8_t d;
  switch (p) {
    // State 0 follows the lexeme when that is 6 or 7; states 1, 3, 4 and 6 give 6 for a lexeme
    // state other than 0. With p = 1, c = 0 gives 0 and c = 2 gives 6.
    case 0:
      d = c == 6 ? 6 : c == 7 ? 7 : 0;
      break;
    case 1:
    case 3:
    case 4:
    case 6:
      d = c != 0 ? 6 : 0;
      break;
    case 7:
      d = 0;
      break;
    default:
      d = p;
  }
  // Code 7 can only come from p = 0 with a lexeme in state 7. It falls back to 0 at the start of a
  // sentence or with trait 1187.
  if (d == 7) d = (p == 0 && (debut || ATrait(1187))) ? 0 : 7;
  const auto recase = [&](const kdt::ChaineN& t) {
    // The position is applied to each text separately, and their lengths may differ. A text that
    // ends at or before it is returned unchanged.
    if (position >= t.Longueur()) return t;
    return t.SousChaine(0, position) + rdico::DeMinusculiseChaineSelonCode(t.SousChaine(position), d);
  };
  forme_ = recase(forme_);
  if (tousTextes) {
    texte_ = recase(texte_);
    formeSauvee_ = recase(formeSauvee_);
  }
}
