// Weights of an epithet after its noun: the pair of colour-like words
// (inflection information 1547), and the word predicates of the weighting.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_epithetes_ponderation.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

namespace {

bool EstProbable(Mot* m) { return !EstLectureDouteuse(m) && m->DonnePourcentage() > 77; }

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

