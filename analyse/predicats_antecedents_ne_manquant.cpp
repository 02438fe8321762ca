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
