/*
 * Holds the rule state of the attachment under test and answers questions about where its segment
 * stands. The accessors reach the sentence, segment and control through the parser and give null
 * without one, so the position and punctuation tests built on them answer false instead of
 * dereferencing null. The saved-state array belongs to the context: PrepareEtats or AssureEtats
 * allocates it, and the destructor frees it.
 */
#include "analyse/contexte_analyse.h"

#include "analyse/analyseur.h"
#include "analyse/reponses_verbe_sujet.h"
#include "analyse/sarbre.h"
#include "analyse/table_regles.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

ContexteAnalyse::ContexteAnalyse(const ContextePerso* contexte, Analyseur* a) : contextePerso(contexte), analyseur(a) {}

ContexteAnalyse::~ContexteAnalyse() { delete[] etats_; }

// ---- Rule state ----------------------------------------------------------------------

void ContexteAnalyse::RemplaceCategorie34(SArbre* noeud) {
  if (categorieResultat == kResultatCategorieTeteSaufTest && noeud) categorieResultat = noeud->DonneCategorie();
}

// Leaves n entries, all at their default values. When n differs from the old capacity, a pointer
// taken earlier from DonneEtats dangles; n = 0 frees the array and leaves null.
void ContexteAnalyse::PrepareEtats(std::uint16_t n) {
  if (n != capaciteEtats_) {
    delete[] etats_;
    etats_ = n ? new EtatContexteAnalyse[n] : nullptr;
    capaciteEtats_ = n;
  }
  for (std::uint16_t i = 0; i < n; ++i) etats_[i] = EtatContexteAnalyse{};
}

// Enough capacity leaves the saved states in place. Growing goes through PrepareEtats and resets
// them: with capacity 4, a request for 5 gives 6 default entries.
void ContexteAnalyse::AssureEtats(std::uint16_t n) {
  if (capaciteEtats_ < n) PrepareEtats(static_cast<std::uint16_t>(capaciteEtats_ + 2));
}

// ---- Access ------------------------------------------------------------------------------

PhraseImpl* ContexteAnalyse::DonnePhrase() const { return analyseur ? analyseur->DonnePhrase() : nullptr; }
Segment* ContexteAnalyse::DonneSegment() const { return analyseur ? analyseur->DonneSegment() : nullptr; }
CtrlCorr* ContexteAnalyse::DonneControle() const { return analyseur ? analyseur->DonneCtrlCorr() : nullptr; }

const PrefsLing* ContexteAnalyse::DonnePrefsLing() const {
  return contextePerso ? &contextePerso->DonnePrefsLing() : nullptr;
}

std::uint8_t ContexteAnalyse::EstDebutDeParagrapheBrut() const {
  const PhraseImpl* p = DonnePhrase();
  return p ? p->DonneDebutDeParagraphe() : 0;
}

bool ContexteAnalyse::PhraseEnFinDeParagraphe(bool option) const {
  const PhraseImpl* p = DonnePhrase();
  return p && p->EstEnFinDeParagr(option);
}

// ---- Segment tests ----------------------------------------------------------------------

bool ContexteAnalyse::EstSegmentGenre2() const {
  const Segment* s = DonneSegment();
  return s && s->DonneGenre() == 2;
}

bool ContexteAnalyse::EstSegmentGenre2HorsGuillemets() const {
  return EstSegmentGenre2() && !DonneSegment()->EstEntreGuillemets();
}

bool ContexteAnalyse::EstSegmentGenre2SousGenre5() const {
  return EstSegmentGenre2() && DonneSegment()->DonneSousGenre() == 5;
}

bool ContexteAnalyse::EstSegmentEnDebutDePhrase(bool strict) const {
  const Segment* s = DonneSegment();
  if (!s) return false;
  if (s->DonneDebut() == 0) return true;
  // Without `strict`, one token may precede the segment if its ancestor also starts at 1: starts 1
  // and 1 pass, 1 and 0 do not.
  const Segment* a = s->DonneAncetreEntreIntrons();
  return !strict && s->DonneDebut() == 1 && a && a->DonneDebut() == 1;
}

bool ContexteAnalyse::EstDebutDeParagraphe() const {
  return EstSegmentEnDebutDePhrase(false) && EstDebutDeParagrapheBrut();
}

bool ContexteAnalyse::EstSegmentEnFinDePhrase(bool strict) const {
  const Segment* s = DonneSegment();
  const PhraseImpl* p = DonnePhrase();
  if (!s || !p) return false;
  // The end is exclusive: in a sentence of 10 tokens an end of 10 passes, and without `strict` so
  // does 9 when the ancestor also ends at 9.
  if (s->DonneFin() == p->NbJetons()) return true;
  const Segment* a = s->DonneAncetreEntreIntrons();
  return !strict && p->NbJetons() == s->DonneFin() + 1 && a && a->DonneFin() == s->DonneFin();
}

bool ContexteAnalyse::EstFinDeParagraphe(bool option) const {
  return EstSegmentEnFinDePhrase(false) && PhraseEnFinDeParagraphe(option);
}

bool ContexteAnalyse::FinitParDeuxPoints() const { return DonneSegment() && DonneSegment()->DernierCar() == u':'; }
bool ContexteAnalyse::FinitParExclamation() const { return DonneSegment() && DonneSegment()->DernierCar() == u'!'; }
bool ContexteAnalyse::FinitParInterrogation() const { return DonneSegment() && DonneSegment()->DernierCar() == u'?'; }

// ---- Weight of every accepted attachment ---------------------------------------------------

void ContexteAnalyse::AjustePoidsSelonDependant(std::uint16_t relation, SArbre*, SArbre* dependant) {
  // Both reductions can fall on the same dependant, and they then compound.
  if (dependant->ATraitSyntaxique(69) && relation != 2 && relation != 134) poids = ::MultipliePoids(poids, 96);
  if (dependant->DonneCategorie() == 84 && relation != 45 && relation != 205) poids = ::MultipliePoids(poids, 108);
}
