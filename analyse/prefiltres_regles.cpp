#include "analyse/prefiltres_regles.h"

#include <array>
#include <atomic>

#include "analyse/groupes_quantifies.h"
#include "analyse/regles_tests.h"
#include "analyse/sarbre.h"
#include "analyse/table_regles.h"
#include "mots/mot.h"

namespace {

std::atomic<bool> actifs{true};

// A common noun of no human being (information 1645) addresses nobody: the
// vocative test refuses it first among its cheap checks, after the
// exclusions, which only refuse.
bool RefusApostrophe(ContexteAnalyse*, SArbre*, SArbre* dependant) {
  Mot* m = dependant->mot;
  return m && m->EstCategorie(45) && !m->DonneInfoFlexion(1645);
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

struct Prefiltre {
  FonctionRegle test;
  PrefiltreRegle prefiltre;
};

constexpr Prefiltre kPrefiltres[] = {
    {RegleApostrophe, RefusApostrophe},
    {RegleTempsApresGroupe647, RefusTempsApresGroupe},
    {RegleTempsAvantVerbe, RefusTempsAvantVerbe},
};

PrefiltreRegle CherchePrefiltre(FonctionRegle test) {
  if (!test) return nullptr;
  for (const Prefiltre& p : kPrefiltres)
    if (p.test == test) return p.prefiltre;
  return nullptr;
}

// The pre-filter of each rule of TableRegles, by rule number.
const std::array<PrefiltreRegle, kNbRegles>& PrefiltresDeLaTable() {
  static const std::array<PrefiltreRegle, kNbRegles> table = [] {
    std::array<PrefiltreRegle, kNbRegles> t{};
    for (int i = 0; i < kNbRegles; ++i) t[static_cast<std::size_t>(i)] = CherchePrefiltre(TableRegles[i].test);
    return t;
  }();
  return table;
}

}  // namespace

PrefiltreRegle DonnePrefiltreRegle(const Regle* regle) {
  if (!actifs.load(std::memory_order_relaxed)) return nullptr;
  if (regle >= TableRegles && regle < TableRegles + kNbRegles)
    return PrefiltresDeLaTable()[static_cast<std::size_t>(regle - TableRegles)];
  return CherchePrefiltre(regle->test);
}

void ActivePrefiltresRegles(bool a) { actifs.store(a, std::memory_order_relaxed); }

bool PrefiltresReglesActifs() { return actifs.load(std::memory_order_relaxed); }
