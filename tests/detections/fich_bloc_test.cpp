// The block file: opening states, chains read back, bounds, damaged chains.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "commun/fichier_temporaire.h"
#include "detections/fich_bloc.h"
#include "kdt/fichiers.h"

namespace {

// Writes v as four bytes, lowest first: 52 becomes 34 00 00 00 in hexadecimal. The cast to
// unsigned keeps the shifts well defined for negative values. Nothing checks that a + 3 lies
// inside the vector.
void Ecris32(std::vector<std::uint8_t>& o, std::size_t a, std::int32_t v) {
  for (int i = 0; i < 4; ++i) o[a + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

// A file of `nombre` blocks; each chain link is (block, next, length).
std::filesystem::path Fichier(const char* nom, std::int32_t nombre,
                              std::initializer_list<std::array<std::int32_t, 3>> blocs) {
  // Blocks are 64 bytes. At least one is allocated even for a count of zero or less, because the
  // count is written at offset 0 just below.
  std::vector<std::uint8_t> o(static_cast<std::size_t>(nombre > 0 ? nombre : 1) * 64, 0);
  Ecris32(o, 0, nombre);
  for (const auto& b : blocs) {
    // In a block, the next block's number is at offset 0, the length at 8 and the data from 12 to
    // the end, 52 bytes in all. Block 3 therefore starts at byte 192 and its data at 204.
    Ecris32(o, static_cast<std::size_t>(b[0]) * 64, b[1]);
    Ecris32(o, static_cast<std::size_t>(b[0]) * 64 + 8, b[2]);
    // The data bytes hold the block's own number, so a test can tell which block a byte was read
    // from.
    for (int i = 0; i < 52; ++i) o[static_cast<std::size_t>(b[0]) * 64 + 12 + i] = static_cast<std::uint8_t>(b[0]);
  }
  const auto chemin = CheminTemporaire(nom);
  kdt::Fichier::EcrisTout(kdt::UniChemin(chemin.string()), o.data(), o.size());
  return chemin;
}

// Turns an alert into its code, and 0 means that none was raised. Exceptions of another type pass
// through and fail the test.
int CodeAlerte(const std::function<void()>& f) {
  try {
    f();
  } catch (const AlerteFichBloc& a) {
    return a.Code();
  }
  return 0;
}

TEST(FichBloc, Ouverture) {
  // 9 is none of the expected states, so an Ouvre that left the variable alone would be noticed.
  std::uint16_t etat = 9;
  FichBloc absent(nullptr, kdt::UniChemin("/inexistant/dossier/dico.blc"));
  absent.Ouvre(&etat);
  EXPECT_EQ(etat, 0);
  const auto dossier = std::filesystem::temp_directory_path();
  // A file left by an earlier run would give state 2 instead of 1, the state for a folder that
  // exists without the file.
  std::filesystem::remove(dossier / "fich_bloc_absent.blc");
  FichBloc nouveau(nullptr, kdt::UniChemin((dossier / "fich_bloc_absent.blc").string()));
  nouveau.Ouvre(&etat);
  EXPECT_EQ(etat, 1);
  EXPECT_FALSE(nouveau.ouvert);
  FichBloc f(nullptr, kdt::UniChemin(Fichier("fich_bloc_ouvert.blc", 3, {}).string()));
  f.Ouvre(&etat);
  EXPECT_EQ(etat, 2);
  EXPECT_TRUE(f.ouvert && f.ecriture);
  f.Ferme();
  f.Ferme();  // nothing the second time
  EXPECT_FALSE(f.ouvert);
}

TEST(FichBloc, ChainesLues) {
  std::uint16_t etat = 0;
  // Block 1 is full and leads to block 3, which ends the chain: 52 + 10 = 62 bytes, with block 2
  // skipped.
  FichBloc f(nullptr, kdt::UniChemin(Fichier("fich_bloc_chaine.blc", 4, {{{1, 3, 52}}, {{3, 0, 10}}}).string()));
  f.Ouvre(&etat);
  ASSERT_EQ(etat, 2);
  std::uint8_t tampon[80] = {};
  EXPECT_EQ(f.LisChaine(tampon, 62, 1), 62);
  EXPECT_EQ(tampon[0], 1);
  EXPECT_EQ(tampon[51], 1);
  // Byte 51 is the last from block 1 and byte 52 the first from block 3, so the two parts join
  // with no gap.
  EXPECT_EQ(tampon[52], 3);
  EXPECT_EQ(f.LisChaine(tampon, 61, 1), 0);  // longer than the destination
  EXPECT_EQ(f.LisChaine(tampon, 61, 0), 0);
  EXPECT_EQ(f.LisChaine(tampon, 61, -4), 0);
  // Four blocks are numbered 0 to 3, so 4 is the first outside. It raises an alert, whereas zero
  // and negative numbers above just read nothing.
  EXPECT_EQ(CodeAlerte([&] { f.LisChaine(tampon, 80, 4); }), 203);  // outside the file
}

TEST(FichBloc, ChainesEndommagees) {
  std::uint16_t etat = 0;
  // Zero-length blocks that lead back to the first: a cycle that never fills the buffer.
  FichBloc cycle(nullptr,
                 kdt::UniChemin(Fichier("fich_bloc_cycle.blc", 4, {{{1, 2, 0}}, {{2, 3, 0}}, {{3, 1, 0}}}).string()));
  cycle.Ouvre(&etat);
  ASSERT_EQ(etat, 2);
  std::uint8_t tampon[64] = {};
  EXPECT_EQ(CodeAlerte([&] { cycle.LisChaine(tampon, 64, 1); }), 203);
  // 53 is one more than a block's data can hold. The 64-byte buffer has room for it, so the 0
  // comes from the block's limit and not from the destination.
  FichBloc longueur(nullptr, kdt::UniChemin(Fichier("fich_bloc_longueur.blc", 3, {{{1, 0, 53}}}).string()));
  longueur.Ouvre(&etat);
  EXPECT_EQ(longueur.LisChaine(tampon, 64, 1), 0);
  // A header that counts only itself makes every data block invalid.
  FichBloc seul(nullptr, kdt::UniChemin(Fichier("fich_bloc_seul.blc", 1, {}).string()));
  seul.Ouvre(&etat);
  EXPECT_EQ(CodeAlerte([&] { seul.LisChaine(tampon, 64, 1); }), 203);
  // Ouvre is not called on this one: reading from an unopened file raises the same alert as a
  // block outside it.
  FichBloc ferme(nullptr, kdt::UniChemin("/inexistant/dico.blc"));
  EXPECT_EQ(CodeAlerte([&] { ferme.LisChaine(tampon, 64, 1); }), 203);
}

TEST(FichBloc, EcrituresEtEntete) {
  std::uint16_t etat = 0;
  const auto chemin = Fichier("fich_bloc_ecriture.blc", 3, {});
  {
    FichBloc f(nullptr, kdt::UniChemin(chemin.string()));
    f.Ouvre(&etat);
    // One byte longer than a block, to go just past the limit in the first write.
    std::uint8_t octets[65] = {7};
    EXPECT_EQ(CodeAlerte([&] { f.EcrisBloc(octets, 1, 65); }), 201);
    EXPECT_EQ(CodeAlerte([&] { f.EcrisBloc(octets, 3, 4); }), 201);
    // Block 0 is the header and refuses a foreign buffer with its own code, 200. The next line
    // shows that it accepts the object's own `entete`.
    EXPECT_EQ(CodeAlerte([&] { f.EcrisBloc(octets, 0, 4); }), 200);
    EXPECT_EQ(CodeAlerte([&] { f.EcrisBloc(f.entete, 0, 64); }), 0);
    EXPECT_EQ(CodeAlerte([&] { f.EcrisBloc(octets, 2, 4); }), 0);
    f.entete[8] = 42;
    // Changing `entete` alters memory only; this flag is what marks the header as needing to be
    // written on closing.
    f.enteteModifiee = true;
  }  // closing writes the changed header back
  FichBloc g(nullptr, kdt::UniChemin(chemin.string()));
  g.Ouvre(&etat);
  std::uint8_t copie = 0;
  // Offset 0 here gives the byte stored at entete[8], so the offsets of CopieEntete start after
  // the first eight bytes of the header.
  g.CopieEntete(&copie, 1, 0);
  EXPECT_EQ(copie, 42);
}

}  // namespace
