/*
 * Finds where a recorded combination lies in a tree and tests whether its link may stand. The
 * search goes down from a node to the head word (word 2), then tries that head's direct links for
 * the dependant (word 1). On the way down it builds a chain of walk records on the stack, which
 * VerifieLienCombinaison needs to reach the parent.
 */
#include "analyse/combinaisons_noeud.h"

#include "analyse/controles_liens.h"
#include "analyse/sarbre.h"
#include "analyse/analyseur.h"
#include "mots/mot.h"
#include "verbule/ctrl_combi.h"

namespace {

bool EstMotDe(const Mot* w, int debut, int fin, std::int32_t noMot) {
  return w && w->DonneDebut() == debut && w->DonneFin() == fin && static_cast<std::int32_t>(w->DonneNoMot()) == noMot;
}

}  // namespace

bool EstCombinaisonDuLien(SArbre* noeud, ContexteAnalyse* c, const CombiAnalyse& combi, Maman* m, SArbre** porteur) {
  if (!noeud || !EstMotDe(noeud->mot, combi.debut1, combi.fin1, combi.mot1)) return false;
  // Written before the head is known, so `porteur` may be set even when the answer is false.
  if (porteur) *porteur = noeud->DonneNoeudPorteur();
  SArbre* tete = m && m->mere ? m->mere->noeud : nullptr;
  if (!tete) return false;
  // Only the verdict is used; the marks and score gathered here are dropped.
  ControleLien controle;
  return VerifieLienCombinaison(c, m, m->relation, tete, noeud, controle);
}

bool ChercheCombinaisonDansLiens(SArbre* noeud, ContexteAnalyse* c, const CombiAnalyse& combi, Maman* m,
                                 SArbre** porteur) {
  SArbre* p = noeud ? noeud->DonneNoeudPorteur() : nullptr;
  if (!p) return false;
  for (int i = 0; i < p->nbLiens && p->liens; ++i) {
    const LienArbre& l = p->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    Maman fille;
    fille.mere = m;
    fille.noeud = l.dependant;
    fille.relation = l.relation;
    fille.indicateurs = l.indicateurs;
    if (EstCombinaisonDuLien(l.dependant, c, combi, &fille, porteur)) return true;
  }
  return false;
}

namespace {

bool TrouveDepuis(SArbre* noeud, ContexteAnalyse* c, const CombiAnalyse& combi, Maman* m, SArbre** trouve,
                  int profondeur) {
  if (!noeud || profondeur > kMaxPositionsAnalyse) return false;
  if (EstMotDe(noeud->mot, combi.debut2, combi.fin2, combi.mot2)) {
    if (trouve) *trouve = noeud->DonneNoeudPorteur();
    return ChercheCombinaisonDansLiens(noeud, c, combi, m, nullptr);
  }
  SArbre* p = noeud->DonneNoeudPorteur();
  for (int i = 0; p && i < p->nbLiens && p->liens; ++i) {
    const LienArbre& l = p->liens[i];
    // Only a dependant whose span covers word 2 can contain it.
    if ((l.indicateurs & kLienInterne) || !l.dependant || l.dependant->DonneDebut() > combi.debut2 ||
        l.dependant->DonneFin() < combi.fin2)
      continue;
    Maman fille;
    fille.mere = m;
    fille.noeud = l.dependant;
    fille.relation = l.relation;
    fille.indicateurs = l.indicateurs;
    // The first covering dependant decides: when its subtree fails, its siblings are not tried.
    return TrouveDepuis(l.dependant, c, combi, &fille, trouve, profondeur + 1);
  }
  return false;
}

}  // namespace

bool TrouveCombinaison(SArbre* noeud, ContexteAnalyse* c, const CombiAnalyse& combi, Maman* m, SArbre** trouve) {
  // Stands in when the caller has no walk record, so the links of the top node still find their
  // head; it lives until the search returns.
  Maman racine;
  racine.noeud = noeud;
  return TrouveDepuis(noeud, c, combi, m ? m : &racine, trouve, 0);
}
