#include "constantes/codes_composes.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::uint16_t, 4> kRelationsDescripteur = {581, 582, 583, 0};

struct Plage {
  std::uint16_t premier, dernier;
};
// The semantic classes, as ranges of codes (inclusive), in ascending order.
constexpr Plage kPlagesClasses[] = {{1454, 1500}, {1502, 1829}, {1831, 1855}, {1857, 1988}, {2005, 2008}, {2078, 2078},
                                    {2981, 2981}, {3465, 3465}, {3668, 3668}, {3868, 3868}, {3973, 3974}, {4176, 4179},
                                    {4181, 4188}, {4199, 4201}, {4294, 4294}, {4319, 4319}, {4377, 4377}};

constexpr std::array<std::uint16_t, kNbClassesSemantiques + 1> ConstruitClasses() {
  std::array<std::uint16_t, kNbClassesSemantiques + 1> t{};
  std::size_t n = 0;
  for (const Plage& p : kPlagesClasses)
    for (int c = p.premier; c <= p.dernier; ++c) t[n++] = static_cast<std::uint16_t>(c);
  return t;
}
constexpr std::array<std::uint16_t, kNbClassesSemantiques + 1> kClassesSemantiques = ConstruitClasses();
static_assert(kClassesSemantiques[0] == 1454 && kClassesSemantiques[190] == 1645 &&
              kClassesSemantiques[kNbClassesSemantiques - 1] == 4377 &&
              kClassesSemantiques[kNbClassesSemantiques] == 0);

constexpr std::uint16_t kListeNoms[] = {45, 67, 68, 0};
constexpr std::uint16_t kListeAdjectifs[] = {51, 52, 66, 151, 205, 0};
constexpr std::uint16_t kListeVerbes[] = {151, 51, 0};
constexpr std::uint16_t kListeAdverbes[] = {35, 41, 19, 36, 20, 21, 31, 42, 34, 37, 32, 30, 0};
constexpr std::uint16_t kListeConjonctions[] = {174, 154, 156, 157, 155, 152, 164, 165, 166, 167, 168,
                                                170, 171, 172, 173, 175, 17,  16,  10,  153, 0};
constexpr std::uint16_t kListePrepositions[] = {4, 43, 7, 8, 5, 6, 12, 14, 11, 13, 15, 0};

}  // namespace

std::uint16_t CalculeCodeCompose(std::uint16_t relation, std::uint16_t classe) {
  const auto fin = kRelationsDescripteur.begin() + 3;
  const auto r = std::lower_bound(kRelationsDescripteur.begin(), fin, relation);
  const unsigned rang = r != fin && *r == relation ? static_cast<unsigned>(r - kRelationsDescripteur.begin()) : 65535u;
  const auto finClasses = kClassesSemantiques.begin() + kNbClassesSemantiques;
  const auto c = std::lower_bound(kClassesSemantiques.begin(), finClasses, classe);
  const unsigned colonne =
      c != finClasses && *c == classe ? static_cast<unsigned>(c - kClassesSemantiques.begin()) : 0u;
  return static_cast<std::uint16_t>((rang * 561u + colonne + kPremierCodeCompose) % 65536u);
}

void DecomposeCodeCompose(std::uint16_t code, std::uint16_t& relation, std::uint16_t& classe) {
  // Both look-ups are bounded: a code outside the range is no composite code.
  if (code < kPremierCodeCompose || code > kDernierCodeCompose) {
    relation = 0;
    classe = 0;
    return;
  }
  const unsigned k = code - kPremierCodeCompose;
  relation = kRelationsDescripteur[k / 561];
  classe = kClassesSemantiques[k % 561];
}

bool EstDansListeCodes(std::uint16_t code, const std::uint16_t* liste) {
  if (!liste) return false;
  for (;; ++liste) {
    if (*liste == code) return true;
    if (*liste == 0) return false;
  }
}

const std::uint16_t* DonneListeCategoriesAssociees(std::uint16_t categorie) {
  switch (categorie) {
    case 45:
    case 68:
      return kListeNoms;
    case 51:
      return kListeAdjectifs;
    case 151:
      return kListeVerbes;
    default:
      break;
  }
  for (const std::uint16_t* liste : {kListeAdverbes, kListeConjonctions, kListePrepositions})
    if (EstDansListeCodes(categorie, liste)) return liste;
  return nullptr;
}

std::uint16_t DonneClasseSemantique(int rang) {
  return rang >= 0 && rang < kNbClassesSemantiques ? kClassesSemantiques[static_cast<std::size_t>(rang)] : 0;
}
