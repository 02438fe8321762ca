/*
 * Flattens nested category groups into bit masks, so that a membership test costs one lookup of a
 * group number and one bit. ConstruisMasquesGroupesCategories links the member lists to group
 * numbers, clears the masks, walks the lists recursively and then raises a flag. The lookups by
 * code read a separate table built on first use, so they already answer before the masks exist.
 */
#include "constantes/groupes_categories.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace {

using groupes_categories_detail::groupesDesMasques;
using groupes_categories_detail::kDefinitionsGroupes;
using groupes_categories_detail::masquesGroupes;

struct TableClasses {
  std::array<std::uint8_t, kNbCategories> noGroupe{};
  std::array<std::uint8_t, kNbCategories> drapeaux{};
  TableClasses() {
    for (int g = 0; g < kNbGroupes; ++g) noGroupe[kDefinitionsGroupes[g].code] = static_cast<std::uint8_t>(g + 1);
    auto marque = [this](int de, int a) {
      for (int c = de; c <= a; ++c) drapeaux[c] |= 1;
    };
    marque(528, 571);
    marque(701, 702);
    marque(736, 736);
    marque(739, 741);
    marque(743, 743);
    marque(748, 750);
  }
};

const TableClasses& Classes() {
  static const TableClasses t;
  return t;
}

// The list pointers by group number (entry 0 unused).
std::array<const std::uint16_t*, kNbGroupes + 1> listesGroupes{};
std::atomic<bool> masquesConstruits{false};

void RelieListesGroupes() {
  for (int g = 0; g < kNbGroupes; ++g)
    if (kDefinitionsGroupes[g].membres)
      listesGroupes[DonneNoGroupeCategorie(kDefinitionsGroupes[g].code)] = kDefinitionsGroupes[g].membres;
}

// Sets one bit for each category reached from group g. mot and bit stay those of the outermost
// group through the recursion, so members of a nested group count for the outer one. Visited
// groups are not remembered: lists that name each other in a cycle would recurse without end.
void MarqueMembresGroupe(int g, int mot, std::uint32_t bit) {
  if (g < 1 || g > kNbGroupes) return;
  const std::uint16_t* m = listesGroupes[g];
  if (!m) return;
  for (; *m != 0xFFFF; ++m) {
    if (EstCodeGroupe(*m))
      MarqueMembresGroupe(DonneNoGroupeCategorie(*m), mot, bit);
    else if (*m < kNbCategories)
      masquesGroupes[*m][mot] |= bit;
  }
}

}  // namespace

namespace groupes_categories_detail {
std::uint32_t masquesGroupes[kNbCategories][3] = {};
std::uint8_t groupesDesMasques[kNbCategories] = {};
}  // namespace groupes_categories_detail

bool EstCodeGroupe(std::uint16_t c) { return c == 574 || (c < kNbCategories && Classes().noGroupe[c] != 0); }

int DonneNoGroupeCategorie(std::uint16_t c) { return c < kNbCategories ? Classes().noGroupe[c] : -1; }

std::uint8_t DonneDrapeauxClasseCategorie(std::uint16_t c) { return c < kNbCategories ? Classes().drapeaux[c] : 0; }

void ConstruisMasquesGroupesCategories() {
  RelieListesGroupes();
  for (auto& m : masquesGroupes) m[0] = m[1] = m[2] = 0;
  // Three words give 96 bits: group 40 has b = 39, hence word 1, bit 7. Numbers 95 and 96 return
  // at once.
  for (int b = 0; b < 96; ++b) MarqueMembresGroupe(b + 1, b / 32, 1u << (b % 32));
  std::copy(Classes().noGroupe.begin(), Classes().noGroupe.end(), groupesDesMasques);
  masquesConstruits.store(true, std::memory_order_release);
}

bool MasquesGroupesConstruits() { return masquesConstruits.load(std::memory_order_acquire); }
