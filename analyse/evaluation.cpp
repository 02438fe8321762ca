// Evaluation of a complete tree: the node walks, the relation-code walks,
// the right-to-left word pass and the detection operations of a node.
#include "analyse/evaluation.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/occurrence_detection.h"
#include "reglages/services_reglages.h"
#include "verbule/phrase.h"

// Runs the checks on a complete tree and turns their findings into occurrences kept on its words.
// EvalueArbre draws up a plan from the root, then goes in a fixed order: node walks, agreement
// rules fed by a table of the relation codes present, optional anaphora, and last a right-to-left
// pass over the words. The walks read links from a node's carrier and build on the stack a Maman
// record per link, chained back to the root. Checks raise findings through the SignaleDetection
// family, which fills an occurrence and hands it to the word through EnregistreDetection.
void TableRelationsPresentes::Efface() {
  for (std::uint8_t& o : octets) o = 0;
}

namespace {

// One pre-order step: the callback on the node with its flag (false below
// trait 33 when `trait33`), then every usable link with the child record.
template <class Appel, class Suite>
bool Visite(SArbre* n, Maman* m, bool f, bool arret, bool trait33, Appel&& appel, Suite&& suite) {
  // Trait 33 lowers the flag for the node itself and, since g and not f goes down, for its whole
  // subtree. A flag that comes in false stays false.
  const bool g = trait33 && n->ATraitSyntaxique(33) ? false : f;
  // The callback's answer counts only with `arret`. The void walks append `, true` to their calls
  // and pass false for `arret`, so they cover the whole subtree.
  if (!appel(g) && arret) return false;
  // Links come from the carrier, while the trait test above and the callback use n itself.
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    // The record lives in this frame and points to the parent's record, so a callback can climb to
    // the root but must not keep the address once it returns.
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    // With `arret`, one refusal below skips the remaining siblings and climbs as false through
    // each level, which ends the whole walk.
    if (!suite(l.dependant, &fille, g) && arret) return false;
  }
  return true;
}

}  // namespace

// Trait 33 plays no part in this walk, because its callback receives no flag. The answer is true
// only when the callback accepted each node reached, internal links being passed over.
bool SArbre::VisiteNoeudsTantQue(Maman* m, void* v, RappelVisiteTantQue rappel) {
  return Visite(
      this, m, false, true, false, [&](bool) { return rappel(this, m, v); },
      [&](SArbre* d, Maman* fm, bool) { return d->VisiteNoeudsTantQue(fm, v, rappel); });
}

bool SArbre::VisiteNoeudsTantQueAvecValeurEtDrapeau(ContexteAnalyse* v, Maman* m, bool f,
                                                    RappelVisiteTantQueCtxDrapeau rappel) {
  return Visite(
      this, m, f, true, true, [&](bool g) { return rappel(this, v, m, g); },
      [&](SArbre* d, Maman* fm, bool g) { return d->VisiteNoeudsTantQueAvecValeurEtDrapeau(v, fm, g, rappel); });
}

bool SArbre::VisiteNoeudsTantQueAvecDrapeauEtValeur(Maman* m, bool f, void* v,
                                                    RappelVisiteTantQueDrapeauValeur rappel) {
  return Visite(
      this, m, f, true, true, [&](bool g) { return rappel(this, m, g, v); },
      [&](SArbre* d, Maman* fm, bool g) { return d->VisiteNoeudsTantQueAvecDrapeauEtValeur(fm, g, v, rappel); });
}

bool SArbre::VisiteNoeudsTantQueAvecDrapeau(Maman* m, bool f, RappelVisiteTantQueDrapeau rappel) {
  return Visite(
      this, m, f, true, true, [&](bool g) { return rappel(this, m, g); },
      [&](SArbre* d, Maman* fm, bool g) { return d->VisiteNoeudsTantQueAvecDrapeau(fm, g, rappel); });
}

bool SArbre::VisiteNoeudsTantQueAvecValeur(void* v, Maman* m, RappelVisiteTantQueValeur rappel) {
  return Visite(
      this, m, false, true, false, [&](bool) { return rappel(this, v, m); },
      [&](SArbre* d, Maman* fm, bool) { return d->VisiteNoeudsTantQueAvecValeur(v, fm, rappel); });
}

