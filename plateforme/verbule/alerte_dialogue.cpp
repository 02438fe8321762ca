/*
 * Routes an alert to the one process-wide delegate, or to the journal when none is installed; a
 * mutex guards the reads and swaps of that delegate.
 */
#include "verbule/alerte_dialogue.h"

#include <mutex>

#include "kdt/journal.h"

namespace {
std::mutex mutexDelegue;
DAlerteDeleguay::Delegue& DelegueInstalle() {
  static DAlerteDeleguay::Delegue d;
  return d;
}
}  // namespace

int DAlerteDeleguay::DAlerteParDeleguay(const DAlerteInfo& alerte) {
  Delegue d;
  {
    // Copied under the lock but called after its release, so a delegate may itself call
    // InstalleDelegue without a deadlock.
    std::lock_guard<std::mutex> verrou(mutexDelegue);
    d = DelegueInstalle();
  }
  if (d) return d(alerte);
  static kdt::DJournalisation journal("Alertes");
  kdt::Journalisation::AjouteEntree(journal, static_cast<int>(kdt::NiveauJournal::Erreur),
                                    alerte.Message().PreteUTF8());
  return 0;
}

DAlerteDeleguay::Delegue DAlerteDeleguay::InstalleDelegue(Delegue delegue) {
  std::lock_guard<std::mutex> verrou(mutexDelegue);
  Delegue ancien = std::move(DelegueInstalle());
  DelegueInstalle() = std::move(delegue);
  return ancien;
}
