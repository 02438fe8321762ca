// A record of the main-dictionary header read back from its bytes.
#include <gtest/gtest.h>

#include "dico/enregistrement_dico_grimoire.h"
#include "kdt/exceptions.h"

namespace {

// Writes the three values as 32-bit words, then the number of pairs and the pairs themselves in
// variable-length code.
kdt::TamponEcriture Enregistrement(std::int32_t a, std::int32_t b, std::int32_t c,
                                   const std::vector<std::pair<std::uint32_t, std::uint32_t>>& paires) {
  kdt::TamponEcriture t;
  for (std::int32_t v : {a, b, c}) t.EcrisU32(static_cast<std::uint32_t>(v));
  kdt::SerialiseurVarElias::Ecris(t, paires.size());
  for (const auto& [p, s] : paires) {
    kdt::SerialiseurVarElias::Ecris(t, p);
    kdt::SerialiseurVarElias::Ecris(t, s);
  }
  return t;
}

TEST(EnregistrementDicoGrimoire, LectureEtDonneesTronquees) {
  // The values cover a negative number and numbers too large for 16 bits, 70000 and 300000.
  const kdt::TamponEcriture t = Enregistrement(-3, 70000, 0, {{1, 2}, {300000, 5}});
  kdt::FluxEntree flux(t.Octets().data(), t.Taille());
  EnregistrementDicoGrimoire e;
  // The pair put here beforehand must vanish: reading replaces the list and does not append to it.
  e.paires = {{9, 9}};
  e.Lis(flux);
  EXPECT_EQ(e.valeur1, -3);
  EXPECT_EQ(e.valeur2, 70000);
  EXPECT_EQ(e.valeur3, 0);
  EXPECT_EQ(e.paires, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 2}, {300000, 5}}));
  // The reader must stop exactly at the end of the record, as other data may follow it in a
  // stream.
  EXPECT_EQ(flux.Restant(), 0u);
  // A count beyond the bytes that follow raises instead of reading past them.
  const kdt::TamponEcriture faux = Enregistrement(1, 2, 3, {});
  std::vector<std::uint8_t> octets = faux.Octets();
  // With no pairs, the last byte belongs to the count; changing it announces pairs while the data
  // still ends there.
  octets.back() = 40;
  kdt::FluxEntree tronque(octets.data(), octets.size());
  EXPECT_THROW(e.Lis(tronque), kdt::exceptions::Exception);
}

}  // namespace
