// A set of small codes (categories) given as ranges, built at compile time:
// a membership test reads one bit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct PlageCodes {
  std::uint16_t debut, fin;  // both included
};

class EnsemblePlages {
 public:
  static constexpr std::size_t kTaille = 1024;  // codes 0 to 1023

  template <std::size_t N>
  constexpr explicit EnsemblePlages(const PlageCodes (&plages)[N]) {
    for (const PlageCodes& p : plages) {
      if (p.fin >= kTaille || p.debut > p.fin) throw "plage de codes invalide";  // refused at compile time
      for (unsigned c = p.debut; c <= p.fin; ++c) bits_[c >> 6] |= std::uint64_t{1} << (c & 63u);
    }
  }

  constexpr bool Contient(std::uint16_t c) const { return c < kTaille && ((bits_[c >> 6] >> (c & 63u)) & 1u) != 0; }

 private:
  std::array<std::uint64_t, kTaille / 64> bits_{};
};