bool SArbre::VisiteNoeudsTantQueSimple(Maman* m, RappelVisiteTantQueSimple rappel) {
  return Visite(
      this, m, false, true, false, [&](bool) { return rappel(this, m); },
      [&](SArbre* d, Maman* fm, bool) { return d->VisiteNoeudsTantQueSimple(fm, rappel); });
}

// Both `v` and `w` reach the callback unchanged at each node; only the flag may change on the way
// down. EvalueArbre passes its anaphora state as `v` and null as `w`.
void SArbre::VisiteNoeudsAvecValeurs(void* v, Maman* m, bool f, RappelVisiteValeurs rappel, void* w) {
  Visite(
      this, m, f, false, true, [&](bool g) { return rappel(this, v, m, g, w), true; },
      [&](SArbre* d, Maman* fm, bool g) { return d->VisiteNoeudsAvecValeurs(v, fm, g, rappel, w), true; });
}

void SArbre::VisiteNoeuds(Maman* m, bool f, RappelVisite rappel, ContexteAnalyse* c) {
  Visite(
      this, m, f, false, true, [&](bool g) { return rappel(this, m, g, c), true; },
      [&](SArbre* d, Maman* fm, bool g) { return d->VisiteNoeuds(fm, g, rappel, c), true; });
}

void SArbre::VisiteNoeudsSimple(Maman* m, bool f, RappelVisiteSimple rappel) {
  Visite(
      this, m, f, false, true, [&](bool g) { return rappel(this, m, g), true; },
      [&](SArbre* d, Maman* fm, bool g) { return d->VisiteNoeudsSimple(fm, g, rappel), true; });
}

// ---- Relation-code walks -------------------------------------------------------------------

void SArbre::AppliqueAuxLiensDeCode(ContexteAnalyse* c, Maman* m, std::uint16_t k, RappelLienDeCode rappel, bool f,
                                    std::int32_t v) {
  // A word that passes this test closes the subtree: neither its own links nor those further down
  // reach the callback.
  if (MotATraitsEtendus()) return;
  const bool g = ATraitSyntaxique(33) ? false : f;
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    // An internal link with the wanted code still reaches the callback, unless this node has trait
    // 37. That differs from the node walks above, which pass over internal links.
    if (l.relation == k && (!ATraitSyntaxique(37) || !(l.indicateurs & kLienInterne)))
      l.dependant->AppelleFonction(c, &fille, k, rappel, this, g, v);
    // The descent leaves out internal links whatever the traits, and comes after the callback, so
    // a head's link is handled before the links under it.
    if (!(l.indicateurs & kLienInterne)) l.dependant->AppliqueAuxLiensDeCode(c, &fille, k, rappel, g, v);
  }
}

// Filters and order are those of AppliqueAuxLiensDeCode; here the callback is called directly, not
// through the dependant's AppelleFonction.
void SArbre::AppliqueAuxLiensDeCodeAvecEtat(ContexteAnalyse* c, Maman* m, std::uint16_t k, RappelLienDeCode rappel,
                                            bool f, std::int32_t v) {
  if (MotATraitsEtendus()) return;
  const bool g = ATraitSyntaxique(33) ? false : f;
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    if (l.relation == k && (!ATraitSyntaxique(37) || !(l.indicateurs & kLienInterne)))
      rappel(c, &fille, this, l.dependant, g, v);
    if (!(l.indicateurs & kLienInterne)) l.dependant->AppliqueAuxLiensDeCodeAvecEtat(c, &fille, k, rappel, g, v);
  }
}

// Runs on the dependant, so `this` goes in fourth place and the head in third, as in the direct
// call of AppliqueAuxLiensDeCodeAvecEtat. The code is left unnamed because the record's relation
// already holds the same value.
void SArbre::AppelleFonction(ContexteAnalyse* c, Maman* m, std::uint16_t, RappelLienDeCode rappel, SArbre* tete, bool f,
                             std::int32_t v) {
  rappel(c, m, tete, this, f, v);
}

