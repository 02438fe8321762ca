#include "constantes/codes_attributs.h"

namespace {
struct Plage {
  std::uint16_t debut, fin;
  std::uint8_t drapeau;
};
// Sorted, disjoint ranges.
constexpr Plage kPlages[] = {
    {10, 10, 0x01},     {255, 264, 0x10},   {267, 269, 0x10},   {274, 274, 0x10},   {476, 476, 0x04},
    {487, 487, 0x04},   {491, 512, 0x04},   {514, 516, 0x04},   {523, 527, 0x04},   {2241, 2249, 0x02},
    {2274, 2280, 0x01}, {2282, 2291, 0x01}, {2389, 2392, 0x20}, {3207, 3224, 0x04}, {3226, 3455, 0x08},
    {3632, 3632, 0x01}, {3633, 3633, 0x20}, {3676, 3676, 0x04}, {3706, 3706, 0x01}, {3764, 3764, 0x04},
    {3807, 3809, 0x04}, {3822, 3822, 0x04}, {3944, 3944, 0x04}, {3972, 3972, 0x04}, {4013, 4013, 0x04},
    {4014, 4014, 0x01}, {4023, 4023, 0x04}, {4046, 4046, 0x04}, {4112, 4113, 0x01}, {4114, 4115, 0x02},
    {4172, 4172, 0x04}, {4218, 4218, 0x04}, {4224, 4225, 0x01}, {4343, 4343, 0x04}, {4379, 4379, 0x04},
};

constexpr int Compte(std::uint8_t drapeau) {
  int n = 0;
  for (const Plage& p : kPlages)
    if (p.drapeau == drapeau) n += p.fin - p.debut + 1;
  return n;
}
static_assert(Compte(0x01) == 25 && Compte(0x02) == 11 && Compte(0x04) == 65 && Compte(0x08) == 230 &&
              Compte(0x10) == 14 && Compte(0x20) == 5);
}  // namespace

std::uint8_t DrapeauxCodeAttribut(std::uint16_t code) {
  for (const Plage& p : kPlages) {
    if (code < p.debut) return 0;
    if (code <= p.fin) return p.drapeau;
  }
  return 0;
}
