// The typed apostrophes kept in a corrected form, and the superfluous
// blanks after a hyphen or inside a locution.
#include <boost/container/small_vector.hpp>

#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "constantes/categories_etiquetees.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "kdt/chaine.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verifications/espacements_communs.h"

namespace pos = reglages_fr::pos;

namespace {

constexpr char16_t kApostropheCourbe = u'\u2019';

bool EstApostrophe(char16_t c) { return c == u'\'' || c == kApostropheCourbe; }

// The first apostrophe of a text, or 0.
char16_t PremiereApostrophe(const kdt::ChaineN& t) {
  for (std::size_t i = 0; i < t.Longueur(); ++i)
    if (EstApostrophe(t[i])) return t[i];
  return 0;
}

// The apostrophes of `forme` written as in `tape` (the n-th of the form as
// the n-th of the typed text, or its last one), or all curly with `courbes`.
kdt::ChaineN AjusteApostrophesA(const kdt::ChaineN& forme, const kdt::ChaineN& tape, bool courbes) {
  // Words have a few apostrophes: no heap for them on every elided word.
  boost::container::small_vector<char16_t, 8> tapees;
  for (std::size_t i = 0; i < tape.Longueur(); ++i)
    if (EstApostrophe(tape[i])) tapees.push_back(tape[i]);
  std::u16string r(forme.Vue());
  std::size_t n = 0;
  for (char16_t& c : r) {
    if (!EstApostrophe(c)) continue;
    if (courbes)
      c = kApostropheCourbe;
    else if (!tapees.empty())
      c = tapees[n < tapees.size() ? n : tapees.size() - 1];
    ++n;
  }
  return kdt::ChaineN(std::move(r));
}

// Ours: an apostrophe of the typed text with a letter on each side (the
// next token's first letter when it ends the text, glued to it): one inside
// a word («Administrator's»), not a quotation mark or a shell quote
// («'~ndeity'», «FS=':'»), which asks for no curly apostrophe.
bool ApostropheEntreLettres(const PhraseImpl& phrase, int fin, const kdt::ChaineN& tape) {
  const std::size_t n = tape.Longueur();
  for (std::size_t i = 1; i < n; ++i) {
    if (!EstApostrophe(tape[i]) || !kdt::UniCaractere::EstLettre(tape[i - 1])) continue;
    char16_t apres = 0;
    if (i + 1 < n) {
      apres = tape[i + 1];
    } else if (fin < phrase.NbJetons() && phrase.DonneNbBlancsOrig(fin - 1) == 0) {
      const kdt::ChaineN& suivant = phrase.Jeton(fin).texte;
      if (suivant.Longueur() > 0) apres = suivant[0];
    }
    if (apres && kdt::UniCaractere::EstLettre(apres)) return true;
  }
  return false;
}

}  // namespace

void Mot::AjusteApostrophes(ContexteAnalyse*, int) {
  if (categorie_ == CategGuillemet || categorie_ == CategPosition || categorie_ == 69 || EstMotFixe(MotFixeZzsegment))
    return;
  if (!phrase_ || fin_ <= debut_ || !PremiereApostrophe(forme_)) return;
  const kdt::ChaineN tape = phrase_->DonneChaineOrigAnalyse(debut_, fin_);
  const ReglagesFR* reglages = DonneReglagesFR();
  const bool reglage = reglages && reglages->Booleen(pos::kTypographieApostrophe);
  if (ADrapeauLexie()) {
    const char16_t lemme = PremiereApostrophe(DonneFormeCanonique());
    if (lemme && lemme == PremiereApostrophe(texte_)) return;
  }
  const bool formeEtaitTexte = forme_ == texte_;
  const kdt::ChaineN ajustee = AjusteApostrophesA(forme_, tape, reglage);
  if (ajustee == forme_) return;
  forme_ = ajustee;
  if (formeEtaitTexte) texte_ = forme_;
  if (reglage && ApostropheEntreLettres(*phrase_, fin_, tape)) {
    SignaleType(this, "Typo_ApostropheCourbe", nullptr);
    MetsDrapeau3(true);
  }
}

namespace {

// Token j's text ends with a hyphen and one blank follows it.
bool UnBlancApresTrait(const PhraseImpl& phrase, int j) {
  const kdt::ChaineN& t = phrase.Jeton(j).texte;
  return t.Longueur() > 0 && ClassesCar::EstTDU(t[t.Longueur() - 1]) && phrase.DonneNbBlancsOrig(j) == 1;
}

}  // namespace

void Mot::SignaleEspacesSuperflus() {
  if (!phrase_ || debut_ < 0 || debut_ >= phrase_->NbJetons()) return;
  // A hyphen typed with one blank after it: at the end of the first token of
  // a word marked with a hyphen before it (bit 4 also marks a hyphen that a
  // correction only asks, «Dis moi» → «Dis-moi», with no such blank); or
  // inside a hyphenated word over several tokens («peut- être»).
  bool blancApresTrait = EstDrapeauMorpho4() && UnBlancApresTrait(*phrase_, debut_);
  if (fin_ - debut_ >= 2 && FormeCanoniqueContientCar(u'-'))
    for (int j = debut_; !blancApresTrait && j + 1 < fin_ && j < phrase_->NbJetons(); ++j)
      blancApresTrait = UnBlancApresTrait(*phrase_, j);
  if (blancApresTrait && !ATraitsLexicaux(MasqueTrait(69))) {
    MetsDrapeau(25, true);
    SignaleType(this, "Typo_EspaceSuperflue_ApresTDU", nullptr);
  }
  const ReglagesFR* reglages = DonneReglagesFR();
  if (!reglages || !reglages->Booleen(pos::kEspacementsCorrigerEspacesSuperflues) || BlancsSuivantsIncluentRetour() ||
      !EstLocution() || EstMotFixe(MotFixeZzsegment))
    return;
  for (int j = debut_; j + 1 < fin_ && j < phrase_->NbJetons(); ++j)
    if (phrase_->DonneNbBlancsOrig(j) >= 2) {
      MetsDrapeau(25, true);
      SignaleType(this, "Typo_EspaceSuperflue_Interne", nullptr);
      return;
    }
}

// The word's steps of the right-to-left pass over a finished tree.
void MotVerifieEspacesInternes(Mot* mot, ContexteAnalyse*) {
  if (mot) mot->SignaleEspacesSuperflus();
}
void MotVerifieApostrophes(Mot* mot, ContexteAnalyse* contexte) {
  if (mot) mot->AjusteApostrophes(contexte, 0);
}