// A node without a word answers false, so it does not stop the relation-code walks.
bool SArbre::MotATraitsEtendus() { return mot && mot->ATraitsLexicauxBloquants(); }

// ---- Word passes -----------------------------------------------------------------------------

void SArbre::VisiteMotsDeDroiteAGauche(ContexteAnalyse* c, Maman* m, SArbre** p, SArbre** q, SArbre** r, bool a, bool b,
                                       bool cc, PhraseImpl* phrase) {
  SArbre* porteur = DonneNoeudPorteur();
  // Stops at the first link not marked as right, so it needs the right links grouped at the end of
  // the array. Links G1 G2 D1 D2 give the order D2, D1, the word, G2, G1.
  for (int i = porteur->nbLiens - 1; i >= 0 && (porteur->liens[i].indicateurs & kLienADroite); --i) {
    const LienArbre& l = porteur->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    l.dependant->VisiteMotsDeDroiteAGauche(c, &fille, p, q, r, a, b, cc, phrase);
  }
  // VisiteMot takes the node from the record, not from `this`, so the caller's record must name
  // the node on which the pass is started.
  c->VisiteMot(m, m->noeud, p, q, r, a, b, cc, phrase);
  for (int i = porteur->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = porteur->liens[i];
    if (!(l.indicateurs & kLienAGauche) || (l.indicateurs & kLienInterne)) continue;
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    l.dependant->VisiteMotsDeDroiteAGauche(c, &fille, p, q, r, a, b, cc, phrase);
  }
}

// `precedent` is shared by the whole recursion and holds the last node chained so far. Its
// starting value becomes the predecessor of the first word, normally null for a fresh chain.
void SArbre::ChaineLesMots(SArbre** precedent) {
  SArbre* p = DonneNoeudPorteur();
  int i = 0;
  for (; i < p->nbLiens && (p->liens[i].indicateurs & kLienAGauche); ++i)
    if (!(p->liens[i].indicateurs & kLienInterne)) p->liens[i].dependant->ChaineLesMots(precedent);
  // A node with trait 37 or without a word is left out of the chain, but its dependants are still
  // chained around it.
  if (!ATraitSyntaxique(37) && mot) {
    mot->MetsNoeudPrecedent(*precedent);
    // Both directions are written in the same step: this word points back to the node before,
    // whose word points forward to this one. The forward link of the last word is not written
    // here.
    if (*precedent && (*precedent)->mot) (*precedent)->mot->MetsNoeudSuivant(this);
    *precedent = this;
  }
  for (; i < p->nbLiens; ++i)
    if ((p->liens[i].indicateurs & kLienADroite) && !(p->liens[i].indicateurs & kLienInterne))
      p->liens[i].dependant->ChaineLesMots(precedent);
}

void SArbre::VisiteMotsDansLOrdre(void* sortie, int (*rappel)(Mot*, SArbre*, void*, std::int32_t, std::int32_t),
                                  std::int32_t v, std::int32_t w, bool force) {
  SArbre* p = DonneNoeudPorteur();
  // Below trait 33 the dependants receive 0, while the node's own word still receives the full
  // `v`. The flagged node walks differ: there the node itself already gets the lowered flag.
  const std::int32_t vd = ATraitSyntaxique(33) ? 0 : v;
  int i = 0;
  for (; i < p->nbLiens && (p->liens[i].indicateurs & kLienAGauche); ++i)
    if (!(p->liens[i].indicateurs & kLienInterne))
      p->liens[i].dependant->VisiteMotsDansLOrdre(sortie, rappel, vd, w, force);
  // The callback gets the carrier and not `this`, and its result is ignored, so it cannot stop the
  // walk. `force` lets in words with morphology flag 1, but not those MotExcluDeLaVisite names.
  if (mot && !MotExcluDeLaVisite(mot) && (force || !mot->EstDrapeauMorpho1())) rappel(mot, p, sortie, v, w);
  for (; i < p->nbLiens; ++i)
    if ((p->liens[i].indicateurs & kLienADroite) && !(p->liens[i].indicateurs & kLienInterne))
      p->liens[i].dependant->VisiteMotsDansLOrdre(sortie, rappel, vd, w, force);
}

