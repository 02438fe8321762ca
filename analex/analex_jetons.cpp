// Token accessors: spacing, lengths, characters, case and text of the
// tokens, and their flags.
#include "analex/analex.h"
#include "analex/drapeaux_jetons.h"
#include "analex/operations_analex.h"
#include "analex/tranches_texte.h"

#include <algorithm>
#include <string>

#include "analex/jetons_par_decalage.h"
#include "analex/predicats_lectures.h"
#include "kdt/exceptions.h"
#include "kdt/textes_gardes.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/tables_lexie_en_cache.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

// The blanks before a token are those stored after its left neighbour, so token 3 reads entry 2.
// The first token of the phrase or of the segment has none, and an index outside them also gives
// 0.
int Analex::DonneNbBlancsAvantJeton(int jeton) const {
  if (etat_ < 5 || !phrase_ || jeton <= 0 || jeton >= phrase_->NbJetons()) return 0;
  if (segment_ && (jeton <= segment_->DonneDebut() || jeton >= segment_->DonneFin())) return 0;
  return phrase_->DonneNbBlancsOrig(jeton - 1);
}

int Analex::DonneNbBlancsApresJeton(int jeton) const { return phrase_ ? phrase_->DonneNbBlancsOrig(jeton) : 0; }

int Analex::DonneTypeEspaceApresJeton(int jeton) const {
  return EstEnModeMotSeul() || !phrase_ ? 0 : phrase_->DonneTypeEspaceOrig(jeton);
}

// Sums up the spaces inside the span as one code: 3 when no gap holds a blank, 4 when the gaps
// disagree. Types 0 and 1 swap values on the way, so two gaps of type 0 give 1, while a type 0
// followed by a type 1 gives 4.
int Analex::DonneTypeEspacesEntre(int debut, int fin) const {
  int resultat = 3;
  if (EstEnModeMotSeul() || !phrase_) return resultat;
  // Stops at fin - 2 because entry i is the gap after token i: the one after the last token, fin -
  // 1, lies outside the span.
  for (int i = debut; i <= fin - 2; ++i) {
    if (phrase_->DonneNbBlancsOrig(i) <= 0) continue;
    const int t = phrase_->DonneTypeEspaceOrig(i);
    const int k = t == 0 ? 1 : t == 1 ? 0 : t == 2 ? 2 : 3;
    if (resultat == 3)
      resultat = k;
    else if (resultat != k)
      resultat = 4;
  }
  return resultat;
}

char16_t Analex::DonneCarDebutJeton(int jeton) const { return phrase_ ? phrase_->PremierCarDuJeton(jeton) : 0; }

char16_t Analex::DonneCarDebutJetonTravail(int jeton) const {
  if (EstEnModeMotSeul()) return texteTravail_[0];
  return texteTravail_[static_cast<std::size_t>(DonneDebutJetonDansTexte(jeton))];
}

// Returns finSegment_, one past the last token, when no later token has text; the backward search
// below returns -1 instead, so callers test each in its own way.
int Analex::DonneJetonSuivantNonVide(int i) const {
  for (int p = i + 1; p < finSegment_; ++p)
    if (DonneLgJeton(p) > 0) return p;
  return finSegment_;
}

int Analex::DonneDernierJetonNonVide(int i) const {
  for (int p = i - 1; p >= debutSegment_ && p >= 0; --p)
    if (DonneLgJeton(p) > 0) return p;
  return -1;
}

// Converts a length in characters into an end position: the first token that starts at or after
// the start of `debut` plus `longueur`. With tokens starting at 0, 4 and 9, a length of 4 from
// token 0 gives 1, and a length of 6 gives 2. The result is at least debut + 1, so the span is not
// empty.
int Analex::DonnePositionJetonPourTexte(int debut, int longueur) const {
  if (EstEnModeMotSeul() || !phrase_) return debut + 1;
  const int limite = DonneDebutJetonDansTexte(debut) + longueur;
  const int fin = std::min(finSegment_, phrase_->NbJetons());
  int p = debut;
  while (p < 0 && p < fin && phrase_->DebutJetonDansTexteOrigAnalyse(p) < limite) ++p;
  // The upper bound is raised to p when `debut` lies past the end, so the search does not get a
  // reversed range.
  if (p >= 0) p = PremierJetonDebutantDes(*phrase_, p, std::max(p, fin), limite);
  return std::max(p, debut + 1);
}

// The case code fills bits 13 to 16 of the flags: 0x2000 gives 1. Unlike DonneDrapeauxJeton, which
// answers 0, an index outside the table throws here.
unsigned Analex::DonneCasseJeton(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= drapeauxJetons_.size())
    kdt::exceptions::LanceIndexHorsBorne(static_cast<std::size_t>(i), drapeauxJetons_.size());
  return (drapeauxJetons_[static_cast<std::size_t>(i)] >> 13) & 0xF;
}

