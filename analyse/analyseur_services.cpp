// The parser's forwarders to the correction control and the sentence, its
// user-context change and its model set-up, and the analysis context's
// access to the segment, the control and the user's settings.

#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "kdt/a_ecrire.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

// ---- The parser -------------------------------------------------------------------------------

void Analyseur::ChangeContextePerso(const ContextePerso* contexte) {
  if (!contexte) return;
  contexte_ = contexte;
  contexte_analyse_->contextePerso = contexte;
  analex_->ChangeContextePerso(contexte);
}

void Analyseur::CreeModeleDeCateg() { InitModeleDeCategDisque(); }

void Analyseur::PrechargeModeles() { ChargeModelesEnCache(); }

bool Analyseur::DemandeAuControleA() const { return ctrl_ && ctrl_->PermetEspaceFine(); }
bool Analyseur::DemandeAuControleB() const { return ctrl_ && ctrl_->PermetEspaceInsecable(); }
bool Analyseur::DemandeAuControleF() const { return ctrl_ && ctrl_->DemandeF(); }
bool Analyseur::DemandeAuControleG() const { return ctrl_ && ctrl_->DemandeG(); }

PhraseImpl* Analyseur::MarquePhraseVue() {
  if (phrase_) phrase_->MetsVue(1);
  return phrase_;
}

void Analyseur::NoteEtatPhrase() {
  if (!ctrl_ || !phrase_ || ctrl_->EtatDejaNote()) return;
  phrase_->MetsVue(1);
  const int etat = phrase_->DonneEtatVerification();
  if (ctrl_->DonneModeVerification() == 5 && etat >= 0 && etat <= 2) ctrl_->NoteEtatPhrase(etat);
}

void Analyseur::ReporteEtatControle() {
  if (!ctrl_) return;
  if (ctrl_->DonneDrapeauEtat()) ctrl_->MetsDrapeauEtat(0);
  ctrl_->MetsDrapeauEtat(ctrl_->DonneModeVerification() == 5 ? 1 : 0);
}

bool Analyseur::CompareEtatPhrase(int* a, int* b, int* c) const {
  const int m = ctrl_ ? ctrl_->DonneModeVerification() : 0;
  const int s = phrase_ ? phrase_->DonneEtatVerification() : 0;
  if (s == 5) {
    *a = 1;
    *b = 0;
    return false;
  }
  if (m == 5) {
    if (s > 5 || s == 4) {
      *b = 0;
      return false;
    }
    if (s == 3) {
      *b = 1;
      return true;
    }
    *b = 1;
    if (s != 2) *c = 1;
    return false;
  }
  return s == m || s == 3;
}

bool Analyseur::EtatPhraseEst4() const { return phrase_ && phrase_->DonneEtatVerification() == 4; }
bool Analyseur::EtatPhraseEst1Ou2() const {
  const int s = phrase_ ? phrase_->DonneEtatVerification() : 0;
  return s == 1 || s == 2;
}
bool Analyseur::EtatPhraseEst0() const { return phrase_ && phrase_->DonneEtatVerification() == 0; }

bool Analyseur::PhraseToutEnMajuscules() const {
  if (!phrase_) return false;
  const kdt::ChaineN& t = phrase_->DonneTexteOrig();
  bool lettre = false;
  for (std::size_t i = 0; i < t.Longueur(); ++i) {
    const char16_t ch = t[i];
    if (kdt::UniCaractere::EstMinuscule(ch)) return false;
    if (kdt::UniCaractere::EstMajuscule(ch)) lettre = true;
  }
  return lettre;
}

// The settings group these read is not named by the settings layout.
bool Analyseur::EstReglageActifC() const {
  VERBULE_A_ECRIRE(Analyseur::EstReglageActifC);
  return false;
}

// The node asks the parser of its context; with no parser there is no
// sentence to compare: (no, definite).
bool SArbre::CompareEtatPhrase(ContexteAnalyse* contexte, bool* definitif, bool* autre) {
  int a = 0, b = 0, u = 0;
  Analyseur* analyseur = contexte ? contexte->analyseur : nullptr;
  const bool egal = analyseur && analyseur->CompareEtatPhrase(&a, &b, &u);
  if (autre) *autre = u != 0;
  const bool ouvert = !egal && analyseur && a == 0 && b != 0 && !analyseur->DemandeAuControleG();
  if (definitif) *definitif = !ouvert;
  return egal || ouvert;
}

// ---- The analysis context ---------------------------------------------------------------------

const ConteneurPrefs* ContexteAnalyse::DonneSourcePrefs() const {
  return contextePerso ? &contextePerso->DonneSourcePrefs() : nullptr;
}

ReglagesMonolingues* ContexteAnalyse::DonneReglagesLing() const {
  return contextePerso ? contextePerso->DonneReglagesLangue(1) : nullptr;
}

kdt::ChaineN ContexteAnalyse::DonneMotAMaGauche() const {
  Segment* s = DonneSegment();
  return s ? s->DonneMotAMaGauche() : kdt::ChaineN();
}

bool ContexteAnalyse::DonneCasseForcee() const {
  Segment* s = DonneSegment();
  return s && s->ForceCassePremierMot();
}

bool ContexteAnalyse::DemandeAuControleC() const {
  CtrlCorr* c = DonneControle();
  return c && c->DemandeC();
}
bool ContexteAnalyse::DemandeAuControleD() const {
  CtrlCorr* c = DonneControle();
  return c && c->DemandeD();
}
bool ContexteAnalyse::DemandeAuControleE(int a, int b, int x) const {
  CtrlCorr* c = DonneControle();
  return c && c->DemandeE(a, b, x);
}

bool ContexteAnalyse::EstZoneAcceptee(int debut, int fin) const {
  CtrlCorr* c = analyseur ? DonneControle() : nullptr;
  if (!c) return false;
  const CtrlCorr::Zone* zone = c->DonneZone(debut, fin);
  return zone && zone->Accepte(DonnePhrase(), debut, fin);
}

// Both settings of the pair on; otherwise the framework may still permit
// the checks over a span it governs.
static bool EstPaireReglagesActive(const ContexteAnalyse& c, reglages_fr::PositionReglage alerte,
                                   reglages_fr::PositionReglage remplace, int debut, int fin) {
  const ReglagesFR* r = ReglagesFRDe(c.contextePerso);
  if (r && r->Booleen(alerte) && r->Booleen(remplace)) return true;
  CtrlCorr* controle = c.DonneControle();
  return controle && controle->PermetVerification() && c.EstZoneAcceptee(debut, fin);
}
bool ContexteAnalyse::EstReglageActifA(int debut, int fin) const {
  return EstPaireReglagesActive(*this, reglages_fr::pos::kExpressionsAnglaisesAlerterAnglicismes,
                                reglages_fr::pos::kExpressionsAnglaisesRemplacerAnglicismes, debut, fin);
}
bool ContexteAnalyse::EstReglageActifB(int debut, int fin) const {
  return EstPaireReglagesActive(*this, reglages_fr::pos::kExpressionsAnglaisesAlerterCalques,
                                reglages_fr::pos::kExpressionsAnglaisesRemplacerCalques, debut, fin);
}