int CollecteMot(Mot* mot, SArbre*, void* sortie, std::int32_t, std::int32_t) {
  // The cast is unchecked: `sortie` must point to a std::vector<Mot*>, as in
  // ContientMotSurEtendue.
  auto* v = static_cast<std::vector<Mot*>*>(sortie);
  v->push_back(mot);
  return static_cast<int>(v->size());
}

// Both ends must match exactly. For the span 4 to 9, a retained word 4 to 9 answers true, a word 4
// to 10 does not. As `force` is false, words with morphology flag 1 are not looked at.
bool SArbre::ContientMotSurEtendue(int debut, int fin) {
  std::vector<Mot*> mots;
  VisiteMotsDansLOrdre(&mots, CollecteMot, 0, 0, false);
  return std::any_of(mots.begin(), mots.end(), [&](Mot* m) {
    return m->DonneDebut() == debut && m->DonneFin() == fin && m->EstSousSegmentRetenu();
  });
}

// The three cursors carry the state of the right-to-left pass: *p is the node visited just before,
// *q and *r the nearest two to the right that were not passed over. For plain words A B C, the
// visit of A finds B in *q and C in *r.
void ContexteAnalyse::VisiteMot(Maman* m, SArbre* n, SArbre** p, SArbre** q, SArbre** r, bool a, bool b, bool c,
                                PhraseImpl* phrase) {
  Mot* w = n->mot;
  // A node without a word leaves the three cursors as they were, so its neighbours see each other
  // directly.
  if (!w) return;
  // The neighbours' words are read before the cursors move, so motQ still means the word to the
  // right in the steps after the shift.
  Mot* motQ = *q ? (*q)->mot : nullptr;
  Mot* motR = *r ? (*r)->mot : nullptr;
  // The pass gives the autonym flag as b and the segment flag as c, so the pair check is left out
  // only for an autonym that is not a segment.
  if (!b || c) VerifieMotsVoisins(this, n, w, motQ, motR);
  const bool suit = *p && (*p)->mot && (*p)->mot->ATraitLexical16();
  const bool saute = w->ATraitLexical16() || w->ATraitLexical17() || n->ATraitSyntaxique(37);
  // A right neighbour with trait 16 lends its blank value and its type of following space to this
  // word. This precedes the checks below, so they run with those bits in place.
  if (suit) MetsDrapeauxMorpho30(w, (*p)->mot->DonneDrapeauxMorpho30(), (*p)->mot->DonneTypeEspaceApres());
  if (!saute) VerifieMotsAdjacents(this, m, n, *q, *r, a, b, c, phrase);
  MotVerifieEspacesInternes(w, this);
  MotPrepareFormeAffichee(w, this, motQ, m, a);
  MotVerifieApostrophes(w, this);
  if (suit) MotMarqueModifie(w, true);
  // The right neighbour was visited earlier in this pass, so its displayed form is computed again
  // after its flag 3 changes.
  if (w->ATraitLexical17() && motQ) {
    motQ->MetsDrapeauMorpho3(w->EstDrapeauMorpho3());
    MotCalculeFormeAffichee(motQ, false);
    MotMarqueModifie(motQ, true);
  }
  *p = n->DonneNoeudPorteur();
  // A passed-over word moves *p but not *q and *r. The word to its left therefore still sees it as
  // direct neighbour through *p, while the pair checks look beyond it.
  if (!saute) {
    *r = *q;
    *q = *p;
  }
  if (Mot* lie = w->DonneMotLie()) {
    // The linked second reading gets a leaf of its own for this step only:
    // the leaf lives on the stack and nothing keeps its address.
    SArbre feuille(nullptr, lie, nullptr);
    Maman racine{nullptr, &feuille, 0, 0, 0};
    // Comes after the shift, so the linked word sees this node in *q, unless this node was passed
    // over. A linked word with a linked word of its own is followed in turn, so such a chain must
    // end.
    VisiteMot(&racine, &feuille, p, q, r, a, b, c, phrase);
    // The leaf dies with this block, so a cursor left on it must go back to this node's carrier.
    // *r can hold the leaf when the linked word itself has a linked word.
    if (*p == &feuille) *p = n->DonneNoeudPorteur();
    if (*q == &feuille) *q = n->DonneNoeudPorteur();
    if (*r == &feuille) *r = n->DonneNoeudPorteur();
    MotRepriseMotLie(w, lie);
    MotMarqueModifie(w, true);
  }
}

