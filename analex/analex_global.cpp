/*
 * Keeps one analyser behind a mutex: a replacement is built and reset before the lock is taken,
 * then installed under it. The getter returns a plain pointer, so the lock protects the pointer's
 * reading, not the use of the object.
 */
#include "analex/analex_global.h"

#include <memory>
#include <mutex>

#include "analex/analex.h"

namespace {
std::mutex mutexAnalexGlobal;
std::unique_ptr<Analex> analexGlobal;
}  // namespace

void CreeAnalexGlobal(const ContextePerso& contexte) {
  auto a = std::make_unique<Analex>(&contexte);
  a->Reinitialise();
  std::lock_guard<std::mutex> verrou(mutexAnalexGlobal);
  analexGlobal = std::move(a);
}

Analex* DonneAnalexGlobal() {
  std::lock_guard<std::mutex> verrou(mutexAnalexGlobal);
  return analexGlobal.get();
}

void LibereAnalexGlobal() {
  // Declared before the lock, hence destroyed after it: the analyser is deleted once the mutex is
  // free.
  std::unique_ptr<Analex> a;
  std::lock_guard<std::mutex> verrou(mutexAnalexGlobal);
  a.swap(analexGlobal);
}
