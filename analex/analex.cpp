#include "analex/analex.h"

Analex::Analex(const ContextePerso* contexte) : contexte_(contexte) {}
Analex::~Analex() = default;

bool Analex::Reinitialise() {
  etat_ = 4;
  return true;
}

void LibereSingletonsTexte() {}
