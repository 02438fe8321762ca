// Decryption of the screen and label pictures of the visual dictionary's
// module file, stored enciphered with AES-128 in CBC mode (PKCS#7 padding).
//
// The key and the initialisation vector are those of the module file's
// maker: the named constants below, which the user's stored preferences
// kCleImagesVisuel and kVecteurImagesVisuel (32 hexadecimal digits each) may
// override. Calls on different pictures may run at once; one picture is
// decrypted by one thread.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "verbule/visuel.h"

class ConteneurPrefs;

namespace visuel {

struct CleImagesVisuel {
  std::array<std::uint8_t, 16> cle;
  std::array<std::uint8_t, 16> vecteur;
};

// The module file maker's key and vector.
inline constexpr CleImagesVisuel kCleImagesVisuelParDefaut = {
    {'V', 'e', 'r', 'b', 'u', 'l', 'e', 'F', 'R', '.', 'V', 'i', 's', 'u', 'e', 'l'},
    {'I', 'm', 'a', 'g', 'e', 's', '.', 'A', 'E', 'S', '1', '2', '8', 'C', 'B', 'C'}};

// Keys of the stored preferences that override the key and the vector.
inline constexpr const char* kCleImagesVisuel = "Visuel/CleImages";
inline constexpr const char* kVecteurImagesVisuel = "Visuel/VecteurImages";

// 32 hexadecimal digits as 16 bytes; nothing for any other text.
std::optional<std::array<std::uint8_t, 16>> LisCleHexadecimale(std::string_view texte);

// The key and vector that `prefs` choose: each stored override that is 32
// hexadecimal digits, else the default.
CleImagesVisuel DonneCleImagesVisuel(const ConteneurPrefs& prefs);

// Replaces the bytes of `image` by their decryption. Never fails: a picture
// that does not decrypt cleanly keeps what the cipher gave before the fault
// (without the last block when only the padding is wrong); an empty picture
// stays empty.
void DechiffreImageVisuel(const Image& image, const CleImagesVisuel& cle);

// The encryption that DechiffreImageVisuel undoes (the files' makers and the tests).
std::vector<std::uint8_t> ChiffreImageVisuel(const std::vector<std::uint8_t>& clair, const CleImagesVisuel& cle);

}  // namespace visuel
