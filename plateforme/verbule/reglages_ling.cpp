/*
 * Answers linguistic settings, keeping the neural-correction switch as a mutex-guarded set of the
 * contexts where it is on.
 */
#include "verbule/reglages_ling.h"

#include <mutex>
#include <set>

#include "kdt/reglages.h"

namespace {

std::mutex verrou;
std::set<const ContextePerso*> contextesNeuronaux;

}  // namespace

char16_t ReglagesLing::CarEspaceFine(const ContextePerso*) { return u'\u202F'; }

bool ReglagesLing::CorrectionNeuronaleActive(const ContextePerso* contexte) {
  if (!contexte) return false;
  std::lock_guard<std::mutex> garde(verrou);
  return contextesNeuronaux.count(contexte) != 0;
}

// Contexts are told apart by address alone; switching the same one on twice, or off when absent,
// changes nothing.
void ReglagesLing::MetsCorrectionNeuronale(const ContextePerso* contexte, bool active) {
  if (!contexte) return;
  std::lock_guard<std::mutex> garde(verrou);
  if (active)
    contextesNeuronaux.insert(contexte);
  else
    contextesNeuronaux.erase(contexte);
}

IdReglage ReglagesLing::IdReglageAntiOupsPiecesJointes() { return IdReglage(); }
