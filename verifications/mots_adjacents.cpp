// The adjacent-word check of the right-to-left word pass: each check of a
// pair of neighbouring nodes lives in its own file; this dispatcher only
// orders them.
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "verifications/espacements.h"

void VerifieMotsAdjacents(ContexteAnalyse* c, Maman* relation, SArbre* noeud, SArbre* suivant, SArbre*, bool,
                          bool autonyme, bool segment, PhraseImpl*) {
  Mot* mot = noeud ? noeud->mot : nullptr;
  if (!mot) return;
  Mot* motSuivant = suivant ? suivant->mot : nullptr;
  if (!motSuivant) {
    if (!autonyme && !segment && c->EstSegmentEnFinDePhrase(false) && mot->PremierCarApres() != 0)
      c->VerifieEspaceApresFinDePhrase(mot);
    return;
  }
  if (!motSuivant->EstDrapeauMorpho1()) VerifieEspaceEntreMots(c, mot, motSuivant, relation);
}
