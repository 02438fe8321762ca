// Checks of groups that stand for a sentence or a clause element: the
// complement 304, the apposed-relative antecedent, the heads of relation 157
// and the signs kept out of coordinations.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/veto_cooc_outils.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

// Judges groups that stand for a clause element, mostly through a switch on the node's category in
// which an unlisted category is refused. The check of complement 304 differs: it returns true in
// every case and merely halves the weight when the head (for a verb, its dependant 295) and the
// complement have neither flexion info 1645 nor 1511 in common. For categories 404 and 389,
// EstAntecedentApposable and VerifieElementRelation157 give opposite answers to the same test, so
// a change to one side concerns the other.
bool ContexteAnalyse::PenaliseComplement304(SArbre* tete, SArbre* dependant) {
  SArbre* c = dependant->DonneDependantDroite(304);
  SArbre* z = tete->EstVerbe() ? tete->DonneDependant(295) : tete;
  if (!c || !z || ACategorieDeMot(c, 185)) return true;
  const bool communs = (z->AInfoFlexionSauf(1645) && c->AInfoFlexionSauf(1645)) ||
                       (z->AInfoFlexionSauf(1511) && c->AInfoFlexionSauf(1511));
  if (!communs) DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::EstAntecedentApposable(SArbre* a) {
  const std::uint16_t c = a->DonneCategorie();
  for (std::uint16_t g : {636, 635, 633, 634})
    if (EstCategorieDansGroupe(c, g)) return true;
  switch (c) {
    case 286:
    case 327:
    case 334:
    case 66:
    case 112:
    case 234:
    case 403:
    case 498:
      return true;
    case 383:
      return a->EstNomAvecComplementDeNom(true, nullptr);
    case 500:
    case 502:
      return VerifieAdverbeIncident(a);
    case 404:
      return a->EstLocutionNominaleFigee();
    case 389:
      return ASujetSansTrait1348(a);
    default:
      return false;
  }
}

bool ContexteAnalyse::VerifieElementRelation157(SArbre* a) {
  const std::uint16_t c = a->DonneCategorie();
  // This 383 is a fixed-word number compared with the node's word, unlike the category 383 in the
  // switch of EstAntecedentApposable.
  if (EstMotDuNoeud(a, 383)) return true;
  if (EstCategorieDansGroupe(c, 635) && EstFoisQuantifie(a)) return true;
  switch (c) {
    case 35:
      return a->DonneDependantDroite(6) || a->ATrait(1344);
    case 404:
      return !a->EstLocutionNominaleFigee();
    case 389:
      return !ASujetSansTrait1348(a);
    case 510:
      return !AnalyseGroupeQuantifieSimple(this, a, false, true);
    case 435:
      return a->IntroducteurEstMot(1461);
    case 286:
      return !a->DonneDependantDroite(149);
    default:
      return false;
  }
}

bool SArbre::EstSigneOuPonctuation() {
  // A node without a word can pass by its own category only; otherwise the category of its word is
  // tried as well.
  if (EstCodeCategSymbole(DonneCategorie())) return true;
  if (!mot) return false;
  const std::uint16_t c = mot->DonneCategorie();
  return EstCategorieSigne(c) || c == 184 || c == 85 || c == 49 || c == 48;
}
