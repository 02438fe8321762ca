#include "visuel/dechiffrement_image.h"

#include <openssl/bio.h>
#include <openssl/evp.h>

#include <climits>
#include <string>

#include "kdt/reglages.h"

namespace visuel {

std::optional<std::array<std::uint8_t, 16>> LisCleHexadecimale(std::string_view texte) {
  if (texte.size() != 32) return std::nullopt;
  auto chiffre = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::array<std::uint8_t, 16> octets{};
  for (std::size_t i = 0; i < 16; ++i) {
    const int h = chiffre(texte[2 * i]), b = chiffre(texte[2 * i + 1]);
    if (h < 0 || b < 0) return std::nullopt;
    octets[i] = static_cast<std::uint8_t>(h * 16 + b);
  }
  return octets;
}

CleImagesVisuel DonneCleImagesVisuel(const ConteneurPrefs& prefs) {
  CleImagesVisuel c = kCleImagesVisuelParDefaut;
  std::string texte;
  if (prefs.LisTexte(kCleImagesVisuel, texte))
    if (auto cle = LisCleHexadecimale(texte)) c.cle = *cle;
  if (prefs.LisTexte(kVecteurImagesVisuel, texte))
    if (auto vecteur = LisCleHexadecimale(texte)) c.vecteur = *vecteur;
  return c;
}

void DechiffreImageVisuel(const Image& image, const CleImagesVisuel& cle) {
  std::vector<std::uint8_t>& octets = image->Octets();
  // The cipher library takes a signed 32-bit length; larger pictures are outside the format.
  if (octets.empty() || octets.size() > static_cast<std::size_t>(INT_MAX)) return;
  BIO* source = BIO_new_mem_buf(octets.data(), static_cast<int>(octets.size()));
  BIO* filtre = BIO_new(BIO_f_cipher());
  if (!source || !filtre) {  // the cipher library cannot work: the picture stays as stored
    BIO_free(source);
    BIO_free(filtre);
    return;
  }
  BIO_set_cipher(filtre, EVP_aes_128_cbc(), cle.cle.data(), cle.vecteur.data(), 0);
  BIO* chaine = BIO_push(filtre, source);
  std::vector<std::uint8_t> clair;
  clair.reserve(256);
  std::uint8_t morceau[8192];
  for (;;) {
    const int lus = BIO_read(chaine, morceau, sizeof morceau);
    if (lus <= 0) break;
    clair.insert(clair.end(), morceau, morceau + lus);
    if (BIO_get_cipher_status(filtre) != 1) break;
  }
  BIO_free_all(chaine);
  octets = std::move(clair);
}

std::vector<std::uint8_t> ChiffreImageVisuel(const std::vector<std::uint8_t>& clair, const CleImagesVisuel& cle) {
  std::vector<std::uint8_t> chiffre(clair.size() + 16);
  int n1 = 0, n2 = 0;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  const bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, cle.cle.data(), cle.vecteur.data()) &&
                  EVP_EncryptUpdate(ctx, chiffre.data(), &n1, clair.data(), static_cast<int>(clair.size())) &&
                  EVP_EncryptFinal_ex(ctx, chiffre.data() + n1, &n2);
  EVP_CIPHER_CTX_free(ctx);
  chiffre.resize(ok ? static_cast<std::size_t>(n1 + n2) : 0);
  return chiffre;
}

}  // namespace visuel