void MetsDrapeauxMorpho30(Mot* mot, int blancs, int type) {
  std::uint32_t d = mot->DonneDrapeauxMorpho();
  // Two bits hold at most 3, so 5 blanks are stored as 3.
  const std::uint32_t b = static_cast<std::uint32_t>(blancs < 3 ? blancs : 3);
  // Both fields are cleared before the new values are or-ed in, or old bits would mix with them;
  // the other bits stay. With 2 blanks and type 1, the fields add 0x84000000.
  d = (d & ~(3u << 30) & ~(3u << 26)) | (b << 30) | ((static_cast<std::uint32_t>(type) & 3u) << 26);
  mot->MetsDrapeauxMorpho(d);
}

// ---- Whole-tree passes -------------------------------------------------------------------------

void SArbre::MarqueRelationsPresentes(TableRelationsPresentes& table) {
  // Internal links are marked and followed too, unlike in the node walks, so the table also holds
  // the codes found inside groups. It is not cleared first.
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    table.Marque(p->liens[i].relation);
    p->liens[i].dependant->MarqueRelationsPresentes(table);
  }
}

namespace {

// This list only says which attribute codes can raise an alert; EstAlerteAttributActive then
// narrows it by region. The range includes both 3166 and 3172.
bool EstCodeAlerteAttribut(std::int32_t code) {
  return code == 105 || code == 106 || code == 107 || code == 108 || code == 111 || (code >= 3166 && code <= 3172) ||
         code == 3840 || code == 4289;
}

}  // namespace

void SArbre::SignaleAlertesAttributs(ContexteAnalyse* c, Maman* m) {
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    // The codes are read from the head's attributes, not the dependant's. An internal link may
    // raise alerts too; only the descent below leaves it out.
    if ((l.indicateurs & kLienStructureAcceptee) && attributs) {
      for (const AttributLexie& a : attributs->attributs) {
        if (!EstCodeAlerteAttribut(a.code)) continue;
        // The alert sits on the dependant's word, or on the head's word when the dependant has
        // none.
        Mot* cible = l.dependant->mot ? l.dependant->mot : mot;
        if (!c->EstAlerteAttributActive(cible, a.code, 3166)) continue;
        ConstruitMessageAlerteUsage(c, cible, a.code, &fille);
      }
    }
    if (!(l.indicateurs & kLienInterne)) l.dependant->SignaleAlertesAttributs(c, &fille);
  }
}

void SArbre::VerifieStructuresFigees(ContexteAnalyse* c, Maman* m) {
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    if (l.indicateurs & kLienStructureAcceptee) {
      std::vector<int> positions;
      // The first argument is true when the dependant starts at or after the end of the head's
      // word: for a head 0 to 5, a dependant starting at 6 gives true. A head without a word gives
      // false.
      l.dependant->DonneSortesCombinaison(mot && l.dependant->DonneDebut() >= mot->DonneFin(), positions);
      if (l.indicateurs & kLienFigeSortie1)
        AccordeStructureFigee(this, l.dependant, 1);
      else if (mot) {
        // Receives an output that EvalueStructureFigee requires; it is dropped here.
        bool sortie = false;
        mot->EvalueStructureFigee(c, this, l.dependant, l.dependant->mot, positions, 0, &sortie, nullptr);
      }
    }
    if (!(l.indicateurs & kLienInterne)) l.dependant->VerifieStructuresFigees(c, &fille);
  }
}

