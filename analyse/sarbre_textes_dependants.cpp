// A node's head word seen from a correction (its index, a clone put in its
// place) and the message texts of its dependants.
#include "analex/analex.h"
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "mots/message_detection.h"
#include "mots/mot.h"

// Reads or replaces a node's `mot` and writes its dependants' words into the caller's text
// context. The left and right walks go through the links of the bearer node and pass each
// dependant they keep to EcritTexteDependant, which queues and releases words in sentence order. A
// node without a word has index 0.
std::uint32_t SArbre::DonneRangMot() { return mot ? static_cast<std::uint32_t>(mot->DonneRangMot(false)) : 0; }

// Null means the node still has its former word. The clone is handed to the analyser's Analex
// before it takes the node's place, which is why a context without an analyser stops everything
// before any cloning.
Mot* SArbre::CloneMotPourCorrection(ContexteAnalyse* c) {
  if (!mot || !c || !c->analyseur) return nullptr;
  Mot* clone = mot->Clone(nullptr, 0);
  if (!clone) return nullptr;
  c->analyseur->DonneAnalex().GardeTemporaire(clone);
  RemplaceMotPar(clone);
  return clone;
}

// Each word is queued and released at once, so the text follows the order of the calls: 222 on the
// left, the node, 221 on the right. A 322 dependant puts a comma before the separator, a 321 one a
// comma at the end.
void SArbre::EcritTexteDependant(typContexteDirect& t, bool trait) {
  if (DonneDependantGauche(322)) t.AjouteTexte(",");
  t.AjouteTexte(trait && mot && mot->EstDrapeauMorpho4() ? "-" : " ");
  if (SArbre* g = DonneDependantGauche(222)) t.MetsMotEnAttente(g).RendsMotEnAttente(6);
  t.MetsMotEnAttente(this).RendsMotEnAttente(6);
  if (SArbre* d = DonneDependantDroite(221)) t.MetsMotEnAttente(d).RendsMotEnAttente(6);
  if (DonneDependantDroite(321)) t.AjouteTexte(",");
}

void SArbre::EcritDependantsDroite(typContexteDirect& t, bool (*p)(SArbre*, SArbre*, std::uint16_t), SArbre* autre) {
  SArbre* n = DonneNoeudPorteur();
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    // The filter counts here only when `autre` is given too; the left-hand walk calls it even with
    // a null `autre`.
    if (!(l.indicateurs & kLienADroite) || (p && autre && !p(l.dependant, autre, l.relation))) continue;
    l.dependant->EcritTexteDependant(t, true);
  }
}

// The dependant's own separator is the blank: no second one is written.
void SArbre::EcritDependantsGauche(typContexteDirect& t, bool (*p)(SArbre*, SArbre*, std::uint16_t), SArbre* autre,
                                   SArbre* x, bool avantX) {
  SArbre* n = DonneNoeudPorteur();
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (!(l.indicateurs & kLienAGauche)) continue;
    // Touching positions pass: a dependant ending at 12 is kept when x starts at 12. If either
    // word is absent, the dependant is skipped.
    if (x && avantX && !(l.dependant->mot && x->mot && l.dependant->mot->DonneFin() <= x->mot->DonneDebut())) continue;
    if (p && !p(l.dependant, autre, l.relation)) continue;
    l.dependant->EcritTexteDependant(t, false);
  }
}
