#include "analyse/prefiltres_regles.h"

#include <atomic>

#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements.h"
#include "analyse/coordination_outils.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/regles_tests.h"
#include "analyse/sarbre.h"
#include "analyse/table_regles.h"
#include "mots/mot.h"

namespace {

// The vocative test refuses a common noun of no human being (unless a calling
// interjection heads it) first among its cheap checks, after the exclusions,
// which only refuse.
bool RefusApostrophe(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return EstNomCommunHorsPersonne(tete, dependant);
}

// A time complement after its head is a quantified group: the test asks
// that analysis after its refusals on the head's other dependants (which
// only refuse or lower the weight).
bool RefusTempsApresGroupe(ContexteAnalyse*, SArbre*, SArbre* temps) { return !PeutEtreGroupeQuantifie(temps); }

// A time complement before its verb: the noun-pair check refuses a node
// that can be no quantified group unless it is a 385 group with a 42
// dependant on its right; its earlier steps only refuse or lower the weight.
bool RefusTempsAvantVerbe(ContexteAnalyse*, SArbre*, SArbre* temps) {
  return !PeutEtreGroupeQuantifie(temps) && !(temps->DonneCategorie() == 385 && temps->DonneDependantDroite(42));
}

// A new coordination member that can be coordinated with nothing, under a
// head that takes none (coord::RefuseMembreIsole); the checks asked before
// only refuse or change the weight and traits. A member after a comma ends
// in the same evaluation, every earlier step only refusing.
bool RefusMembreCoordination(ContexteAnalyse* c, SArbre* tete, SArbre* membre) {
  if (!coord::RefuseMembreIsole(tete->type) || membre->DonneCategorie() == 470) return false;
  return !membre->EstMembreCoordonnable(false, nullptr) && !c->SontSegmentsIndependants(membre, tete);
}

struct Prefiltre {
  FonctionRegle test;
  PrefiltreRegle prefiltre;
};

constexpr Prefiltre kPrefiltres[] = {
    {RegleApostrophe, RefusApostrophe},
    {RegleTempsApresGroupe647, RefusTempsApresGroupe},
    {RegleTempsAvantVerbe, RefusTempsAvantVerbe},
    {RegleMembreCoordination, RefusMembreCoordination},
    {RegleMembreApresVirgule, RefusMembreCoordination},
};

}  // namespace

std::atomic<bool> prefiltres::actifs{true};
PrefiltreRegle prefiltres::parRegle[kNbRegles] = {};

PrefiltreRegle CherchePrefiltre(FonctionRegle test) {
  if (!test) return nullptr;
  for (const Prefiltre& p : kPrefiltres)
    if (p.test == test) return p.prefiltre;
  return nullptr;
}

void ConstruisPrefiltresRegles() {
  for (int i = 0; i < kNbRegles; ++i) prefiltres::parRegle[i] = CherchePrefiltre(TableRegles[i].test);
}
