// The framework's homophones data.
#include <gtest/gtest.h>

#include <filesystem>

#include "commun/fichier_temporaire.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "verbule/donnees_homophones.h"

namespace {

namespace fs = std::filesystem;

TEST(Homophones, GroupesDUnMot) {
  // «vert» (word 7) sounds like «verre» (8) and «ver» (9); «vers» (10, two
  // inflections in the group) is also in a second group with «vair» (11).
  const std::vector<std::vector<Homophone>> groupes = {
      {{7, 17}, {8, 17}, {9, 17}, {10, 0}, {10, 18, 0, 2, 1}},
      {{10, 0}, {11, 17}},
  };
  kdt::TamponEcriture t;
  DonneesHomophones::Ecris(groupes, t);
  DonneesHomophones h{kdt::UniChemin(EcritFichierTemporaire(t, "homophones_test.vho").string())};
  EXPECT_EQ(h.NbGroupes(), 2u);
  // Words 7 to 11: word 10 counts once, though it has three records in two groups.
  EXPECT_EQ(h.NbMots(), 5u);
  EXPECT_EQ(h.DonneHomophones(7), groupes[0]);
  // Word 10 gets its first group whole, then what the second adds: {10, 0} is already there, so
  // only {11, 17} follows.
  std::vector<Homophone> vers = groupes[0];
  vers.push_back({11, 17});
  EXPECT_EQ(h.DonneHomophones(10), vers) << "both groups, each pair once";
  EXPECT_EQ(h.DonneHomophones(10)[4].Region, 2);
  EXPECT_EQ(h.DonneHomophones(10)[4].Drapeau, 1);
  EXPECT_TRUE(h.DonneHomophones(12).empty());

  // No groups at all still makes a readable file, unlike the file of zero bytes refused below.
  kdt::TamponEcriture vide;
  DonneesHomophones::Ecris({}, vide);
  DonneesHomophones aucun{kdt::UniChemin(EcritFichierTemporaire(vide, "homophones_vide.vho").string())};
  EXPECT_TRUE(aucun.DonneHomophones(7).empty());

  // Cut to nothing, to half, and by just the last byte.
  for (std::size_t coupe : {std::size_t(0), t.Taille() / 2, t.Taille() - 1}) {
    kdt::TamponEcriture abime;
    abime.EcrisOctets(t.Octets().data(), coupe);
    fs::path p = EcritFichierTemporaire(abime, "homophones_abime.vho");
    // The lookups are inside the checked statement because the damage may be noticed on opening or
    // only when a word's groups are read; either way it must throw.
    EXPECT_THROW(
        {
          DonneesHomophones d{kdt::UniChemin(p.string())};
          for (std::uint32_t no = 7; no <= 11; ++no) d.DonneHomophones(no);
        },
        kdt::exceptions::Exception)
        << coupe;
  }
}

}  // namespace
