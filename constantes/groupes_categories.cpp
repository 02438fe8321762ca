#include "constantes/groupes_categories.h"

#include <array>
#include <atomic>

namespace {

using groupes_categories_detail::kDefinitionsGroupes;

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
std::array<std::array<std::uint32_t, 3>, kNbCategories> masquesGroupes{};
// The group number of each group code, copied with the masks so that the
// membership test reads two plain tables (0 until the masks are built, when
// every mask is empty too).
std::array<std::uint8_t, kNbCategories> groupesDesMasques{};
std::atomic<bool> masquesConstruits{false};

void RelieListesGroupes() {
  for (int g = 0; g < kNbGroupes; ++g)
    if (kDefinitionsGroupes[g].membres)
      listesGroupes[DonneNoGroupeCategorie(kDefinitionsGroupes[g].code)] = kDefinitionsGroupes[g].membres;
}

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

bool EstCodeGroupe(std::uint16_t c) { return c == 574 || (c < kNbCategories && Classes().noGroupe[c] != 0); }

int DonneNoGroupeCategorie(std::uint16_t c) { return c < kNbCategories ? Classes().noGroupe[c] : -1; }

std::uint8_t DonneDrapeauxClasseCategorie(std::uint16_t c) { return c < kNbCategories ? Classes().drapeaux[c] : 0; }

bool EstCategorieDansGroupe(std::uint16_t categorie, std::uint16_t codeGroupe) {
  if (codeGroupe >= kNbCategories || categorie >= kNbCategories) return false;
  const int g = groupesDesMasques[codeGroupe];
  if (g == 0) return false;
  return (masquesGroupes[categorie][(g - 1) / 32] >> ((g - 1) % 32)) & 1u;
}

void ConstruisMasquesGroupesCategories() {
  RelieListesGroupes();
  for (auto& m : masquesGroupes) m = {0, 0, 0};
  for (int b = 0; b < 96; ++b) MarqueMembresGroupe(b + 1, b / 32, 1u << (b % 32));
  groupesDesMasques = Classes().noGroupe;
  masquesConstruits.store(true, std::memory_order_release);
}

bool MasquesGroupesConstruits() { return masquesConstruits.load(std::memory_order_acquire); }
