// The 128-bit lexical-trait set of a reading or tree node, and its masks.
//
// TraitsLexicaux is a value type: two 64-bit words, high word (bits 64-127)
// first. kMasqueTrait<n> holds the single bit n; the constants are built at
// compile time (constant-initialised, so usable during any static
// initialisation) and read-only. kDrapeau128<n> is an unrelated family
// of 128-bit flags stored low word first.
#pragma once

#include <cstdint>

struct TraitsLexicaux {
  std::uint64_t haut = 0;  // bits 64-127
  std::uint64_t bas = 0;   // bits 0-63

  // Every bit of the mask is set.
  constexpr bool Contient(const TraitsLexicaux& m) const { return (haut & m.haut) == m.haut && (bas & m.bas) == m.bas; }
  // At least one bit of the mask is set.
  constexpr bool Intersecte(const TraitsLexicaux& m) const { return (haut & m.haut) || (bas & m.bas); }
  // Sets (vrai) or clears (faux) the mask's bits.
  constexpr void Mets(const TraitsLexicaux& m, bool vrai) {
    if (vrai) {
      haut |= m.haut;
      bas |= m.bas;
    } else {
      haut &= ~m.haut;
      bas &= ~m.bas;
    }
  }
  constexpr bool EstVide() const { return haut == 0 && bas == 0; }
  constexpr bool Bit(unsigned n) const { return n < 64 ? (bas >> n) & 1 : n < 128 && ((haut >> (n - 64)) & 1); }
  constexpr TraitsLexicaux operator|(const TraitsLexicaux& a) const { return {haut | a.haut, bas | a.bas}; }
  constexpr TraitsLexicaux operator&(const TraitsLexicaux& a) const { return {haut & a.haut, bas & a.bas}; }
  constexpr TraitsLexicaux operator~() const { return {~haut, ~bas}; }
  bool operator==(const TraitsLexicaux&) const = default;
};

// Shifts the two-word number `source` (high word first) left by n bits into
// `destination`; bits beyond 127 are dropped.
constexpr void DecaleMasqueAGauche(const TraitsLexicaux& source, unsigned n, TraitsLexicaux& destination) {
  if (n == 0)
    destination = source;
  else if (n < 64)
    destination = {(source.haut << n) | (source.bas >> (64 - n)), source.bas << n};
  else if (n < 128)
    destination = {source.bas << (n - 64), 0};
  else
    destination = TraitsLexicaux{};
}

// The single-bit mask of trait n; empty above 127.
constexpr TraitsLexicaux MasqueTrait(unsigned n) {
  return n < 64 ? TraitsLexicaux{0, std::uint64_t{1} << n}
         : n < 128 ? TraitsLexicaux{std::uint64_t{1} << (n - 64), 0}
                   : TraitsLexicaux{};
}

// The set with only bit `position`; raises std::out_of_range
// ("invalid bitset position") above 126.
TraitsLexicaux& DonneTraitsUnePosition(TraitsLexicaux& sortie, unsigned position);
TraitsLexicaux& DonneTraitsDeuxPositions(TraitsLexicaux& sortie, unsigned p1, unsigned p2);
// s := s ∪ t, copied to the out set.
TraitsLexicaux& AjouteTraits(TraitsLexicaux& sortie, TraitsLexicaux& s, const TraitsLexicaux& t);

inline constexpr TraitsLexicaux TraitsVides{};

#define VERBULE_MASQUES_TRAITS(X)                                                                                     \
  X(0)                                                                                                                \
  X(1) X(2) X(3) X(4) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21)     \
      X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(32) X(33) X(34) X(35) X(36) X(37) X(38) X(39) X(40)     \
          X(41) X(42) X(43) X(44) X(45) X(46) X(47) X(48) X(49) X(50) X(51) X(52) X(53) X(54) X(55) X(56) X(57) X(59) \
              X(60) X(61) X(62) X(63) X(64) X(65) X(66) X(67) X(68) X(69) X(70) X(71) X(72) X(73) X(74) X(75) X(76)   \
                  X(77) X(78) X(79) X(80) X(81) X(82) X(83) X(84) X(85) X(86)

#define VERBULE_DECLARE_MASQUE(n) inline constexpr TraitsLexicaux kMasqueTrait##n = MasqueTrait(n);
VERBULE_MASQUES_TRAITS(VERBULE_DECLARE_MASQUE)
#undef VERBULE_DECLARE_MASQUE

inline constexpr TraitsLexicaux kMasqueTraits33a36 = kMasqueTrait33 | kMasqueTrait34 | kMasqueTrait35 | kMasqueTrait36;
inline constexpr int kNbMasquesTraits = 84;

// 128-bit flags, bits 0-63 in the first word.
struct Drapeau128 {
  std::uint64_t mot0 = 0;  // bits 0-63
  std::uint64_t mot1 = 0;  // bits 64-127
  bool operator==(const Drapeau128&) const = default;
  constexpr Drapeau128 operator|(const Drapeau128& a) const { return {mot0 | a.mot0, mot1 | a.mot1}; }
  constexpr Drapeau128 operator&(const Drapeau128& a) const { return {mot0 & a.mot0, mot1 & a.mot1}; }
  constexpr bool EstVide() const { return mot0 == 0 && mot1 == 0; }
};

constexpr Drapeau128 Drapeau128Bit(unsigned n) {
  return n < 64 ? Drapeau128{std::uint64_t{1} << n, 0} : Drapeau128{0, std::uint64_t{1} << (n - 64)};
}

#define VERBULE_DRAPEAUX_128(X)                                                                                    \
  X(0)                                                                                                             \
  X(1) X(2) X(64) X(65) X(66) X(67) X(68) X(69) X(70) X(71) X(72) X(73) X(74) X(75) X(76) X(77) X(78) X(79) X(80)  \
      X(81) X(82) X(83) X(85) X(86) X(87) X(88) X(89) X(90) X(91) X(92) X(93) X(94) X(95) X(96) X(97) X(98) X(99)  \
          X(100) X(101) X(103) X(104) X(105) X(106) X(107) X(108) X(109) X(110) X(111) X(112) X(113) X(114) X(115) \
              X(116) X(117) X(118) X(119) X(120) X(121) X(122) X(123) X(124) X(125) X(126) X(127)

#define VERBULE_DECLARE_DRAPEAU(n) inline constexpr Drapeau128 kDrapeau128##n = Drapeau128Bit(n);
VERBULE_DRAPEAUX_128(VERBULE_DECLARE_DRAPEAU)
#undef VERBULE_DECLARE_DRAPEAU
inline constexpr Drapeau128 kDrapeau12875Bis = Drapeau128Bit(75);
inline constexpr Drapeau128 kDrapeau128120Bis = Drapeau128Bit(120);
