// The stored hash tables of the visual dictionary.
#include "visuel/table_hache_disque.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "visuel/donnees_visuel.h"

namespace {

using visuel::IdEcran;
using visuel::IndexVisuel;

// A header: version, W, presence size, N, E (W bytes each), load factor.
kdt::TamponEcriture Entete(std::int16_t version, std::int16_t w, std::int16_t infos, std::uint64_t n, std::uint64_t e,
                           float charge) {
  // N and E take W bytes each between three 16-bit fields and the 32-bit load factor, so a header
  // is 6 + 2W + 4 bytes: 26 for W = 8, 18 for W = 4.
  kdt::TamponEcriture t;
  t.EcrisU16(static_cast<std::uint16_t>(version));
  t.EcrisU16(static_cast<std::uint16_t>(w));
  t.EcrisU16(static_cast<std::uint16_t>(infos));
  t.EcrisEntier(n, static_cast<unsigned>(w) & 0xFF);
  t.EcrisEntier(e, static_cast<unsigned>(w) & 0xFF);
  // The float goes in as its raw bits, so NaN and out-of-range factors reach the reader unchanged.
  t.EcrisU32(std::bit_cast<std::uint32_t>(charge));
  return t;
}

// Gives the message of the refusal, or an empty string when the header is accepted. Only
// TableNonValide is caught: another exception type fails the test.
std::string Refus(const kdt::TamponEcriture& t) {
  kdt::FluxEntree flux(t.Octets().data(), t.Taille());
  IndexVisuel<unsigned> table;
  try {
    visuel::LisTableHache(flux, table);
  } catch (const kdt::exceptions::TableNonValide& e) {
    // A refusal must leave the table without cells, never partly filled.
    EXPECT_FALSE(table.ACellules());
    return e.Message().PreteUTF8();
  }
  return "";
}

TEST(TableHacheDisqueVisuel, EntetesRefusees) {
  // NaN compares false with everything, so a check that only looks for values below or above the
  // bounds would let it through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each refused row changes one field of the accepted last row, so the message can come only from
  // that field. Both bounds of the load factor are excluded.
  struct Cas {
    kdt::TamponEcriture entete;
    const char* message;
  } cas[] = {{Entete(99, 8, 1, 5, 0, 0.8f), "Version non gérée"},
             {Entete(100, 8, 2, 5, 0, 0.8f), "Le nombre d'octets pour les infos est incorrect"},
             {Entete(100, 8, 1, 5, 0, 1.0f), "Le facteur de chargement doit être entre 0 et 1"},
             {Entete(100, 8, 1, 5, 0, 0.0f), "Le facteur de chargement doit être entre 0 et 1"},
             {Entete(100, 8, 1, 5, 0, -0.5f), "Le facteur de chargement doit être entre 0 et 1"},
             {Entete(100, 8, 1, 5, 0, nan), "Le facteur de chargement doit être entre 0 et 1"},
             {Entete(100, 8, 1, 5, 0, 0.8f), ""}};
  for (const Cas& c : cas) EXPECT_EQ(Refus(c.entete), c.message);
}

TEST(TableHacheDisqueVisuel, LectureDesCellules) {
  // E = 0: no cell is read, the records start after the 26 header bytes.
  kdt::TamponEcriture vide = Entete(100, 8, 1, 50, 0, 0.8f);
  // N announces 50 cells but only this byte follows the header: reading presence bytes would
  // consume it and then run out.
  vide.EcrisOctet(0xAB);
  kdt::FluxEntree flux(vide.Octets().data(), vide.Taille());
  visuel::TableHacheDisqueVisuel<unsigned> table(flux, 0);
  EXPECT_FALSE(table.EstChargee());
  EXPECT_EQ(table.DonneBaseElements(), 26u);
  std::vector<std::uint32_t> liste;
  EXPECT_FALSE(table.LisElement(7, liste));

  // W = 4, three cells; a presence byte of 7 is a cell in use.
  kdt::TamponEcriture t = Entete(100, 4, 1, 3, 1, 0.5f);
  EXPECT_EQ(t.Taille(), 18u);
  // A free cell is its presence byte alone; a used one adds a key and a value of W bytes each. The
  // three cells take 1 + 9 + 1 = 11 bytes, so the record starts at byte 29.
  t.EcrisOctet(0);
  t.EcrisOctet(7);
  t.EcrisU32(4);  // key 4: home cell 4 mod 3 = 1
  t.EcrisU32(0);
  t.EcrisOctet(0);
  t.EcrisOctet(2);  // the record: two numbers
  t.EcrisU32(10);
  t.EcrisU32(11);
  kdt::FluxEntree f2(t.Octets().data(), t.Taille());
  visuel::TableHacheDisqueVisuel<int> t2(f2, 0);
  EXPECT_EQ(t2.DonneIndex().NbUtilisees(), 1u);
  EXPECT_EQ(t2.DonneIndex().ChargeMax(), 0.5f);
  ASSERT_TRUE(t2.LisElement(4, liste));
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{10, 11}));
}

