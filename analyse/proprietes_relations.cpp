/*
 * Computes the property bits of the relation codes at compile time. Construis starts from a zeroed
 * array and Mets ORs one bit at a time over ranges of codes; the result initialises
 * ProprietesRelations, so no code runs at start-up and readers need no lock.
 */
#include "analyse/proprietes_relations.h"

#include <array>
#include <initializer_list>

namespace {

struct Plage {
  int de, a;
};

constexpr void Mets(std::array<std::uint16_t, kNbRelations>& t, std::uint16_t bit,
                    std::initializer_list<Plage> plages) {
  // Both ends count: {50, 51} marks two codes, {81, 81} one. The OR keeps bits set by earlier
  // calls, so code 295 gathers 0x1, 0x2, 0x4 and 0x100, giving 0x107.
  for (const Plage& p : plages)
    for (int r = p.de; r <= p.a; ++r) t[static_cast<std::size_t>(r)] |= bit;
}

constexpr std::array<std::uint16_t, kNbRelations> Construis() {
  std::array<std::uint16_t, kNbRelations> t{};
  // Bit 0: every code up to 346 but these.
  Mets(t, 0x1, {{0, 346}});
  // Must come after the range call above, which would otherwise set bit 0 again for these
  // exceptions.
  for (int r :
       {1,   2,   3,   9,   15,  24,  29,  57,  62,  63,  64,  66,  67,  69,  73,  75,  90,  93,  142, 143, 146, 147,
        150, 151, 152, 168, 190, 200, 212, 221, 222, 242, 252, 271, 277, 292, 293, 329, 330, 331, 334, 335, 339, 343})
    t[static_cast<std::size_t>(r)] &= static_cast<std::uint16_t>(~0x1u);
  Mets(t, 0x2,
       {{50, 51},
        {57, 61},
        {81, 81},
        {83, 85},
        {100, 100},
        {286, 287},
        {295, 295},
        {297, 297},
        {332, 332},
        {334, 334},
        {337, 337},
        {341, 343}});
  Mets(t, 0x4,
       {{52, 52},
        {117, 117},
        {119, 119},
        {122, 122},
        {244, 244},
        {285, 285},
        {295, 295},
        {332, 332},
        {335, 337},
        {339, 339},
        {343, 343},
        {346, 346}});
  Mets(t, 0x8,
       {{40, 41},
        {89, 92},
        {94, 94},
        {117, 117},
        {150, 151},
        {209, 209},
        {337, 338},
        {340, 340},
        {343, 346},
        {382, 382}});
  // 382 is the only code above 346 with any bit: 0x8, 0x10, 0x20 and 0x100, so 0x138.
  Mets(t, 0x10, {{333, 338}, {341, 346}, {382, 382}});
  Mets(t, 0x20, {{332, 332}, {334, 334}, {338, 341}, {344, 346}, {382, 382}});
  Mets(t, 0x40, {{333, 333}, {335, 336}, {339, 339}, {342, 342}});
  Mets(t, 0x100, {{17, 17},   {25, 25},   {40, 40},   {50, 51},   {57, 64},   {69, 69},   {81, 81},   {83, 85},
                  {88, 92},   {94, 94},   {136, 136}, {150, 151}, {208, 208}, {225, 225}, {284, 284}, {291, 291},
                  {295, 295}, {297, 299}, {332, 332}, {337, 337}, {340, 340}, {343, 343}, {382, 382}});
  return t;
}

}  // namespace

// constinit rejects a run-time initialisation, so a range reaching past code 382 fails to compile
// instead of writing outside the array.
constinit const std::array<std::uint16_t, kNbRelations> ProprietesRelations = Construis();
