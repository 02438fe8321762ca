/*
 * Holds one atomic flag for the process; relaxed access keeps it race-free but orders no other
 * data.
 */
#include "reglages/analyse_permissive.h"

#include <atomic>

namespace {
std::atomic<bool> analysePermissive{false};
}  // namespace

bool AnalysePermissive() { return analysePermissive.load(std::memory_order_relaxed); }

void MetsAnalysePermissiveSelonSorte(int sorte) {
  if (sorte == 4) analysePermissive.store(true, std::memory_order_relaxed);
}
