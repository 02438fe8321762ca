/*
 * Stores a word's encyclopedic filters as a byte stream and reads them back; nothing in the stream
 * marks the fields, so Lis and Ecris must keep the same order and encodings.
 */
#include "verbule/infos_encyclopediques.h"

#include <string>

namespace SerialiseListeInfoFiltreEncyclopedique {

void Lis(kdt::TamponMemoire& flux, ListeInfoFiltreEncyclopedique& liste) {
  liste.clear();
  const std::uint64_t n = kdt::SerialiseurVarElias::Lis64(flux);
  // Each item takes at least two bytes.
  if (n > flux.Restant() / 2) flux.Endommage("liste de " + std::to_string(n) + " filtres encyclopédiques");
  // The bound is checked before this allocation: with 7 bytes left, 7 / 2 = 3, so a count of 4 is
  // refused.
  liste.resize(static_cast<std::size_t>(n));
  for (InfoFiltreEncyclopedique& i : liste) {
    i.NoInfo = kdt::SerialiseurVarElias::Lis32(flux);
    i.Genre = flux.LisOctet();
  }
}

void Ecris(kdt::TamponEcriture& sortie, const ListeInfoFiltreEncyclopedique& liste) {
  kdt::SerialiseurVarElias::Ecris(sortie, liste.size());
  for (const InfoFiltreEncyclopedique& i : liste) {
    kdt::SerialiseurVarElias::Ecris(sortie, i.NoInfo);
    sortie.EcrisOctet(i.Genre);
  }
}

}  // namespace SerialiseListeInfoFiltreEncyclopedique
