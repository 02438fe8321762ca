// Least bodies of the prepositional-complement predicates.
#include <cstdint>

#include "analyse/predicats_complements_prepositionnels.h"
#include "analyse/sarbre.h"
#include "plateforme/kdt/a_ecrire.h"

bool AdmetRegimeAvec(SArbre*, SArbre*, bool, int, std::uint16_t) {
  VERBULE_A_ECRIRE(AdmetRegimeAvec);
  return false;
}

// The node's own form of the same test.
bool SArbre::AdmetRegimeAvec(SArbre* preposition, bool option, std::uint8_t genre, std::uint16_t cadres) {
  return ::AdmetRegimeAvec(this, preposition, option, genre, cadres);
}