// Counts that the rest of the stream cannot hold are refused before any
// allocation, and a table with entries needs cells.
TEST(TableHacheDisqueVisuel, CompteursHorsDuFichier) {
  // With one entry announced, N = 0 leaves it no cell, 2^40 exceeds the stream, and 2^64 - 1 would
  // overflow a size computed by multiplication.
  for (std::uint64_t n : {std::uint64_t(0), std::uint64_t(1) << 40, ~std::uint64_t(0)}) {
    const kdt::TamponEcriture t = Entete(100, 8, 1, n, 1, 0.8f);
    kdt::FluxEntree flux(t.Octets().data(), t.Taille());
    IndexVisuel<unsigned> table;
    EXPECT_THROW(visuel::LisTableHache(flux, table), kdt::exceptions::Exception) << n;
    EXPECT_FALSE(table.ACellules());
  }
  // A number list longer than the file.
  IndexVisuel<int> index;
  index.TrouveOuInsere(1) = 0;
  kdt::TamponEcriture t;
  visuel::EcrisTableHache(t, index);
  // The list announces 2^60 numbers and none follows. The table itself is well formed, so
  // construction succeeds and the failure comes when the list is read.
  kdt::SerialiseurVarElias::Ecris(t, std::uint64_t(1) << 60);
  kdt::FluxEntree flux(t.Octets().data(), t.Taille());
  visuel::TableHacheDisqueVisuel<int> table(flux, 0);
  std::vector<std::uint32_t> liste;
  EXPECT_THROW(table.LisElement(1, liste), kdt::exceptions::Exception);
}

TEST(TableHacheDisqueVisuel, HachageDesEcrans) {
  kdt::FonctionDeHache<IdEcran> h;
  // These values fit 7 times the first member plus the second, reduced to 32 bits: 7 + 2 = 9, and
  // 7 * 2^30 + 5 wraps to 3221225477. Stored cells are placed by the hash, so changing it would
  // lose the keys of existing tables.
  EXPECT_EQ(h(IdEcran(1, 2)), 9u);
  EXPECT_EQ(h(IdEcran(1073741824, 5)), 3221225477u);
  EXPECT_EQ(h(IdEcran(5, 2)) % 113, 37u);
  EXPECT_EQ(IndexVisuel<IdEcran>::Pas(h(IdEcran(5, 2)), 113), 17u);
  EXPECT_EQ(h(IdEcran(1073741824, 0)) % 113, 12u);
  EXPECT_EQ(IndexVisuel<IdEcran>::Pas(h(IdEcran(1073741824, 0)), 113), 3u);
  // Signed keys are sign-extended.
  kdt::FonctionDeHache<int> hi;
  // As 64 bits, -1 is 2^64 - 1, which leaves 4930; the unsigned key with the same 32 bits stays
  // 2^32 - 1 and leaves 2199.
  EXPECT_EQ(hi(-1) % 29663, 4930u);
  EXPECT_EQ(kdt::FonctionDeHache<unsigned>{}(4294967295u) % 29663, 2199u);

  // A stored table of screens finds them by both members.
  IndexVisuel<IdEcran> index;
  index.TrouveOuInsere(IdEcran(5, 2)) = 40;
  index.TrouveOuInsere(IdEcran(1073741824, 0)) = 41;
  kdt::TamponEcriture t;
  visuel::EcrisTableHache(t, index, 2);
  kdt::FluxEntree flux(t.Octets().data(), t.Taille());
  IndexVisuel<IdEcran> lue;
  visuel::LisTableHache(flux, lue);
  EXPECT_EQ(flux.Restant(), 0u);
  ASSERT_NE(lue.Trouve(IdEcran(1073741824, 0)), nullptr);
  EXPECT_EQ(*lue.Trouve(IdEcran(1073741824, 0)), 41u);
  EXPECT_EQ(*lue.Trouve(IdEcran(5, 2)), 40u);
  // The swapped pair hashes to 7 * 2 + 5 = 19 rather than 37, and must not match.
  EXPECT_EQ(lue.Trouve(IdEcran(2, 5)), nullptr);
}

TEST(TableHacheDisqueVisuel, TableIntegreeDesTermes) {
  const kdt::TamponEcriture& octets = visuel::OctetsTableTermesIllusIntegree();
  kdt::FluxEntree flux(octets.Octets().data(), octets.Taille());
  IndexVisuel<unsigned> table;
  visuel::LisTableHache(flux, table);
  EXPECT_EQ(flux.Restant(), 0u);
  EXPECT_EQ(table.Capacite(), 29663u);
  EXPECT_EQ(table.ChargeMax(), 0.8f);
  // Each key sits in its home cell, the key modulo 29663: 38289 - 29663 = 8626.
  struct Cas {
    unsigned clef, valeur, cellule;
  } cas[] = {{29663, 28075, 0}, {29664, 26242, 1}, {3, 29257, 3}, {38289, 55540, 8626}};
  for (const Cas& c : cas) {
    std::uint8_t trouve = 0;
    EXPECT_EQ(table.TrouveIndice(c.clef, trouve), c.cellule);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(*table.Trouve(c.clef), c.valeur);
  }
  // Starts at the opposite of the expected result, so the check proves that the lookup writes it.
  std::uint8_t trouve = 1;
  EXPECT_EQ(table.TrouveIndice(4, trouve), 4u);  // cell 4 is empty: absent at once
  EXPECT_FALSE(trouve);
}

}  // namespace
