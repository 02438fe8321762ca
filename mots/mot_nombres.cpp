// Numbers written in digits: whether their comma or point separates
// decimals or thousands, their integer and decimal digits, and their form
// rewritten with a new value.
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_regionalismes_divers.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/formes_speciales_caracteres.h"

namespace {

namespace pos = reglages_fr::pos;
using kdt::UniCaractere::EstChiffre;

bool EstSeparateur(char16_t c) { return c == u',' || c == u'.'; }

// Blanks that separate groups of three digits.
bool EstBlancDeTriade(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F' || c == u'\u2009'; }

// A measure noun (kilos, mètres).
bool EstNom45OuNom76Info1703(Mot* m) {
  return EstCategNom45EtInfoFlexion1703EtPourcentageSup77SaufLectureDouteuse(m) || EstCategNom76(m);
}

bool EstDeterminantPluriel(Mot* m) { return EstCategDeterminant53(m) && m->DonneNombre() == 2; }

// A currency-like symbol or noun after the number.
bool EstMonnaie(Mot* m) {
  return EstSymboleEtInfoFlexion1717(m) || EstCategNom45EtInfoFlexion1717EtPourcentageSup77SaufLectureDouteuse(m);
}

std::size_t CompteSeparateurs(const std::u16string& t) {
  std::size_t n = 0;
  for (char16_t c : t) n += EstSeparateur(c) ? 1 : 0;
  return n;
}

kdt::ChaineN Chiffres(std::u16string_view t) {
  std::u16string r;
  for (char16_t c : t)
    if (EstChiffre(c)) r += c;
  return kdt::ChaineN(std::move(r));
}

// Expects digits alone, which is why callers filter their text through Chiffres first. The sum is
// held in 64 bits and capped at INT32_MAX, so a long run of digits saturates instead of
// overflowing; an empty text gives 0.
std::int32_t ValeurDe(const kdt::ChaineN& chiffres) {
  std::int64_t v = 0;
  for (char16_t c : chiffres.U16()) {
    v = v * 10 + (c - u'0');
    if (v > INT32_MAX) return INT32_MAX;
  }
  return static_cast<std::int32_t>(v);
}

int NbChiffres(std::int32_t v) {
  int n = 1;
  for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++n;
  return n;
}

}  // namespace

// Ambiguous means a single comma or point with exactly three characters after it: in 12,345 the
// size is 6 and f[2] is the comma. The size test comes first because f[0] and f[size - 4] have no
// other bound check.
bool Mot::EstNombreASeparateurAmbigu() const {
  const std::u16string& f = forme_.U16();
  if (f.size() <= 4 || f[0] == u'0' || DonneCategorie() != 69) return false;
  const kdt::ChaineN& canonique = DonneFormeCanonique();
  const bool virgule = canonique.Contient(kdt::ChaineN(",")), point = canonique.Contient(kdt::ChaineN("."));
  if (virgule == point || CompteSeparateurs(f) > 1 || FormeATroisZerosApresSeparateurs()) return false;
  return EstSeparateur(f[f.size() - 4]);
}

bool Mot::ASeparateurDecimal() const {
  const std::u16string& f = forme_.U16();
  const std::size_t dernier = f.find_last_of(u",.");
  // More than three characters after the mark cannot be one thousands group: 3,14159 has its comma
  // at 1 and five characters after it, so it is decimal before the ambiguity test is asked.
  if (DonneCategorie() == 69 && dernier != std::u16string::npos && f.size() - dernier - 1 > 3 &&
      chaineling::ContientJusteDesChiffres(kdt::ChaineN(f.substr(0, dernier))))
    return true;
  if (!EstNombreASeparateurAmbigu() || forme_.TerminePar(kdt::ChaineN("00"))) return false;
  Mot* suivant = TrouveMotADroite(EstNom45OuNom76Info1703, true, false);
  // A measure noun on the right makes the mark decimal, except after a plural determiner on the
  // left when the value is 2000 or less; that case goes on to the currency and settings tests.
  if (suivant && (!TrouveMotAGauche(EstDeterminantPluriel, true, false) || DonneValeurTrait447() > 2000)) return true;
  if (TrouveMotADroite(EstMonnaie, true, false)) return false;
  const ReglagesFR* r = DonneReglagesFR();
  const int decimales = r ? r->Entier(pos::kTypographieNombresDecimales) : 0;
  const bool virgule = f.find(u',') != std::u16string::npos, point = f.find(u'.') != std::u16string::npos;
  if (decimales != 0 || !virgule) return decimales == 1 && point;
  const std::size_t premier = f.find_first_of(u",.");
  const std::size_t autre = f.find_last_of(f[premier]);
  return !(autre != premier && f.size() - autre - 1 == 3);
}

// Currency and a final 00 are tested before the measure noun, so 12,500 before a measure noun
// counts as thousands. This method and ASeparateurDecimal can both answer false: 12.345 alone,
// with both settings at 0, gets neither reading.
bool Mot::ASeparateurDeMilliers() const {
  if (!EstNombreASeparateurAmbigu()) return false;
  if (TrouveMotADroite(EstMonnaie, true, false)) return true;
  if (forme_.TerminePar(kdt::ChaineN("00"))) return true;
  if (TrouveMotADroite(EstNom45OuNom76Info1703, true, false)) return false;
  if (forme_.CommencePar(kdt::ChaineN("0"))) return false;
  const ReglagesFR* r = DonneReglagesFR();
  switch (r ? r->Entier(pos::kTypographieNombresTriades) : 0) {
    case 1:
      return forme_.Contient(kdt::ChaineN(","));
    case 2:
      return forme_.Contient(kdt::ChaineN("."));
    default:
      return false;
  }
}

// Both positions are set to -1 before the first return, so callers can read them after a false
// answer. The scan runs from the end: for 12e in category 73 the suffix starts at 2, and the
// separator, sought only with trait 24, is looked for to its left.
bool Mot::DecoupeNombre(int* separateur, int* suffixe) const {
  if (separateur) *separateur = -1;
  if (suffixe) *suffixe = -1;
  const typCateg c = DonneCategorie();
  if ((c != 69 && c != 73) || ATraitLexical28() || forme_.EstVide()) return false;
  const std::u16string& f = forme_.U16();
  long i = static_cast<long>(f.size()) - 1;
  if (c == 73 && kdt::UniCaractere::EstLettre(f[i])) {
    while (i >= 0 && kdt::UniCaractere::EstLettre(f[i])) --i;
    if (suffixe) *suffixe = static_cast<int>(i + 1);
  }
  if (ATraitLexical24()) {
    while (i >= 0 && !EstSeparateur(f[i])) --i;
    if (i >= 0 && separateur) *separateur = static_cast<int>(i);
  }
  return true;
}

kdt::ChaineN Mot::DonnePartieDecimale() const {
  int separateur = -1;
  if (!DecoupeNombre(&separateur, nullptr) || separateur < 0) return kdt::ChaineN("");
  return Chiffres(forme_.Vue().substr(separateur));
}

kdt::ChaineN Mot::DonnePartieEntiere() const {
  int separateur = -1;
  DecoupeNombre(&separateur, nullptr);
  return Chiffres(separateur < 0 ? forme_.Vue() : forme_.Vue().substr(0, separateur));
}

void Mot::MetsValeurNombre(const kdt::ChaineN& chiffres, const kdt::ChaineN& decimales) {
  // Read before MetsMorphoLexie receives the new number, because the grouping choice further down
  // compares the old length with the new one.
  const int n = NbChiffres(DonneValeurTrait447());
  MetsMorphoLexie(ValeurDe(Chiffres(chiffres.Vue())));
  const std::u16string& f = forme_.U16();
  const std::size_t dernier = f.find_last_of(u",.");
  char16_t decimal = 0;
  if (ASeparateurDecimal() && dernier != std::u16string::npos) {
    MetsMorphoLexie(ValeurDe(Chiffres(forme_.Vue().substr(0, dernier))));
    MetsTraitLexical24(true);
    decimal = f[dernier];
  } else if (ASeparateurDeMilliers()) {
    MetsTraitLexical24(false);
    MetsMorphoLexie(ValeurDe(Chiffres(forme_.Vue())));
  }
  // The format of the form: its separator of groups of three digits (a
  // blank, or the comma or point that is not the decimal one).
  char16_t triade = 0;
  // The bounds keep f[i - 1] and f[i + 3] inside the form. Leaving out the decimal mark matters
  // for 3,14159, where the comma also has a digit before it and three after it.
  for (std::size_t i = 1; i + 3 < f.size() && !triade; ++i)
    if ((EstBlancDeTriade(f[i]) || (EstSeparateur(f[i]) && f[i] != decimal)) && EstChiffre(f[i - 1]) &&
        EstChiffre(f[i + 1]) && EstChiffre(f[i + 2]) && EstChiffre(f[i + 3]))
      triade = f[i];
  const std::u16string nouveaux = Chiffres(chiffres.Vue()).U16();
  // An old form without groups gets them only when the number outgrows it: 950 to 1200 is grouped,
  // 1500 to 1800 stays plain, 1500 to 12000 is grouped, and an old value of five digits or more
  // stays plain.
  if (!triade && ((n <= 3 && nouveaux.size() > 3) || (n == 4 && nouveaux.size() > 4))) {
    const ReglagesFR* r = DonneReglagesFR();
    const int espace = r ? r->Entier(pos::kTypographieNombresEspace) : 0;
    triade = espace == 1 ? u' ' : espace == 5 ? u'\u2009' : u'\u00A0';
  }
  std::u16string texte;
  for (std::size_t i = 0; i < nouveaux.size(); ++i) {
    // A separator goes in where the count of digits left is a multiple of three: for 1234567 at i
    // = 1 and i = 4, giving 1 234 567.
    if (triade && i > 0 && (nouveaux.size() - i) % 3 == 0) texte += triade;
    texte += nouveaux[i];
  }
  if (!decimales.EstVide()) {
    texte += decimal ? decimal : u',';
    texte += decimales.U16();
    MetsTraitLexical24(true);
  }
  // The kind of blank between the groups is kept in the form.
  const kdt::ChaineN nouveau(std::move(texte));
  MetsFormeEtLexie(nouveau);
  forme_ = nouveau;
}
