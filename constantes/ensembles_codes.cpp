#include "constantes/ensembles_codes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>

int CherchePosition(const std::uint16_t* codes, std::size_t taille, std::uint16_t code) {
  const std::uint16_t* p = codes;
  std::size_t n = taille;
  while (n > 0) {
    std::size_t moitie = n / 2;
    if (p[moitie] < code) {
      p += moitie + 1;
      n -= moitie + 1;
    } else {
      n = moitie;
    }
  }
  return (p < codes + taille && *p == code) ? static_cast<int>(p - codes) : -1;
}

namespace {

constexpr std::array<std::uint8_t, 127> FaisDrapeaux() {
  std::array<std::uint8_t, 127> d{};
  for (int p : {7, 9, 11, 16, 17, 18, 19, 32, 49, 51, 52, 60, 61, 72, 99, 117}) d[p] = 0x01;
  d[34] = 0x05;
  d[36] = 0x04;
  d[37] = d[38] = 0x20;
  d[64] = 0x08;
  for (int p : {70, 102, 110, 111, 112, 113, 114, 121, 122, 123, 124}) d[p] = 0x03;
  for (int p : {88, 89, 103}) d[p] = 0x10;
  d[90] = d[92] = 0x13;
  d[116] = 0x21;
  return d;
}

constexpr std::array<std::uint8_t, 127> kDrapeaux = FaisDrapeaux();

constexpr TraitsLexicaux Selon(std::uint8_t drapeau, bool pose) {
  TraitsLexicaux t;
  for (unsigned p = 0; p < 127; ++p) {
    if (((kDrapeaux[p] & drapeau) != 0) != pose) continue;
    if (p < 64)
      t.bas |= std::uint64_t{1} << p;
    else
      t.haut |= std::uint64_t{1} << (p - 64);
  }
  return t;
}

}  // namespace

const std::uint8_t DrapeauxPositionsTraits[127] = {
#define X(i) kDrapeaux[i],
#define X10(d) X(d##0) X(d##1) X(d##2) X(d##3) X(d##4) X(d##5) X(d##6) X(d##7) X(d##8) X(d##9)
    X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X10(1) X10(2) X10(3) X10(4) X10(5) X10(6) X10(7) X10(8) X10(9)
        X10(10) X10(11) X(120) X(121) X(122) X(123) X(124) X(125) X(126)
#undef X10
#undef X
};

constexpr TraitsLexicaux TraitsComparesCoordination = Selon(0x04, false);
constexpr TraitsLexicaux TraitsConservesCategorie = Selon(0x08, true);
constexpr TraitsLexicaux TraitsTransmisNoeud = Selon(0x01, true);
constexpr TraitsLexicaux TraitsFiltresLien = Selon(0x02, true);
constexpr TraitsLexicaux TraitsCommunsCoordination = Selon(0x20, true);
constexpr TraitsLexicaux TraitsTestesRegles = Selon(0x10, true);

int DonneNoFonctionDetection(const void* fonction, const std::vector<const EnregistrementFonction*>& registre) {
  if (!fonction) return 0;
  auto adresse = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(fonction));
  std::size_t bas = 0, haut = registre.size();
  while (bas < haut) {
    std::size_t milieu = (bas + haut) / 2;
    if (registre[milieu]->adresse < adresse)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return (bas < registre.size() && registre[bas]->adresse == adresse) ? static_cast<int>(bas + 1) : 0;
}

GestBloc::GestBloc(const ContextePerso* c, std::int32_t a, std::int32_t b, std::int32_t taille, std::int32_t vc,
                   std::int32_t vd)
    : valeurB(b), valeurA(a), tailleElement(taille), valeurC(vc), valeurD(vd), contexte(c) {}

GestBloc::~GestBloc() { std::free(bloc); }

void GestBloc::Alloue(std::uint32_t n, std::int32_t v, std::uint32_t x) {
  std::uint64_t total = std::uint64_t{n} + x;
  if (total > std::numeric_limits<std::uint32_t>::max()) total = std::numeric_limits<std::uint32_t>::max();
  if (!bloc) {
    bloc = static_cast<std::uint8_t*>(std::malloc(total ? total : 1));
    if (!bloc) throw 0;
    tailleAllouee = total;
  }
  // A later call may not ask for more than the block holds: zero what exists.
  std::memset(bloc, 0, std::min<std::uint64_t>(total, tailleAllouee));
  valeurAlloue = v;
  nbElements = tailleElement ? static_cast<std::int32_t>(n / static_cast<std::uint32_t>(tailleElement)) : 0;
  octetsEnPlus = static_cast<std::int32_t>(x);
}
