// The rank of a relation among the complements of a verb. Any thread.
#include "mots/predicats_positions_navigation.h"

#include <cstdint>

int DonneRangRelation(std::uint16_t code) {
  switch (code) {
    case 295: return 0;
    case 81: return 1;
    case 50: return 2;
    case 84: return 3;
    case 85: return 4;
    case 287: return 5;
    case 57:
    case 58:
    case 60: return 6;
    case 100: return 7;
    case 297: return 8;
    case 51: return 9;
    case 83: return 10;
    case 286: return 11;
    case 61: return 14;
    default: return 15;
  }
}
