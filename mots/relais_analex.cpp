/*
 * Holds the installed maker in one process-wide atomic pointer, which must be set before
 * CreeRelaisAnalex is called.
 */
#include "mots/relais_analex.h"

#include <atomic>
#include <stdexcept>

namespace {
std::atomic<FabriqueRelaisAnalex> fabriqueInstallee{nullptr};
}  // namespace

void InstalleFabriqueRelaisAnalex(FabriqueRelaisAnalex fabrique) { fabriqueInstallee.store(fabrique); }

std::unique_ptr<RelaisAnalex> CreeRelaisAnalex(const ContextePerso* contexte) {
  // A single load serves both the test and the call, so an install in between cannot change the
  // maker used.
  FabriqueRelaisAnalex f = fabriqueInstallee.load();
  if (!f) throw std::logic_error("CreeRelaisAnalex: no analyser maker is installed");
  return f(contexte);
}
