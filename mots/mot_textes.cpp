// Character and substring tests of a reading's texts.
#include "kdt/flux_texte.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

using kdt::UniCaractere::EstLettre;
using kdt::UniCaractere::EstVoyelleOuH;
using kdt::UniCaractere::Minuscule;
using kdt::UniCaractere::SansAccent;

// The accent and the case are folded before the test, so «É» counts as «e». The letter y counts as
// a vowel here, which also keeps it out of CommenceParConsonne.
bool EstVoyelle(char16_t c) {
  const char16_t b = Minuscule(SansAccent(c));
  return b == u'a' || b == u'e' || b == u'i' || b == u'o' || b == u'u' || b == u'y';
}
// A character passes when removing its accent changes nothing: «E» passes, «é» does not.
bool EstVoyelleSansAccent(char16_t c) { return EstVoyelle(c) && SansAccent(c) == c; }
char16_t Premier(const kdt::ChaineN& t) { return t[0]; }
// An empty text gives 0, which matches no vowel and no letter, so the tests on the last character
// simply fail.
char16_t Dernier(const kdt::ChaineN& t) { return t.EstVide() ? 0 : t[t.Longueur() - 1]; }
bool ContientUn(const kdt::ChaineN& t, std::initializer_list<const char*> textes,
                std::initializer_list<char16_t> cars) {
  for (const char* x : textes)
    if (t.Contient(kdt::ChaineN(x))) return true;
  for (char16_t c : cars)
    if (t.Vue().find(c) != std::u16string_view::npos) return true;
  return false;
}

}  // namespace

// With morphological flag 4 set, a leading hyphen is skipped so that the tests below see the
// letter behind it: «-elle» gives «e». A lone «-» is returned as it is, having nothing after it.
char16_t Mot::PremierCarUtile() const {
  if (EstDrapeauMorpho4() && forme_.Longueur() > 1 && forme_[0] == u'-') return forme_[1];
  return forme_[0];
}

bool Mot::CommenceParMajuscule() const { return kdt::UniCaractere::EstMajuscule(Premier(forme_)); }
bool Mot::CommenceParMinuscule() const { return kdt::UniCaractere::EstMinuscule(Premier(forme_)); }
bool Mot::TexteCommenceParMajuscule() const { return kdt::UniCaractere::EstMajuscule(Premier(texte_)); }
bool Mot::TexteCommenceParMinuscule() const { return kdt::UniCaractere::EstMinuscule(Premier(texte_)); }
// The letter test comes first because digits and punctuation are not vowels either and would
// otherwise pass for consonants.
bool Mot::CommenceParConsonne() const {
  const char16_t c = PremierCarUtile();
  return EstLettre(c) && !EstVoyelle(c);
}
bool Mot::CommenceParVoyelle() const { return EstVoyelle(PremierCarUtile()); }
bool Mot::CommenceParVoyelleOuH() const { return EstVoyelleOuH(PremierCarUtile()); }
bool Mot::CommenceParVoyelleSansAccent() const { return EstVoyelleSansAccent(PremierCarUtile()); }
bool Mot::CommenceParA() const {
  const char16_t c = Minuscule(PremierCarUtile());
  return c == u'a' || c == u'à' || c == u'á' || c == u'â' || c == u'ä';
}
bool Mot::CommenceParE() const {
  const char16_t c = Minuscule(PremierCarUtile());
  return c == u'e' || c == u'è' || c == u'é' || c == u'ê' || c == u'ë';
}
// Only the form's character is lowered, so c must be given in lower case: «A» as argument matches
// nothing. The same holds for FinitPar.
bool Mot::CommencePar(char16_t c) const { return Minuscule(PremierCarUtile()) == c; }
bool Mot::FinitPar(char16_t c) const { return Minuscule(Dernier(forme_)) == c; }
bool Mot::FinitParApostrophe() const { return kdt::UniCaractere::EstApostrophe(Dernier(forme_)); }
bool Mot::FinitParE() const {
  const char16_t c = Minuscule(Dernier(forme_));
  return c == u'e' || c == u'è' || c == u'é' || c == u'ê' || c == u'ë';
}
bool Mot::FinitParVoyelle() const { return EstVoyelle(Dernier(forme_)); }
// The result is written into the caller's string, and the returned reference is that same string.
// Without a lexeme any earlier content is cleared.
kdt::ChaineN& Mot::DonneChaineDeLexie(kdt::ChaineN& sortie, const ContextePerso* contexte) const {
  sortie = lexie_ ? lexie_->DonneTexte(contexte) : kdt::ChaineN();
  return sortie;
}
void Mot::EcrisLigneEchange(kdt::FichierFluxBase& flux) {
  std::string ligne;
  CompleteLexie(&ligne);
  flux.Ecris(ligne);
}
bool Mot::FinitParVoyelleSansAccentSaufY() const {
  const char16_t c = Dernier(forme_);
  return EstVoyelleSansAccent(c) && Minuscule(c) != u'y';
}
// This reads the typed text, not the form, so the answer can differ from FinitPar once the form
// has been corrected.
bool Mot::TexteFinitParS() const {
  const char16_t c = Dernier(texte_);
  return c == u's' || c == u'S';
}