void SArbre::CompteElementsNegatifs(Maman* m, int* compte, int limite) {
  // The counter is shared by the whole recursion, so the limit holds for the tree and not per
  // branch.
  if (*compte >= limite) return;
  if (mot && !mot->EstDrapeauMorpho1() && EstElementNegatif()) {
    // Counting and marking go together. With a limit of 2 and three negative elements, only the
    // first two met are marked, a node coming before its dependants. Internal links are followed
    // as well.
    ++*compte;
    MarqueElementNegatif(mot);
  }
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens && *compte < limite; ++i) {
    const LienArbre& l = p->liens[i];
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    l.dependant->CompteElementsNegatifs(&fille, compte, limite);
  }
}

// ---- Detections ----------------------------------------------------------------------------------

bool SArbre::EnregistreDetection(std::unique_ptr<OccurrenceDetection> candidat, Maman* m) {
  // A null candidate is normal here: the Occurrence helper returns null until the detection layer
  // is set up. The Signale methods therefore need no test of their own before this call.
  if (!candidat || !mot) return false;
  // Ownership passes to the word; the answer is false when the word returns null.
  return mot->EnregistreDetectionArbre(std::move(candidat), m) != nullptr;
}

namespace {

// An occurrence of the type on the words, through the detection layer (null before its set-up).
std::unique_ptr<OccurrenceDetection> Occurrence(Mot* premier, Mot* dernier, const TypeDeDetectionFR* type,
                                                std::int32_t valeur, void* donnee) {
  // The service is read at each call, so one installed later takes effect at once. `valeur` is cut
  // to 8 bits, so callers have to stay within 0 to 255.
  const auto creation = DonneServicesDetections().creeOccurrencePourType;
  return creation ? creation(premier, dernier, type, static_cast<std::uint8_t>(valeur), donnee) : nullptr;
}

// The related node (its carrier, unless the type keeps the node as given) and its head word.
void MetsNoeudLie(OccurrenceDetection* candidat, SArbre* lie) {
  // A related node without a word leaves both referent fields untouched, which lets an earlier
  // referent stand.
  if (!candidat || !lie || !lie->mot) return;
  candidat->noeudReferent = (candidat->etat & EtatNoeudReferentTel) ? lie : lie->DonneNoeudPorteur();
  candidat->motReferent = lie->mot;
}

}  // namespace

void SArbre::SignaleDetection(const TypeDeDetectionFR* fabrique, SArbre* lie, std::int32_t valeur, void* donnee,
                              Maman* m) {
  auto candidat = Occurrence(mot, mot, fabrique, valeur, donnee);
  // A coordination seen as its current member signals on that member: the
  // messages, built after the visit, must not read whichever member the
  // group shows then.
  if (candidat) candidat->premierNoeud = candidat->dernierNoeud = DonneNoeudPorteur();
  MetsNoeudLie(candidat.get(), lie);
  EnregistreDetection(std::move(candidat), m);
}

void SArbre::SignaleDetectionSur(const TypeDeDetectionFR* fabrique, SArbre* lie, SArbre* second, std::int32_t valeur,
                                 void* donnee, Maman* m) {
  auto candidat = Occurrence(mot, mot, fabrique, valeur, donnee);
  // Set before MetsNoeudLie, which overwrites it when `lie` has a word; the word of `second`
  // counts only when `lie` is null or has none.
  if (candidat && second && second->mot) candidat->motReferent = second->mot;
  MetsNoeudLie(candidat.get(), lie);
  EnregistreDetection(std::move(candidat), m);
}

void SArbre::SignaleDetectionAvecMot(const TypeDeDetectionFR* fabrique, Mot* motLie, std::uint8_t valeur) {
  auto candidat = Occurrence(mot, mot, fabrique, valeur, nullptr);
  if (candidat && motLie) candidat->motReferent = motLie;
  // The record is null, so the word receives this occurrence without its place in the walk.
  EnregistreDetection(std::move(candidat), nullptr);
}

void SignaleDetectionAvecSuggestion(SArbre* noeud, const TypeDeDetectionFR* fabrique, const kdt::ChaineN& texte,
                                    Maman* m) {
  if (!noeud || texte.EstVide()) return;
  auto candidat = Occurrence(noeud->mot, noeud->mot, fabrique, 0, nullptr);
  if (!candidat) return;
  candidat->premierNoeud = candidat->dernierNoeud = noeud->DonneNoeudPorteur();
  // The suggestion is the check's own (EtatSuggestionDonnee).
  candidat->texteCorrection = texte;
  // Or-ed in, so state bits set when the occurrence was created are kept.
  candidat->etat |= EtatSuggestionDonnee;
  noeud->EnregistreDetection(std::move(candidat), m);
}

