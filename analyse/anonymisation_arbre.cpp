#include "analyse/anonymisation_arbre.h"

#include <atomic>

#include "analyse/sarbre.h"

namespace {
std::atomic<FonctionAnonymisationArbre> anonymisation{nullptr};
}  // namespace

void InstalleAnonymisationArbre(FonctionAnonymisationArbre fonction) { anonymisation.store(fonction); }

void SArbre::AnonymiseArbre(ContexteAnalyse* contexte) {
  if (FonctionAnonymisationArbre f = anonymisation.load()) f(this, contexte);
}
