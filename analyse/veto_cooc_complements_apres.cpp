// Co-occurrence veto tests of complements after their head: the groups of
// categories 419 and 421 (objects, complements, attributes of the object)
// and 427, and the measured complement of category 345.
#include "analyse/regles_provisoires.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_outils.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

namespace {

bool EstNom45AvecTrait2529(SArbre* n) { return ACategorieDeMot(n, 45) && n->ATrait(2529); }

bool EstNoeud510OrdinalOuSeul(SArbre* n) {
  if (n->DonneCategorie() != 510) return false;
  if (n->ATrait(2529)) return !ArbreEstLectureDouteuse(n) && n->DonneValeurTraitOctet(2529) == 128;
  return ACategorieDeMot(n, 75) || (n->EstSeulOuOrdinal() && !ArbreEstLectureDouteuse(n));
}

// x, the attribute of y, is «seul», an ordinal or a group they qualify, and
// y's subject is no demonstrative.
bool EstSeulOuOrdinalSansSujetDemonstratif(SArbre* x, SArbre* y) {
  SArbre* s = y->DonneDependant(295);
  if (ACategorieDeMot(s, 121) || ACategorieDeMot(s, 122) || ACategorieDeMot(s, 120)) return false;
  if (EstMotDuNoeud(x, MotFixeSeulN)) return true;
  if (SArbre* e = x->DonneDependantGauche(151);
      e && (EstMotDuNoeud(e, 223) || EstMotDuNoeud(e, 1366) || EstMotDuNoeud(e, 66) || EstMotDuNoeud(e, 247) ||
            EstMotDuNoeud(e, 192) || ACategorieDeMot(e, 75) || ACategorieDeMot(e, 73)))
    return true;
  return ACategorieDeMot(x, 75);
}

}  // namespace

bool VetoCoocNoeud419(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // 1.
  if (h->EstCeEtreASonTour()) return false;
  // 2.
  if (!veto::GenreParmi(k, {1, 3, 6, 7, 8, 10})) return false;
  if ((k == 8 || k == 10) && veto::EstTeteExclue(h)) return false;
  // 3.
  if (h->ChercheDansDependantsDroite(ArbreEstNoeud369QuoiFinal, false)) return false;
  // 4.
  if (k != 7) return true;
  // 5. The attribute of the object.
  if (h->EstConditionEtConditionEtAutres()) return false;
  if (h->TesteNoyauDroit(EstNom45AvecTrait2529)) c->DivisePoidsParDeux();
  if (EstMotDuNoeud(h, MotFixeEtreV)) {
    bool fige = false;
    if (SArbre* a = h->DonneDependantDroiteEtIndicateurs(50, &fige, nullptr)) {
      if (fige || a->DonneCategorie() != 510) return true;
      if (!EstSeulOuOrdinalSansSujetDemonstratif(a, h) && !d->DonneDependant(81)) return false;
    }
  } else if (h->TesteNoyauDroit(EstNoeud510OrdinalOuSeul) && d->EstSansMarquesAppariees()) {
    return false;
  }
  if (h->EstCEstDireAvecObjet(d)) c->MultipliePoids(44);
  return true;
}

bool VetoCoocNoeud427(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (EstCategorieDansGroupe(h->DonneCategorie(), 647) && VetoCoocVerbeApres(c, h, d, k)) return true;
  if (EstCategorieDansGroupe(h->DonneCategorie(), 642) && VetoCoocNoeud419(c, h, d, k)) {
    c->MultipliePoids(108);
    return true;
  }
  return false;
}
