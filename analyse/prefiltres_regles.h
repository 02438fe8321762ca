// Cheap refusals of rule tests, asked before the full test.
//
// A pre-filter of a rule test answers true when the test would refuse the
// pair: it reads one of the test's refusals on the two trees alone, one
// that no accepting path passes, so it never refuses what the test accepts.
// It writes nothing. The parser asks it where it would call the test once on
// the pair as it stands (not member by member), and a true answer ends the
// trial as the test's refusal would.
//
// The table by rule number is filled by ConstruisPrefiltresRegles (from
// ConstruisIndexRegles, before any parser exists) and read-only afterwards:
// any thread may read it. Before it is filled no rule has a pre-filter. The
// switch is process-wide, for the checks that parse both ways: it is read
// with relaxed order, so it should be changed only while no parser runs.
#pragma once

#include <atomic>
#include <cstdint>

#include "analyse/table_regles.h"

// True: the rule's test refuses the pair (tete, dependant).
using PrefiltreRegle = bool (*)(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);

namespace prefiltres {
extern std::atomic<bool> actifs;
extern PrefiltreRegle parRegle[kNbRegles];
}  // namespace prefiltres

// The pre-filter of a rule test, null without one.
PrefiltreRegle CherchePrefiltre(FonctionRegle test);
// Fills the table of TableRegles' rules (no parser may run).
void ConstruisPrefiltresRegles();

// The pre-filter of the rule's test, null when it has none or the switch is
// off. A rule of another table than TableRegles is matched by its test.
inline PrefiltreRegle DonnePrefiltreRegle(const Regle* regle) {
  if (!prefiltres::actifs.load(std::memory_order_relaxed)) return nullptr;
  const auto a = reinterpret_cast<std::uintptr_t>(regle);
  const auto debut = reinterpret_cast<std::uintptr_t>(TableRegles);
  if (a >= debut && a < debut + sizeof(Regle) * kNbRegles) return prefiltres::parRegle[(a - debut) / sizeof(Regle)];
  return CherchePrefiltre(regle->test);
}

// On by default.
inline void ActivePrefiltresRegles(bool actifs) { prefiltres::actifs.store(actifs, std::memory_order_relaxed); }
inline bool PrefiltresReglesActifs() { return prefiltres::actifs.load(std::memory_order_relaxed); }
