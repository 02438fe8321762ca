// Least bodies of the prepositional-complement predicates.
#include <cstdint>

#include "analyse/predicats_complements_prepositionnels.h"
#include "plateforme/kdt/a_ecrire.h"

bool AdmetRegimeAvec(SArbre*, SArbre*, bool, int, std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::AdmetRegimeAvec);
  return false;
}
