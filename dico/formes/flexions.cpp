/*
 * Converts between compact inflection codes and inflection numbers, and sums up lists of numbers
 * as bit masks of gender, number, mood, tense and person. The Resume functions return or clear
 * their results, while the Classe functions and CombineTraitsFlexions add bits to bytes the caller
 * has prepared. The arithmetic rests on the verb numbers from 21 to 62 forming rows of six, three
 * singular persons and then three plural.
 */
#include "dico/formes/flexions.h"

namespace rdico {

namespace {
// Position of a verb inflection within its row of six (0 to 5), for 21..62.
bool EstSingulierDeRangee(std::uint16_t n) { return n >= 21 && n <= 62 && (n - 21) % 6 < 3; }

// Visits records up to the first one numbered 255, so anything stored after that mark is ignored.
template <typename F>
void PourChaque(const ListeFlexions& flexions, F f) {
  for (const auto& r : flexions) {
    if (r.NoFlexion == 255) break;
    f(r);
  }
}
}  // namespace

std::vector<std::uint16_t> DonneNosFlexionsPourFlexion(std::uint8_t v, bool verbe) {
  // A verb code above 53 falls through to the bit reading below, as a non-verb does. For a
  // non-verb, v = 5 has bits 0 and 2 set and gives 17 and 19.
  if (verbe && v <= 53) return {static_cast<std::uint16_t>(21 + v)};
  std::vector<std::uint16_t> r;
  for (int b = 0; b < 4; ++b)
    if (v & (1 << b)) r.push_back(static_cast<std::uint16_t>(17 + b));
  if (r.empty()) r.push_back(0);
  return r;
}

// The result does not tell the two ranges apart: 17 and 22 both give 1. Zero is the answer for 21
// as well as for a number outside both ranges.
std::uint8_t DonneFlexionPourNoFlexion(std::uint16_t n) {
  if (n >= 17 && n <= 20) return static_cast<std::uint8_t>(1 << (n - 17));
  if (n >= 21 && n <= 74) return static_cast<std::uint8_t>(n - 21);
  return 0;
}

bool EstFlexion72A74(std::uint16_t n) { return n >= 72 && n <= 74; }

std::uint8_t ResumeGenreNombre(const ListeFlexions& flexions) {
  // Each entry joins a gender bit and a number bit: 18, masculine plural, gives 1 + 8 = 9.
  // Inflections 17 and 20 together give 15, which no longer shows which gender went with which
  // number.
  static constexpr std::uint8_t kBits[] = {5, 9, 6, 10};
  std::uint8_t r = 0;
  PourChaque(flexions, [&](const typFlexionRegion& f) {
    if (f.NoFlexion >= 17 && f.NoFlexion <= 20) r |= kBits[f.NoFlexion - 17];
  });
  return r;
}

void ResumeGenreNombreParRegion(const ListeFlexions& flexions, std::uint8_t& genre, std::uint8_t& nombre,
                                std::uint8_t regions) {
  genre = nombre = 0;
  PourChaque(flexions, [&](const typFlexionRegion& f) {
    // With `regions` at 0 no record passes and both results stay 0.
    if (!(f.Regions & regions)) return;
    if (f.NoFlexion == 17 || f.NoFlexion == 19) nombre |= 1;
    if (f.NoFlexion == 18 || f.NoFlexion == 20) nombre |= 2;
    if (f.NoFlexion == 17 || f.NoFlexion == 18) genre |= 1;
    if (f.NoFlexion == 19 || f.NoFlexion == 20) genre |= 2;
  });
}

std::uint8_t ResumeNombreVerbe(const ListeFlexions& flexions) {
  std::uint8_t r = 0;
  PourChaque(flexions, [&](const typFlexionRegion& f) {
    std::uint16_t n = f.NoFlexion;
    // Inflections 63 and 64 set neither bit here, whereas ClasseNombreVerbe counts them as both
    // singular and plural.
    if (EstSingulierDeRangee(n) || n == 65 || n == 66 || n == 69) r |= 4;
    if ((n >= 21 && n <= 62 && !EstSingulierDeRangee(n)) || n == 67 || n == 68 || n == 70 || n == 71) r |= 8;
  });
  return r;
}

void ClasseModeTemps(std::uint8_t& mode, std::uint8_t& temps, std::uint16_t n) {
  if (n >= 21 && n <= 44) {
    mode |= 1;
    // One tense bit per row of six: 36 gives (36 - 21) / 6 = 2, so bit 2, the future.
    temps |= static_cast<std::uint8_t>(1 << ((n - 21) / 6));
  } else if (n >= 45 && n <= 56) {
    mode |= 2;
    // Tense bits restart at 1 for each mood, so a tense is only meaningful together with its mood:
    // 52 sets bit 1, the imperfect subjunctive.
    temps |= static_cast<std::uint8_t>(1 << ((n - 45) / 6));
  } else if (n >= 57 && n <= 62) {
    mode |= 4, temps |= 1;
  } else if (n == 63) {
    mode |= 16, temps |= 1;
  } else if (n == 64) {
    mode |= 32, temps |= 1;
  } else if (n >= 65 && n <= 68) {
    mode |= 64;
  } else if (n >= 69 && n <= 71) {
    mode |= 8, temps |= 1;
  }
}

void ClasseNombreVerbe(std::uint8_t& nombre, std::uint16_t n) {
  // Past participles are left out because CombineTraitsFlexions reports their number in a separate
  // byte.
  if (n < 21 || n > 71 || (n >= 65 && n <= 68)) return;
  if (EstSingulierDeRangee(n) || n == 69)
    nombre |= 1;
  else if (n == 63 || n == 64)
    nombre |= 3;
  else
    nombre |= 2;
}

void ClassePersonne(std::uint8_t& personne, std::uint16_t n) {
  // The remainder by 3 merges singular and plural persons: 22 and 25 both set bit 1, the second
  // person.
  if (n >= 21 && n <= 62)
    personne |= static_cast<std::uint8_t>(1 << ((n - 21) % 3));
  else if (n == 63 || n == 64)
    personne |= 7;
  else if (n == 69)
    personne |= 2;
}

void ClasseFlexionVerbe(std::uint8_t n, std::uint8_t& mode, std::uint8_t& temps, std::uint8_t& personne,
                        std::uint8_t& nombre) {
  if (n == 255) return;
  ClasseModeTemps(mode, temps, n);
  ClasseNombreVerbe(nombre, n);
  ClassePersonne(personne, n);
}

void CombineTraitsFlexions(const ListeFlexions& flexions, std::uint8_t& mode, std::uint8_t& temps,
                           std::uint8_t& personne, std::uint8_t& nombre, std::uint8_t& g, std::uint8_t& m) {
  PourChaque(flexions, [&](const typFlexionRegion& f) {
    std::uint16_t n = f.NoFlexion;
    ClasseModeTemps(mode, temps, n);
    ClasseNombreVerbe(nombre, n);
    ClassePersonne(personne, n);
    // Participles are ordered differently from 17 to 20: the second number, 66, is feminine
    // singular, while 18 is masculine plural.
    if (n == 65 || n == 66) m |= 1;
    if (n == 67 || n == 68) m |= 2;
    if (n == 65 || n == 67) g |= 1;
    if (n == 66 || n == 68) g |= 2;
  });
}

}  // namespace rdico
