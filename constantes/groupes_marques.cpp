// Extracted once from the table of usage-mark groups by a script kept out of the tree; the rows may be edited by hand;
// the counts are checked by GroupesMarques.Recomptes (tests/constantes/groupes_marques_test.cpp).
// clang-format off
#include "constantes/groupes_marques.h"

#include <algorithm>
#include <array>

namespace {

// The size is written by hand in these lists. One value too many fails to compile, but one too few
// leaves a trailing 0, and the group would then accept mark 0, a subject field.
constexpr std::array<std::uint32_t, 6> kChronologique = {135, 143, 156, 186, 187, 192};
constexpr std::array<std::uint32_t, 84> kDomaine = {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 16, 17, 18, 22, 24, 25, 26, 27, 28, 29, 31, 32, 33, 37, 44, 45, 46, 47, 49, 51, 52, 53, 54, 55, 58, 60, 61, 64, 65, 66, 67, 69, 70, 72, 73, 74, 76, 77, 80, 81, 82, 83, 84, 88, 90, 91, 92, 94, 95, 96, 98, 99, 100, 102, 104, 105, 108, 109, 111, 112, 114, 115, 116, 117, 118, 119, 121, 123, 131, 196, 258, 259};
constexpr std::array<std::uint32_t, 11> kDeSens = {132, 143, 151, 156, 157, 159, 171, 232, 248, 250, 251};
constexpr std::array<std::uint32_t, 4> kGrossiere = {146, 172, 256, 269};
constexpr std::array<std::uint32_t, 2> kCritiquee = {269, 270};
constexpr std::array<std::uint32_t, 9> kRegistre = {138, 139, 140, 149, 150, 154, 172, 254, 255};
// Groups overlap, so one mark can pass several tests: 172 is here and also in kGrossiere,
// kRegistre and kDepreciative.
constexpr std::array<std::uint32_t, 4> kPejorative = {146, 161, 172, 256};
constexpr std::array<std::uint32_t, 4> kGlissementDeSens = {157, 158, 159, 171};
constexpr std::array<std::uint32_t, 16> kRegionale = {134, 137, 141, 142, 155, 165, 170, 174, 177, 178, 179, 183, 184, 185, 253, 270};
constexpr std::array<std::uint32_t, 8> kModulatrice = {194, 230, 232, 238, 248, 249, 250, 251};
// Holds all of kChronologique, kGlissementDeSens and kRegionale, but none of kDepreciative: 146,
// 161, 172, 173 and 256 are left out. The lists are independent, so a mark added to one of them
// does not appear here by itself.
constexpr std::array<std::uint32_t, 49> kUsage = {132, 133, 134, 135, 137, 138, 139, 140, 141, 142, 143, 145, 148, 149, 150, 151, 153, 154, 155, 156, 157, 158, 159, 160, 165, 166, 170, 171, 174, 175, 176, 177, 178, 179, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 253, 254, 255, 270, 271};
// The marks of kPejorative plus 173; an edit to one list does not reach the other.
constexpr std::array<std::uint32_t, 5> kDepreciative = {146, 161, 172, 173, 256};

// A linear scan, 84 values at worst for kDomaine, which needs no sorted order. The mark widens to
// 32 bits without loss, and one above 271 matches nothing.
template <std::size_t N>
bool Contient(const std::array<std::uint32_t, N>& groupe, std::uint16_t marque) {
  return std::find(groupe.begin(), groupe.end(), marque) != groupe.end();
}

}  // namespace

bool EstMarqueChronologique(std::uint16_t marque) { return Contient(kChronologique, marque); }
bool EstMarqueDomaine(std::uint16_t marque) { return Contient(kDomaine, marque); }
bool EstMarqueDeSens(std::uint16_t marque) { return Contient(kDeSens, marque); }
bool EstMarqueGrossiere(std::uint16_t marque) { return Contient(kGrossiere, marque); }
bool EstMarqueCritiquee(std::uint16_t marque) { return Contient(kCritiquee, marque); }
bool EstMarqueRegistre(std::uint16_t marque) { return Contient(kRegistre, marque); }
bool EstMarquePejorative(std::uint16_t marque) { return Contient(kPejorative, marque); }
bool EstMarqueGlissementDeSens(std::uint16_t marque) { return Contient(kGlissementDeSens, marque); }
bool EstMarqueRegionale(std::uint16_t marque) { return Contient(kRegionale, marque); }
bool EstMarqueModulatrice(std::uint16_t marque) { return Contient(kModulatrice, marque); }
bool EstMarqueUsage(std::uint16_t marque) { return Contient(kUsage, marque); }
bool EstMarqueDepreciative(std::uint16_t marque) { return Contient(kDepreciative, marque); }
