// SommeControle64: four independent lanes of multiply-rotate rounds over
// 32-byte stripes, then the tail and a final mix. Built with optimisation
// and without sanitiser instrumentation in every configuration (see
// CMakeLists.txt): it reads whole data files on open.
#include <cstring>

#include "kdt/fichiers.h"

namespace kdt {

namespace {

constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kP2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kP3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kP4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kP5 = 0x27D4EB2F165667C5ull;

inline std::uint64_t Rotation(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

inline std::uint64_t Lis64(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;  // the byte order of the machine: files are written and read on little-endian hosts
}

inline std::uint64_t Tour(std::uint64_t acc, std::uint64_t v) { return Rotation(acc + v * kP2, 31) * kP1; }

inline std::uint64_t Fusionne(std::uint64_t h, std::uint64_t acc) { return (h ^ Tour(0, acc)) * kP1 + kP4; }

}  // namespace

std::uint64_t SommeControle64(const std::uint8_t* d, std::size_t n) {
  const std::uint8_t* const fin = d + n;
  std::uint64_t h;
  if (n >= 32) {
    std::uint64_t a = kP1 + kP2, b = kP2, c = 0, e = 0 - kP1;
    // Two stripes a turn: the same rounds in the same order, with half the
    // loop tests. Tour's steps are written out lane by lane, so that each
    // lane stays in its own register (no copy after each round).
    const std::uint8_t* const finPaires = d + (n / 64) * 64;
    for (; d != finPaires; d += 64) {
      a += Lis64(d) * kP2;
      b += Lis64(d + 8) * kP2;
      c += Lis64(d + 16) * kP2;
      e += Lis64(d + 24) * kP2;
      a = Rotation(a, 31) * kP1;
      b = Rotation(b, 31) * kP1;
      c = Rotation(c, 31) * kP1;
      e = Rotation(e, 31) * kP1;
      a += Lis64(d + 32) * kP2;
      b += Lis64(d + 40) * kP2;
      c += Lis64(d + 48) * kP2;
      e += Lis64(d + 56) * kP2;
      a = Rotation(a, 31) * kP1;
      b = Rotation(b, 31) * kP1;
      c = Rotation(c, 31) * kP1;
      e = Rotation(e, 31) * kP1;
    }
    if (fin - d >= 32) {
      a = Tour(a, Lis64(d));
      b = Tour(b, Lis64(d + 8));
      c = Tour(c, Lis64(d + 16));
      e = Tour(e, Lis64(d + 24));
      d += 32;
    }
    h = Rotation(a, 1) + Rotation(b, 7) + Rotation(c, 12) + Rotation(e, 18);
    h = Fusionne(Fusionne(Fusionne(Fusionne(h, a), b), c), e);
  } else {
    h = kP5;
  }
  h += static_cast<std::uint64_t>(n);
  for (; d + 8 <= fin; d += 8) h = Rotation(h ^ Tour(0, Lis64(d)), 27) * kP1 + kP4;
  for (; d < fin; ++d) h = Rotation(h ^ (*d * kP5), 11) * kP1;
  h ^= h >> 33;
  h *= kP2;
  h ^= h >> 29;
  h *= kP3;
  h ^= h >> 32;
  return h;
}

}  // namespace kdt