void SArbre::SignaleDetectionEntre(SArbre* autre, const TypeDeDetectionFR* fabrique, SArbre* lie, std::int32_t valeur,
                                   void* donnee, Maman* m) {
  SArbre* premier = autre;
  SArbre* dernier = this;
  // Puts the two nodes in text order. With this node at 0 to 4 and the other at 5 to 9, they are
  // swapped and the occurrence runs from 0 to 9. A null `autre` or overlapping words keep the
  // order `autre`, then `this`.
  if (autre && autre->mot && mot && autre->mot->DonneDebut() >= mot->DonneFin()) {
    premier = this;
    dernier = autre;
  }
  auto candidat = Occurrence(premier ? premier->mot : nullptr, dernier->mot, fabrique, valeur, donnee);
  // The messages read the nodes the occurrence spans.
  if (candidat) {
    candidat->premierNoeud = premier ? premier->DonneNoeudPorteur() : nullptr;
    candidat->dernierNoeud = dernier->DonneNoeudPorteur();
  }
  MetsNoeudLie(candidat.get(), lie);
  EnregistreDetection(std::move(candidat), m);
}

void SArbre::SignaleDeterminantsEtEpithetes(SArbre* lie) {
  const TypeDeDetectionFR* type = TypeDetectionArbre("AccordCetArchitecteEstUneBelleFemme");
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const std::uint16_t r = p->liens[i].relation;
    // Only direct dependants are looked at, on either side; each match gets an occurrence of its
    // own with `lie` as referent.
    if (r == 122 || r == 150 || r == 151 || r == 257)
      p->liens[i].dependant->SignaleDetection(type, lie, 10, nullptr, nullptr);
  }
}

// ---- Evaluation -----------------------------------------------------------------------------------

PlanEvaluation DonnePlanEvaluation(SArbre* arbre, ContexteAnalyse* c) {
  PlanEvaluation plan;
  // The bound is strict: a weight of 28 is not enough, 29 is. The fallback tree stays incomplete
  // whatever its weight.
  plan.complet = !c->arbreDeSecours && arbre->poids > 28;
  plan.autonyme = arbre->EstAutonyme(1);
  plan.segment = arbre->EstSegmentDePhrase(true);
  // A segment that is not an autonym keeps agreement and numerals and loses the other four
  // optional steps. An autonym loses all six.
  const bool lUnOuLAutre = plan.autonyme || plan.segment;
  plan.alertesAttributs = !lUnOuLAutre;
  plan.accord = !plan.autonyme;
  plan.anaphores = !lUnOuLAutre && AnaphoresDemandees(c);
  plan.surface = !lUnOuLAutre;
  plan.numeraux = !plan.autonyme;
  plan.traitsDUnion = !lUnOuLAutre;
  return plan;
}

