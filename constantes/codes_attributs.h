// Families of dictionary attribute codes: the flag byte of each code 0-4405
// (at most one bit set). Constant data; any thread.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t kNbCodesAttributs = 4406;

enum DrapeauCodeAttribut : std::uint8_t {
  kCodeValeurFamilleA = 0x01,  // value codes kept in a slot of their own
  kCodeValeurFamilleB = 0x02,  // second family of value codes
  kCodeVarianteGraphique = 0x04,
  kCodeQualite = 0x08,
  kCodePoidsPlein = 0x10,  // weight always 128
  kCodeAlertePremiereSorte = 0x20,
};

// The flag byte of a code; 0 for a code of 4406 or more.
std::uint8_t DrapeauxCodeAttribut(std::uint16_t code);
inline bool CodeADrapeau(std::uint16_t code, std::uint8_t drapeau) { return DrapeauxCodeAttribut(code) & drapeau; }
