// Weights of an epithet after its noun: the pair of colour-like words
// (inflection information 1547) and the verbal complement (relation 94)
// standing between a head and its new dependant.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_epithetes_ponderation.h"
#include "analyse/coordonnant.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

namespace {

bool EstProbable(Mot* m) { return !EstLectureDouteuse(m) && m->DonnePourcentage() > 77; }

// Every member is introduced by a coordinating conjunction (left dependent 3
// of category 168).
bool MembresIntroduits(SArbre* d) {
  if (!d->EstCoordination() || !d->EstCoordinationGenre16()) return false;
  auto* k = static_cast<Coordonnant*>(d);
  if (k->NbMembres == 0) return false;
  for (int i = 1; i <= k->NbMembres; ++i) {
    SArbre* m = k->DonneMembre(i);
    SArbre* c = m ? m->DonneDependantGauche(3) : nullptr;
    if (!c || !ACategorieDeMot(c, 168)) return false;
  }
  return true;
}

}  // namespace

bool EstAdjectif1547Probable(Mot* m) {
  return m->EstCategorie(51) && EstProbable(m) && m->DonneInfoFlexion(1547) && !m->ATrait(1226);
}

bool EstAdjectifOuParticipeProbable(Mot* m) { return (m->EstCategorie(51) || m->EstCategorie(208)) && EstProbable(m); }

bool EstAdverbeProbableModifiant(Mot* m) { return m->EstCategorie(35) && EstProbable(m) && m->ATrait(1022); }

void FavorisePaireInfoFlexion1547(ContexteAnalyse* c, SArbre* n, SArbre* a) {
  const bool nom = (ACategorieDeMot(n, 45) && n->mot->DonneInfoFlexion(1547) &&
                    n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectif1547Probable(m); }, nullptr)) ||
                   (n->TesteNoyauDroit([](SArbre* x) { return x->AInfoFlexion(1547); }) &&
                    !n->DonneDependantDroite(321) && !a->DonneDependantGauche(322));
  if (!nom) return;
  const bool adjectif =
      (ACategorieDeMot(a, 51) && a->mot->DonneInfoFlexion(1547) && !EstLectureDouteuse(a->mot) &&
       !a->mot->ATrait(1226)) ||
      a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectif1547Probable(m); }, nullptr);
  if (adjectif && (EstCategorieDansGroupe(a->DonneCategorie(), 631) || (a->mot && a->mot->EstDrapeauMorpho4())))
    c->MultipliePoids(108);
}

bool ContexteAnalyse::PenaliseSelonRelation94(SArbre* h, SArbre* d) {
  bool fige = false, marque20 = false;
  SArbre* k = h->DonneDependantDroiteEtIndicateurs(94, &fige, &marque20);
  if (k && !(fige && k->DependantsTousParmiCodes(true, {245, 249, 244}))) {
    if (k->DonneCategorie() == 405) {
      if (!d->EstEnonceIndependant(this)) return false;
      MultipliePoids(96);
    } else if (k->EstVerbe()) {
      if ((k->FinitAvecSonMot(false) && !h->EstLienFigeOuMarqueVers(k)) || k->EstCoordination())
        DivisePoidsParDeux();
      else
        MultipliePoids(102);
    }
  }
  if (MembresIntroduits(d)) DivisePoidsParDeux();
  return true;
}
