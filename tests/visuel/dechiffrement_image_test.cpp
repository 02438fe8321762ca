// Decryption of the enciphered pictures.
#include "visuel/dechiffrement_image.h"

#include <gtest/gtest.h>

#include "kdt/reglages.h"

namespace {

using visuel::kCleImagesVisuelParDefaut;

TEST(DechiffrementImage, AllerRetour) {
  // The sizes fall on 8192, one byte past it and on three times it, where work done in pieces
  // would go wrong at a join.
  for (std::size_t taille : {0, 1, 16, 8192, 8193, 3 * 8192}) {
    std::vector<std::uint8_t> clair(taille);
    // Because 7 is odd, 256 consecutive bytes are all different, so a 16-byte block displaced
    // within such a run shows.
    for (std::size_t i = 0; i < taille; ++i) clair[i] = static_cast<std::uint8_t>(i * 7 + 3);
    auto image = std::make_shared<kdt::TamponEcriture>();
    // An empty picture is left unenciphered and must come through decryption still empty.
    image->Octets() = taille ? visuel::ChiffreImageVisuel(clair, kCleImagesVisuelParDefaut) : clair;
    const visuel::Image autre = image;  // the record's holder sees the same bytes
    visuel::DechiffreImageVisuel(image, kCleImagesVisuelParDefaut);
    EXPECT_EQ(autre->Octets(), clair) << taille;
  }
}

TEST(DechiffrementImage, AutreCle) {
  std::vector<std::uint8_t> clair(100, 42);
  auto image = std::make_shared<kdt::TamponEcriture>();
  image->Octets() = visuel::ChiffreImageVisuel(clair, kCleImagesVisuelParDefaut);
  const std::size_t stockee = image->Taille();
  visuel::CleImagesVisuel autre = kCleImagesVisuelParDefaut;
  autre.cle[0] ^= 1;
  visuel::DechiffreImageVisuel(image, autre);
  // A wrong key raises no error here: the length may shrink by up to 16 bytes, and only the
  // content tells.
  EXPECT_LE(image->Taille(), stockee);
  EXPECT_GE(image->Taille() + 16, stockee);
  EXPECT_NE(image->Octets(), clair);
}

TEST(DechiffrementImage, CleDesPreferences) {
  ConteneurPrefs prefs;
  EXPECT_EQ(visuel::DonneCleImagesVisuel(prefs).cle, kCleImagesVisuelParDefaut.cle);
  prefs.EcrisTexte(visuel::kCleImagesVisuel, "000102030405060708090a0b0c0d0E0F");
  // Key and vector are read separately: an unreadable vector falls back to the default without
  // discarding the valid key.
  prefs.EcrisTexte(visuel::kVecteurImagesVisuel, "pas une clé");
  const visuel::CleImagesVisuel c = visuel::DonneCleImagesVisuel(prefs);
  EXPECT_EQ(c.cle[15], 15);
  EXPECT_EQ(c.cle[1], 1);
  EXPECT_EQ(c.vecteur, kCleImagesVisuelParDefaut.vecteur);
  for (const char* refusee : {"", "0001", "000102030405060708090a0b0c0d0e0g"})
    EXPECT_FALSE(visuel::LisCleHexadecimale(refusee)) << refusee;
}

}  // namespace