bool Mot::ContientAE() const { return ContientUn(forme_, {"ae", "AE", "Ae"}, {u'æ', u'Æ'}); }
bool Mot::ContientOE() const { return ContientUn(forme_, {"oe", "OE", "Oe"}, {u'œ', u'Œ'}); }
bool Mot::ContientLigature() const { return ContientUn(forme_, {}, {u'œ', u'Œ', u'æ', u'Æ'}); }

// The reading covers the tokens from debut_ up to but excluding fin_, so its last token is fin_ -
// 1. The test on fin_ keeps that index from falling below zero.
bool Mot::BlancsSuivantsContiennentInvisibles() const {
  return fin_ > 0 && phrase_ && phrase_->DonneBlancsContiennentInvisibles(fin_ - 1);
}

// An empty form answers true, since the loop finds no character to reject; EstFaitDeLettres does
// the same.
bool Mot::EstFaitDeChiffres() const {
  for (char16_t c : forme_.U16())
    if (!kdt::UniCaractere::EstChiffre(c)) return false;
  return true;
}

bool Mot::EstFaitDeLettres() const {
  for (char16_t c : forme_.U16())
    if (!EstLettre(c)) return false;
  return true;
}

// The length test leaves out a canonical form that is nothing but the hyphen itself.
bool Mot::FormeCanoniqueContientTrait() const {
  const kdt::ChaineN& c = DonneFormeCanonique();
  return c.Longueur() > 1 && c.Vue().find(u'-') != std::u16string_view::npos;
}

char16_t Mot::PremierCarJetonPrecedent() const {
  return phrase_ ? phrase_->PremierCarDuJeton(phrase_->DonneJetonPrecedent(debut_)) : 0;
}

// fin_ is already the index of the token after the reading, so nothing is added to it. Without a
// sentence the answer is 0.
char16_t Mot::PremierCarJetonSuivant() const { return phrase_ ? phrase_->PremierCarDuJeton(fin_) : 0; }

// A null pointer means that the reading has no sentence; an empty string means that it has one
// with no text to the right.
std::unique_ptr<kdt::ChaineN> Mot::DonneContexteADroite() const {
  if (!phrase_) return nullptr;
  return std::make_unique<kdt::ChaineN>(phrase_->DonneContexteADroite(fin_));
}

int Mot::CompteCarDansFormeCanonique(char c) const {
  // Passing through signed char gives the same result whether the platform's plain char is signed
  // or not. ASCII characters keep their value.
  const char16_t large = static_cast<char16_t>(static_cast<signed char>(c));
  int n = 0;
  for (char16_t x : DonneFormeCanonique().U16()) n += x == large;
  return n;
}

// The result is a power of one thousand: «k» gives 1 for 10^3, «M» gives 2 for 10^6. Case matters,
// and 0 covers both a reading without the trait and an unlisted first letter.
int Mot::DonnePuissancePrefixeUnite() const {
  if (!ATrait(1198)) return 0;
  switch (forme_[0]) {
    case u'k':
      return 1;
    case u'M':
      return 2;
    case u'G':
      return 3;
    case u'T':
      return 4;
    case u'P':
      return 5;
    case u'E':
      return 6;
    case u'Z':
      return 7;
    case u'Y':
      return 8;
    default:
      return 0;
  }
}

// Having the trait is not enough: the lexeme must also store a non-empty string for it.
bool Mot::ATraitAvecTexte(typTrait code) const {
  return ATrait(code) && lexie_ && !lexie_->DonneChaineAttribut(contextePerso_, code, 0).EstVide();
}
