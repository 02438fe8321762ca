// The small walkers of the chain of link records and the dependant
// accessors of the antecedent family. They change nothing; the parser's
// thread.
#include "analyse/predicats_antecedents_ne_manquant.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

// ---- The chain of link records ----

SArbre* TrouveNoeudDansLignee(Maman* maman, PredicatArbre x, bool first, int n) {
  Maman* m = maman && first ? maman->mere : maman;
  for (int i = 0; m && i <= n; ++i, m = m->mere)
    if (m->noeud && x(m->noeud)) return m->noeud;
  return nullptr;
}

bool LigneeContientNoeud(Maman* maman, PredicatArbre x, int n) { return TrouveNoeudDansLignee(maman, x, false, n); }

bool LigneeContientNoeudSansLimite(Maman* maman, PredicatArbre x, bool first) {
  for (Maman* m = maman && first ? maman->mere : maman; m; m = m->mere)
    if (m->noeud && x(m->noeud)) return true;
  return false;
}

SArbre* SArbre::DonneDependant151Ou150() {
  SArbre* d = DonneDependantGauche(151);
  return d ? d : DonneDependantDroite(150);
}

bool ArbreEstLequelOuDeterminantRelatif(SArbre* n) {
  if (EstMotDuNoeud(n, 1510)) return true;
  return n && n->AAutreLectureMemeEtendue(
                  [](Mot* m, void*) { return m->EstCategorie(80) || m->EstCategorie(81) || m->EstCategorie(82); },
                  nullptr);
}

bool LigneeContientNoeudSelonContexte(ContexteAnalyse* c, Maman* maman, PredicatCtxArbres x, SArbre* autre) {
  for (Maman* m = maman; m; m = m->mere)
    if (m->noeud && x(c, m->noeud, autre)) return true;
  return false;
}

// ---- The coreferent of a relative pronoun ----

SArbre* SArbre::DonneCoreferentMemorise() { return mot ? mot->DonneCoreferent() : nullptr; }

void SArbre::MemoriseCoreferent(ContexteAnalyse* contexte, SArbre* coreferent) {
  if (mot && contexte && contexte->evaluationEnCours) mot->MetsCoreferent(coreferent);
}

namespace {

bool EstPronomRelatif(SArbre* n) {
  if (!n || !n->mot) return false;
  for (std::uint16_t c : {126, 128, 130, 136, 138, 140, 142, 143, 145})
    if (n->mot->EstCategorie(c)) return true;
  return false;
}

bool ADesTraitsParmi(Maman* depuis, std::initializer_list<unsigned> traits) {
  for (Maman* x = depuis; x; x = x->mere)
    for (unsigned t : traits)
      if (x->noeud && x->noeud->ATraitSyntaxique(t)) return true;
  return false;
}

}  // namespace

SArbre* ContexteAnalyse::DonneArbreCoreferent(Maman* m) {
  if (!m || !m->noeud) return nullptr;
  SArbre* n = m->noeud;
  if (!EstPronomRelatif(n)) return n;
  auto marque = [this, n](SArbre* c) {
    if (c && c->mot && EstPronomRelatifIncompatible(n, c)) c->mot->MetsTraitsLexicaux(kMasqueTrait22, true);
  };
  if (SArbre* c = n->DonneCoreferentMemorise()) {
    Maman* p = m->mere;
    Maman* g = p ? p->mere : nullptr;
    Maman* r = g ? g->mere : nullptr;
    if ((n->DonneCategorie() == 128 || n->DonneCategorie() == 460) && p && p->noeud && g && g->relation == 50 &&
        g->noeud && r) {
      SArbre* v = p->noeud;
      SArbre* x = g->noeud;
      SArbre* t = TrouveSujet(r);
      const std::uint8_t pt = t ? t->DonnePersonne() : 0, pv = v->DonnePersonne();
      if (t && ((pt == 1 && pv == 1) || (pt == 2 && pv == 2)) && (t->DonneNombreLex() & v->DonneNombreLex())) {
        SArbre* det = x->DonneDependantGauche(122);
        if (ADesTraitsParmi(r, {8, 7, 12, 11, 14}) || (x->mot && x->mot->EstCategorie(121)) ||
            x->DonneCategorie() == 120 ||
            (det && (det->ATrait(1068) || (det->ATrait(1066) && !x->DonneDependantGauche(215)))))
          return c;
        return t;
      }
    }
    marque(c);
    return c;
  }
  Maman* depuis = m->relation == 145 ? (m->mere ? m->mere->mere : nullptr) : m->mere;
  SArbre* a = depuis ? DonneArbreAntecedent(depuis) : nullptr;
  if (!a) return nullptr;
  marque(a);
  n->MemoriseCoreferent(this, a);
  return a;
}
