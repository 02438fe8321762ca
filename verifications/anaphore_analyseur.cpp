// The parser's side of the anaphora: the mention list of the tree under
// evaluation, the pairings of the segment, the mentions kept from the
// segments before, and the candidates made from them.
#include "analyse/analyseur.h"
#include "analyse/evaluation.h"
#include "analyse/info_mot_fr.h"
#include "verbule/phrase.h"
#include "verifications/anaphore.h"

void Analyseur::AjouteAnaphore(Anaphore* anaphore) {
  if (anaphore) anaphoresSegment_.Ajoute(anaphore);
}

Anaphore* Analyseur::CreeAnaphoreProposition() {
  auto* a = new Anaphore(proposition_.get(), false);
  AjouteAnaphore(a);
  return a;
}

void Analyseur::AjouteAntecedentsDePhrases(int nombre, Liste<Anaphore>* sortie) {
  if (anaphoresCourantes_)
    for (Antecedent* r : *anaphoresCourantes_) {
      auto* a = new Anaphore(r, false, 0);
      AjouteAnaphore(a);
      sortie->Ajoute(a);
    }
  for (int n = 0; n < nombre && n < 2; ++n) AjouteAntecedentsPhrasesPrecedentes(n, sortie, true);
}

void Analyseur::AjouteAntecedentsPhrasesPrecedentes(int n, Liste<Anaphore>* sortie, bool) {
  if (n < 0 || n > 1 || !infosPrecedentes_[n] || !infosPrecedentes_[n]->DonneAntecedents()) return;
  for (Antecedent* r : *infosPrecedentes_[n]->DonneAntecedents()) {
    auto* a = new Anaphore(r, false, n + 1);
    AjouteAnaphore(a);
    sortie->Ajoute(a);
  }
}

void Analyseur::PrepareAntecedents() {
  if (!phrase_) return;
  if (phraseDesInfos_) {
    infosPrecedentes_[1] = std::move(infosPrecedentes_[0]);
    infosPrecedentes_[0] = std::move(infoSegment_);
  }
  // Paragraphs are corrected apart: the mentions of another paragraph stay
  // out. A sentence's first segment starts a sentence even where the last
  // one sat: a sentence deleted with its paragraph leaves its address free.
  const bool memePhrase = phrase_ == phraseDesInfos_ && segment_ && segment_->DonneDebut() > 0;
  if (phraseDesInfos_ && !memePhrase && phrase_->DonnePhrasePrecedente() != phraseDesInfos_) {
    infosPrecedentes_[0].reset();
    infosPrecedentes_[1].reset();
  }
  infoSegment_.reset();
  phraseDesInfos_ = phrase_;
}

void Analyseur::RemetsAntecedentsAPhrase(Liste<Antecedent>* anaphores) {
  if (!anaphores) return;
  if (!infoSegment_) infoSegment_ = std::make_unique<InfoPhraseFR>();
  for (Antecedent* a : *anaphores) infoSegment_->AjouteAntecedent(a);
  anaphores->Vide();
  delete anaphores;
}

// ---- The evaluation's anaphora phase ---------------------------------------------------------

void DebuteAnaphores(ContexteAnalyse* c, SArbre* arbre, Maman* racine, Liste<Antecedent>** anaphores,
                     PhraseImpl* phrase) {
  if (!anaphores || !c->analyseur) return;
  DetruisListeAntecedents(*anaphores);
  *anaphores = new Liste<Antecedent>();
  arbre->AjouteAntecedents(c, *anaphores, racine, phrase);
  c->analyseur->MetsAntecedentsCourants(*anaphores);
}

void TermineAnaphores(ContexteAnalyse* c) {
  if (c->analyseur) c->analyseur->MetsAntecedentsCourants(nullptr);
}
