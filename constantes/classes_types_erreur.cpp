#include "constantes/classes_types_erreur.h"

namespace {
bool Entre(std::uint16_t t, std::uint16_t a, std::uint16_t b) { return t >= a && t <= b; }
}  // namespace

int DonneClassePourType(std::uint16_t t) {
  if (Entre(t, 489, 517) || Entre(t, 520, 530) || Entre(t, 533, 656)) return 2;
  if (Entre(t, 388, 459)) return 5;
  if (Entre(t, 386, 483)) return 4;
  return 1;
}
