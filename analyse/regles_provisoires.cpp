/*
 * Gives rule tests three separate answers: whether a noun passes a set of inflection and trait
 * checks, whether a node is a time of day, and whether its word is of category 68 with trait 1218.
 * Only the first touches the analysis context, by lowering its weight.
 */
#include "analyse/regles_provisoires.h"

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "kdt/a_ecrire.h"
#include "mots/mot.h"

bool ContexteAnalyse::EvalueNomInfoFlexion1783(SArbre* n, SArbre* o, bool option) {
  // A node without a word passes the capital test. From here on, option controls the weight
  // changes alone, never the answer.
  if (n->ATrait(1297) || (o->mot && !o->mot->CommenceParMinuscule())) return false;
  const bool info = n->AInfoFlexionSauf(1783) || n->AInfoFlexionSauf(1726) || n->AInfoFlexionSauf(1692);
  if (n->MotATraitsEtendus() || !info) {
    if (option) MultipliePoids(108);
    if (n->mot && n->mot->DonneTraitsLexicaux().Bit(34)) {
      if (n->AAutreLectureMemeEtendue(
              [](Mot* m, void*) { return m->DonneInfoFlexion(1460) || m->DonneInfoFlexion(1641); }, nullptr))
        return false;
      // Comes on top of the first 108: a weight of 128 falls to 108, then to about 91.
      if (option) MultipliePoids(108);
    } else if (n->mot && n->mot->DonneInfoFlexion(1677, true)) {
      return false;
    }
  } else if (option && n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr)) {
    MultipliePoids(96);
  }
  return true;
}

bool SArbre::EstHeure() {
  // «18 h» as typed, also under its preposition («à 18 h»).
  if (DonneCategorie() == 90 || (mot && mot->DonneCategorie() == 90)) return true;
  SArbre* det = DonneDependantGauche(122);
  // Returns either way, so such a node without a determiner is refused here and does not reach the
  // test below, which requires its absence.
  if (EstMotDuNoeud(this, 995) || ATrait(1416))
    return det && (EstCategorieDansGroupe(det->DonneCategorie(), 582) || ArbreEstDeterminantTrait1064Singulier(det));
  // «midi», «minuit».
  return (EstMotDuNoeud(this, 1084) || EstMotDuNoeud(this, 1095)) && !det;
}

bool EstNomPropreAvecTrait1218(SArbre* n) { return n->mot && n->mot->DonneCategorie() == 68 && n->mot->ATrait(1218); }

