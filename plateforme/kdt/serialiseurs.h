// Byte formats of the core library: reading views over mapped bytes, a
// growable writing buffer, Elias-coded integers, fixed-width integers and
// strings.
//
// Formats (little-endian throughout):
//  - Elias code of an unsigned integer: the count of leading 1 bits of the
//    first byte is the number e (0 to 8) of bytes that follow; the value is the
//    remaining bits of the first byte followed by the e bytes, most significant
//    first. Values below 128 take one byte, below 2^14 two, and so on; a 64-bit
//    value takes at most nine bytes. A reader asked for 16 or 32 bits rejects a
//    value that does not fit.
//  - Fixed-width integer of n bytes (1 to 8): little-endian.
//  - String (kdt::ChaineN): Elias count of UTF-16 code units, then the units,
//    two bytes each.
//
// TamponMemoire is a private reading view: it does not own the bytes, and
// every read is checked against the view's end. A read past the end raises
// kdt::exceptions::Exception naming the view's source (usually a file), so a
// damaged file can never be read out of bounds. A view is used by one thread;
// any number of views may read the same bytes at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "kdt/chaine.h"

namespace kdt {

class FichierMMap;

class TamponMemoire {
 public:
  TamponMemoire() = default;
  // A view over [donnees, donnees + taille).
  // `source` (kept by pointer, so it must outlive the view) names it in errors.
  TamponMemoire(const std::uint8_t* donnees, std::size_t taille, const char* source = "mémoire")
      : donnees_(donnees), taille_(taille), source_(source) {}
  // A view over the whole mapping, named after its file; the mapping must
  // stay in place (not be moved or closed) while the view is used.
  explicit TamponMemoire(const FichierMMap& fichier);

  std::size_t Taille() const { return taille_; }
  std::size_t Position() const { return position_; }
  std::size_t Restant() const { return taille_ - position_; }
  const char* Source() const { return source_; }
  const std::uint8_t* Donnees() const { return donnees_; }

  // Moves to `position` (the end itself is allowed); beyond it raises.
  void MetsPosition(std::uint64_t position) {
    if (position > taille_) Endommage("position " + std::to_string(position) + " hors des données");
    position_ = static_cast<std::size_t>(position);
  }
  void Avance(std::uint64_t n) { MetsPosition(position_ + Verifie(n)); }

  std::uint8_t LisOctet() {
    Verifie(1);
    return donnees_[position_++];
  }
  // Unsigned little-endian integer of `largeur` bytes (0 to 8).
  std::uint64_t LisEntier(unsigned largeur) {
    if (largeur > 8) Endommage("largeur d'entier " + std::to_string(largeur));
    Verifie(largeur);
    std::uint64_t v = 0;
    for (unsigned i = 0; i < largeur; ++i) v |= std::uint64_t(donnees_[position_ + i]) << (8 * i);
    position_ += largeur;
    return v;
  }
  std::uint16_t LisU16() { return static_cast<std::uint16_t>(LisEntier(2)); }
  std::uint32_t LisU32() { return static_cast<std::uint32_t>(LisEntier(4)); }
  std::uint64_t LisU64() { return LisEntier(8); }
  // Pointer to the next `n` bytes, which are skipped.
  const std::uint8_t* LisOctets(std::uint64_t n) {
    Verifie(n);
    const std::uint8_t* p = donnees_ + position_;
    position_ += static_cast<std::size_t>(n);
    return p;
  }

  // Raises the view's exception with `raison`.
  [[noreturn]] void Endommage(const std::string& raison) const;

 private:
  std::uint64_t Verifie(std::uint64_t n) const {
    if (n > taille_ - position_)
      Endommage("lecture de " + std::to_string(n) + " octets à " + std::to_string(position_) + " au-delà de la fin (" +
                std::to_string(taille_) + ")");
    return n;
  }

  const std::uint8_t* donnees_ = nullptr;
  std::size_t taille_ = 0;
  std::size_t position_ = 0;
  const char* source_ = "mémoire";
};

using FluxEntree = TamponMemoire;

// A growable byte buffer that the writers of the core-library formats fill.
class TamponEcriture {
 public:
  std::size_t Taille() const { return octets_.size(); }
  const std::vector<std::uint8_t>& Octets() const { return octets_; }
  std::vector<std::uint8_t>& Octets() { return octets_; }

  void EcrisOctet(std::uint8_t o) { octets_.push_back(o); }
  void EcrisEntier(std::uint64_t v, unsigned largeur) {
    for (unsigned i = 0; i < largeur; ++i) octets_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void EcrisU16(std::uint16_t v) { EcrisEntier(v, 2); }
  void EcrisU32(std::uint32_t v) { EcrisEntier(v, 4); }
  void EcrisU64(std::uint64_t v) { EcrisEntier(v, 8); }
  void EcrisOctets(const void* p, std::size_t n) {
    const auto* o = static_cast<const std::uint8_t*>(p);
    octets_.insert(octets_.end(), o, o + n);
  }
  void Ajoute(const TamponEcriture& autre) { EcrisOctets(autre.octets_.data(), autre.octets_.size()); }
  // Overwrites `largeur` bytes at `position` (already written).
  void RemplaceEntier(std::size_t position, std::uint64_t v, unsigned largeur) {
    for (unsigned i = 0; i < largeur; ++i) octets_.at(position + i) = static_cast<std::uint8_t>(v >> (8 * i));
  }

 private:
  std::vector<std::uint8_t> octets_;
};

// Elias-coded unsigned integers (format above).
namespace SerialiseurVarElias {
std::uint64_t Lis64(TamponMemoire& t);
inline std::uint32_t Lis32(TamponMemoire& t) {
  std::uint64_t v = Lis64(t);
  if (v > 0xFFFFFFFFu) t.Endommage("entier de 32 bits attendu");
  return static_cast<std::uint32_t>(v);
}
inline std::uint16_t Lis16(TamponMemoire& t) {
  std::uint64_t v = Lis64(t);
  if (v > 0xFFFFu) t.Endommage("entier de 16 bits attendu");
  return static_cast<std::uint16_t>(v);
}
void Ecris(TamponEcriture& t, std::uint64_t v);
// Bytes that Ecris writes for v.
unsigned Taille(std::uint64_t v);
}  // namespace SerialiseurVarElias

// Unsigned 32-bit values on exactly three bytes (little-endian); Ecris
// raises kdt::exceptions::IndexHorsBorne for a value above 2^24 - 1.
namespace SerialiseurTroisOctets {
inline std::uint32_t Lis(TamponMemoire& t) { return static_cast<std::uint32_t>(t.LisEntier(3)); }
std::uint64_t Ecris(TamponEcriture& t, std::uint32_t v);
}  // namespace SerialiseurTroisOctets

// Fixed-width integers: the fewest bytes that hold v (at least 1).
unsigned SerialiseNombreSurNbOctets(std::uint64_t v);

// Strings (format above).
namespace SerialiseChaine {
ChaineN Lis(TamponMemoire& t);
// The same read into `cible` (not null after), in its buffer, or in a buffer
// of the thread's reserve of texts when its own is too small (textes_gardes.h).
void Lis(TamponMemoire& t, ChaineN& cible);
void Ecris(TamponEcriture& t, const ChaineN& c);
}  // namespace SerialiseChaine

}  // namespace kdt