void SArbre::EvalueArbre(ContexteAnalyse* c, Liste<Antecedent>** anaphores, PhraseImpl* phrase) {
  // The plan is fixed before the first step, so what the checks change on the tree does not alter
  // which steps run.
  const PlanEvaluation plan = DonnePlanEvaluation(this, c);
  const bool complet = plan.complet;
  Maman racine{nullptr, this, 0, 0, 0};
  VisiteNoeuds(&racine, complet, FixeTraitsDuNoeud, c);
  // A second walk rather than a second call in the first one: the feature step has gone through
  // the tree before the first construction check starts.
  VisiteNoeuds(&racine, complet, VerifieConstructionsDuNoeud, c);
  TableRelationsPresentes table;
  // Filled once, then shared by the agreement calls below; a relation changed by a later step
  // would not show in it.
  MarqueRelationsPresentes(table);
  if (plan.alertesAttributs) SignaleAlertesAttributs(c, &racine);
  if (plan.accord) LanceReglesAccord(this, c, table, complet, false);
  if (plan.anaphores) {
    DonneesVisiteAnaphore visite{c, phrase, 0};
    DebuteAnaphores(c, this, &racine, anaphores, phrase);
    VisiteNoeudsAvecValeurs(&visite, &racine, complet, ResoutAnaphoreDuNoeud, nullptr);
    // A second agreement run, at most one, with the same table, when resolving a pronoun asked for
    // it.
    if (visite.accordARevoir) LanceReglesAccord(this, c, table, complet, false);
  }
  if (plan.accord) {
    // Placed after anaphora, so these rules read genders and numbers as the resolution left them.
    LanceReglesAccordSuite(this, c, table, complet, true);
    VerifieStructuresFigees(c, &racine);
  }
  if (plan.surface) VerifieSurfaceDePhrase(this, c, &racine, complet);
  if (plan.numeraux) VisiteNoeuds(&racine, complet, ::VerifieNumeral, c);
  if (plan.traitsDUnion) VerifieTraitsDUnionNombre();
  VisiteNoeuds(&racine, complet, VerifieMotsDuNoeud, c);
  AppliqueAlertesPersoDeLaPhrase(c);
  // Null cursors mean that the rightmost word starts without a neighbour.
  SArbre* p = nullptr;
  SArbre* q = nullptr;
  SArbre* r = nullptr;
  VisiteMotsDeDroiteAGauche(c, &racine, &p, &q, &r, complet, plan.autonyme, plan.segment, phrase);
  // Comes after the word pass, so the antecedent list is still current during it, and under the
  // same condition as DebuteAnaphores.
  if (plan.anaphores) TermineAnaphores(c);
}

// ---- Detection types by name ------------------------------------------------------------------

namespace {

// Shared by the whole program without a lock. A later install replaces the look-up, and installing
// null makes TypeDetectionArbre answer null again.
RechercheTypeDetection rechercheTypeDetection = nullptr;

}  // namespace

void InstalleRechercheTypeDetection(RechercheTypeDetection recherche) { rechercheTypeDetection = recherche; }

const TypeDeDetectionFR* TypeDetectionArbre(const char* nom) {
  return rechercheTypeDetection ? rechercheTypeDetection(nom) : nullptr;
}

// ---- Anaphora and settings gates ----------------------------------------------------------------

bool AnaphoresDemandees(ContexteAnalyse* c) {
  // Without a correction control, no anaphora is asked for.
  CtrlCorr* controle = c->DonneControle();
  return controle && controle->DemandeAntecedents();
}

bool ContexteAnalyse::EstAlerteAttributActive(Mot*, std::int32_t code, std::int32_t) {
  // Four codes are active only when EstRegionQuebecCanada answers true, and 3168 only when it
  // answers false. The remaining codes, 105 for instance, do not depend on the region; the word
  // and the last argument play no part.
  const bool quebec = EstRegionQuebecCanada(contextePerso);
  switch (code) {
    case 106:
    case 108:
    case 3167:
    case 3172:
      return quebec;
    case 3168:
      return !quebec;
    default:
      return true;
  }
}

bool VerifieAvantEvaluation(SArbre* arbre, bool drapeau, ContexteAnalyse* contexte, AnalyseCandidate* candidat) {
  // Without the flag the tree is accepted with no walk, so no score is adjusted.
  if (!drapeau) return true;
  struct Donnee {
    ContexteAnalyse* contexte;
    AnalyseCandidate* candidat;
  } donnee{contexte, candidat};
  Maman racine{nullptr, arbre, 0, 0, 0};
  // The lambda captures nothing, so its two values travel through the void pointer; `donnee`
  // outlives the walk, which ends before this function returns. One refusal by
  // AjusteScoreCandidatParMot stops the walk and rejects the tree.
  return arbre->VisiteNoeudsTantQueAvecDrapeauEtValeur(&racine, true, &donnee, [](SArbre*, Maman* m, bool, void* v) {
    auto* d = static_cast<Donnee*>(v);
    return AjusteScoreCandidatParMot(m, d->contexte, d->candidat);
  });
}