namespace {
// The text of `texte` from token `debut` to the end of token fin - 1.
std::u16string_view TrancheEntre(const Analex& a, const PhraseImpl& phrase, const kdt::ChaineN& texte, int debut,
                                 int fin) {
  const int o = a.DonneDebutJetonDansTexte(debut);
  // An empty or reversed range ends where it starts, which gives an empty slice and avoids reading
  // a token before `debut`.
  const int f = fin > debut ? phrase.FinJetonDansTexteOrigAnalyse(fin - 1) : o;
  return TrancheDe(texte, static_cast<std::size_t>(o), static_cast<std::size_t>(std::max(0, f - o)));
}

// `sortie` becomes that text, its blanks consolidated, written in its own
// buffer (a kept one when too small).
void EcritTexteEntre(const Analex& a, const PhraseImpl& phrase, const kdt::ChaineN& texte, int debut, int fin,
                     kdt::ChaineN& sortie) {
  CopieDans(sortie, TrancheEntre(a, phrase, texte, debut, fin));
  sortie.ConsolideBlancs();
}

// The same text returned: on storage of its own, not a kept buffer that the
// caller would free.
kdt::ChaineN TexteEntre(const Analex& a, const PhraseImpl& phrase, const kdt::ChaineN& texte, int debut, int fin) {
  kdt::ChaineN t;
  t.Assigne(TrancheEntre(a, phrase, texte, debut, fin));
  t.ConsolideBlancs();
  return t;
}
}  // namespace

// The case code of a span: taken from the token's flags for a single word, computed from the whole
// segment text without a phrase, and otherwise from the text of the span with its blanks
// consolidated.
std::uint8_t Analex::DonneCasseEtendue(int debut, int fin) const {
  if (EstEnModeMotSeul()) return static_cast<std::uint8_t>(DonneCasseJeton(debut));
  if (!phrase_) return DonneCasseChaine(texteSegment_);
  // In a kept buffer: no copy of the text allocated once warm.
  kdt::TexteEmprunte texte;
  EcritTexteEntre(*this, *phrase_, texteSegment_, debut, fin, *texte);
  return DonneCasseChaine(*texte);
}

void EcritTexteSegmentEntre(const Analex& a, int debut, int fin, kdt::ChaineN& sortie) {
  if (a.EstEnModeMotSeul() || !a.DonnePhrase())
    kdt::CopieTexte(sortie, a.DonneTexteSegment());
  else
    EcritTexteEntre(a, *a.DonnePhrase(), a.DonneTexteSegment(), debut, fin, sortie);
}

kdt::ChaineN Analex::DonneTexteSegmentEntre(int debut, int fin) const {
  if (EstEnModeMotSeul() || !phrase_) return texteSegment_;
  return TexteEntre(*this, *phrase_, texteSegment_, debut, fin);
}

kdt::ChaineN Analex::DonneTexteEntre(const kdt::ChaineN& texte, int debut, int fin) const {
  if (!phrase_) return kdt::ChaineN();
  return TexteEntre(*this, *phrase_, texte, debut, fin);
}

char16_t Analex::DonneCarTexteSegmentAPosition(int jeton) const {
  const std::u16string& t = texteSegment_.U16();
  if (EstEnModeMotSeul()) return t.empty() ? 0 : t[0];
  if (!phrase_) return 0;
  // Without a segment text the phrase is asked for the text from `jeton` on, one more token at
  // each turn, so empty tokens are passed over until a first character appears.
  if (t.empty()) {
    for (int fin = jeton + 1; fin <= phrase_->NbJetons(); ++fin) {
      const kdt::ChaineN texte = phrase_->DonneTexte(jeton, fin);
      if (!texte.EstVide()) return texte[0];
    }
    return 0;
  }
  const auto debut = static_cast<std::size_t>(std::max(DonneDebutJetonDansTexte(jeton), 0));
  return debut < t.size() ? t[debut] : 0;
}

std::uint32_t Analex::DonneDrapeauxJeton(int jeton) const {
  return jeton >= 0 && static_cast<std::size_t>(jeton) < drapeauxJetons_.size()
             ? drapeauxJetons_[static_cast<std::size_t>(jeton)]
             : 0;
}

// Writing past the end grows the table, and the tokens in between get flags 0: with 2 entries,
// writing token 5 leaves 6 entries. Negative positions are ignored.
void Analex::MetsDrapeauxJeton(int jeton, std::uint32_t drapeaux) {
  if (jeton < 0) return;
  if (drapeauxJetons_.size() <= static_cast<std::size_t>(jeton))
    drapeauxJetons_.resize(static_cast<std::size_t>(jeton) + 1);
  drapeauxJetons_[static_cast<std::size_t>(jeton)] = drapeaux;
}

void Analex::MetsDrapeauJeton(int jeton, std::uint32_t bit, bool oui) {
  MetsBitsDrapeauxJeton(drapeauxJetons_, jeton, bit, oui);
}

// Sets bit 5 on the tokens of [debut, fin) whose bit 0 is clear; the others keep their flags
// untouched.
void Analex::MarquePositionsSansRecherche(int debut, int fin) {
  for (int p = debut; p < fin; ++p)
    if (!(DonneDrapeauxJeton(p) & 1u)) MetsDrapeauJeton(p, 1u << 5, true);
}

// A segment that follows a semicolon counts as a start of text too, but only at its first
// position.
bool Analex::EstEnDebutDeTexte() const {
  return positionCourante_ == 0 ||
         (positionCourante_ == debutSegment_ && segment_ && segment_->DonneCaractereDevant() == u';');
}

ListesAttributsCollectes& Analex::ListesCollecte() {
  if (!listesCollecte_) listesCollecte_ = std::make_unique<ListesAttributsCollectes>();
  return *listesCollecte_;
}

// Created at the first request and owned by the analyser: the caller must not delete the pointer.
TablesLexieEnCache* Analex::DonneTablesLexieEnCache() {
  if (!tablesLexie_) tablesLexie_ = std::make_unique<TablesLexieEnCache>();
  return tablesLexie_.get();
}
