#include "analex/analex_global.h"

#include <memory>

#include "analex/analex.h"

namespace {
std::unique_ptr<Analex> analexGlobal;
}  // namespace

void CreeAnalexGlobal(const ContextePerso& contexte) {
  auto a = std::make_unique<Analex>(&contexte);
  a->Reinitialise();
  analexGlobal = std::move(a);
}

Analex* DonneAnalexGlobal() { return analexGlobal.get(); }

void LibereAnalexGlobal() { analexGlobal.reset(); }
