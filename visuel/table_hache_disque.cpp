/*
 * Loads and writes hash tables that map a key to a 32-bit offset, and uses a loaded table to find
 * records in the same stream. The constructor reads the header, then the cells, and keeps the
 * position it reaches as the base that the offsets are added to. A lookup searches the index in
 * memory and moves the shared stream only when the key is found. The writer emits fields in the
 * order the reader takes them, so a change to one side must be made to the other.
 */
#include "visuel/table_hache_disque.h"

#include <bit>
#include <cmath>
#include <string>

namespace visuel {

namespace {

template <class K>
K LisClef(kdt::FluxEntree& flux) {
  // An integer key is four bytes cast back to K: an int key of -1 is written as 0xFFFFFFFF and
  // read back as -1.
  if constexpr (std::is_same_v<K, IdEcran>) {
    IdEcran e;
    e.Lis(flux);
    return e;
  } else {
    return static_cast<K>(flux.LisU32());
  }
}

void EcrisClef(kdt::TamponEcriture& t, int clef) { t.EcrisU32(static_cast<std::uint32_t>(clef)); }
void EcrisClef(kdt::TamponEcriture& t, unsigned clef) { t.EcrisU32(clef); }
void EcrisClef(kdt::TamponEcriture& t, const IdEcran& clef) {
  t.EcrisU32(clef.noEcran);
  t.EcrisU32(static_cast<std::uint32_t>(clef.indiceEcran));
}

[[noreturn]] void Refuse(const char* message) { throw kdt::exceptions::TableNonValide(kdt::ChaineN(message)); }

}  // namespace

template <class K>
void LisEntete(kdt::FluxEntree& flux, IndexVisuel<K>& table, bool ancienneVersion, std::uint64_t& nbEntrees,
               std::int16_t& largeur) {
  const auto version = static_cast<std::int16_t>(flux.LisU16());
  if (version != (ancienneVersion ? kVersionTableHache - 1 : kVersionTableHache)) Refuse("Version non gérée");
  largeur = static_cast<std::int16_t>(flux.LisU16());
  if (static_cast<std::int16_t>(flux.LisU16()) != 1) Refuse("Le nombre d'octets pour les infos est incorrect");
  // Only the low byte gives the width, so 0x0108 means counts of 8 bytes; the caller still
  // receives the whole value in `largeur`.
  const unsigned w = static_cast<std::uint16_t>(largeur) & 0xFFu;
  const std::uint64_t nbCellules = flux.LisEntier(w);
  nbEntrees = flux.LisEntier(w);
  const float charge = std::bit_cast<float>(flux.LisU32());
  table.MetsChargeMax(charge);
  // Written as a negated test so that a NaN, which fails both comparisons, is refused too.
  if (!(charge > 0.0f && charge < 1.0f)) Refuse("Le facteur de chargement doit être entre 0 et 1");
  if (nbEntrees == 0) return;
  // Every cell takes at least its presence byte.
  if (nbCellules == 0 || nbCellules > flux.Restant())
    flux.Endommage("table de " + std::to_string(nbCellules) + " cellules pour " + std::to_string(flux.Restant()) +
                   " octets restants");
  table.AlloueCellules(nbCellules);
}

template <class K>
void LisTableHache(kdt::FluxEntree& flux, IndexVisuel<K>& table) {
  std::uint64_t nbEntrees = 0;
  std::int16_t largeur = 0;
  LisEntete(flux, table, false, nbEntrees, largeur);
  if (nbEntrees == 0) return;
  for (std::uint64_t i = 0; i < table.Capacite(); ++i) {
    if (flux.LisOctet() == 0) continue;
    // The key needs its own statement: C++ leaves the evaluation order of call arguments open, so
    // reading both inside the call could take the value's bytes first.
    const K clef = LisClef<K>(flux);
    table.OccupeCellule(i, clef, flux.LisU32());
  }
}

template <class K>
void EcrisTableHache(kdt::TamponEcriture& t, const IndexVisuel<K>& table, unsigned largeur) {
  const std::uint64_t nbCellules = table.ACellules() ? table.Capacite() : 0;
  t.EcrisU16(static_cast<std::uint16_t>(kVersionTableHache));
  t.EcrisU16(static_cast<std::uint16_t>(largeur));
  t.EcrisU16(1);
  t.EcrisEntier(nbCellules, largeur);
  t.EcrisEntier(table.NbUtilisees(), largeur);
  t.EcrisU32(std::bit_cast<std::uint32_t>(table.ChargeMax()));
  // Mirrors the early return of the reader: with no entries the cells are left out, even if the
  // cell count just written is not 0.
  if (table.NbUtilisees() == 0) return;
  for (std::uint64_t i = 0; i < nbCellules; ++i) {
    const auto& c = table.DonneCellule(i);
    const bool utilisee = (c.etat & IndexVisuel<K>::kUtilisee) && !(c.etat & IndexVisuel<K>::kSupprimee);
    t.EcrisOctet(utilisee ? 1 : 0);
    if (!utilisee) continue;
    EcrisClef(t, c.clef);
    t.EcrisU32(c.valeur);
  }
}

template <class K>
TableHacheDisqueVisuel<K>::TableHacheDisqueVisuel(kdt::FluxEntree& flux, std::uint64_t debut)
    : debut_(debut), flux_(&flux) {
  flux.MetsPosition(debut);
  LisTableHache(flux, index_);
  // Must follow the table read directly. An empty table with 8-byte counts has only its 26-byte
  // header, so the base is then `debut` + 26.
  base_ = flux.Position();
}

template <class K>
bool TableHacheDisqueVisuel<K>::PositionneSurElement(const K& clef) {
  if (!flux_) return false;
  const std::uint32_t* valeur = index_.Trouve(clef);
  if (!valeur) return false;
  // With a base of 500, a stored value of 24 puts the stream at 524.
  flux_->MetsPosition(base_ + *valeur);
  return true;
}

template <class K>
bool TableHacheDisqueVisuel<K>::LisElement(const K& clef, std::vector<std::uint32_t>& liste) {
  if (!PositionneSurElement(clef)) return false;
  // Replaces whatever the list held; when the key is not found, the list keeps its old content.
  liste.assign(static_cast<std::size_t>(LisNombreElements(*flux_, 4)), 0);
  for (std::uint32_t& v : liste) v = flux_->LisU32();
  return true;
}

#define VERBULE_TABLE_VISUEL(K)                                                                       \
  template void LisEntete<K>(kdt::FluxEntree&, IndexVisuel<K>&, bool, std::uint64_t&, std::int16_t&); \
  template void LisTableHache<K>(kdt::FluxEntree&, IndexVisuel<K>&);                                  \
  template void EcrisTableHache<K>(kdt::TamponEcriture&, const IndexVisuel<K>&, unsigned);            \
  template class TableHacheDisqueVisuel<K>;
// The template bodies are visible only here, so each key type used elsewhere needs its line, and
// an `EcrisClef` overload that suits it.
VERBULE_TABLE_VISUEL(int)
VERBULE_TABLE_VISUEL(unsigned)
VERBULE_TABLE_VISUEL(IdEcran)
#undef VERBULE_TABLE_VISUEL

}  // namespace visuel
