// The core library's open-addressing hash table with double hashing.
//
// Cells are searched from hash mod capacity by a step taken from sixteen
// primes by the hash's low four bits (the next prime when that one equals
// the capacity); a deleted cell never matches and is reused by an insertion.
// The capacity is a prime: the start capacity (113 by default) gets its
// cells at the first insertion, and the table grows to the next prime above
// twice its capacity once used and deleted cells pass the maximum load.
// Tables read from files rely on this exact probe order.
//
// A table belongs to one owner and takes no lock; searches only read.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "kdt/chaine.h"

namespace kdt {

// The next odd prime not below n (3 for 2 and 3; 1 for 0 and 1).
std::uint64_t ProchainNombrePremier(std::uint64_t n);

// The 64-bit hash of a key type; signed keys are sign-extended.
template <typename K>
struct FonctionDeHache {
  std::uint64_t operator()(const K& k) const {
    if constexpr (std::is_same_v<K, ChaineN>)
      return static_cast<std::uint64_t>(std::hash<ChaineN>{}(k));
    else if constexpr (std::is_signed_v<K>)
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(k));
    else
      return static_cast<std::uint64_t>(k);
  }
};

template <typename K>
struct FonctionEgaliteHache {
  bool operator()(const K& a, const K& b) const { return a == b; }
};

template <typename K, typename V>
struct _typElementTableHache {
  K clef{};
  V valeur{};
  std::uint8_t etat = 0;  // bit 2 used, bit 1 deleted; 0 never used
};

inline constexpr std::uint8_t kPremiersPasTableHache[16] = {3,  5,  7,  11, 13, 17, 19, 23,
                                                            29, 31, 37, 41, 43, 47, 53, 59};

template <typename K, typename V, typename H = FonctionDeHache<K>, typename E = FonctionEgaliteHache<K>>
class TableHache {
 public:
  using Cellule = _typElementTableHache<K, V>;
  static constexpr std::uint8_t kUtilisee = 2, kSupprimee = 1;

  explicit TableHache(std::uint64_t capacite = 113, float chargeMax = 0.8f)
      : capacite_(capacite), chargeMax_(chargeMax) {}

  // The probe step of hash h in a table of m cells.
  static std::uint64_t Pas(std::uint64_t h, std::uint64_t m) {
    const std::uint64_t s = kPremiersPasTableHache[h % 16];
    return s == m ? kPremiersPasTableHache[(h + 1) % 16] : s;
  }

  // The cell of `clef` (trouve 1), else the cell where it would go (trouve 0).
  // Needs cells and a capacity of at least 1.
  std::uint64_t TrouveIndice(const K& clef, std::uint8_t& trouve) const {
    trouve = 0;
    const std::uint64_t h = H{}(clef), debut = h % capacite_, pas = Pas(h, capacite_);
    bool avecSupprimee = false;
    std::uint64_t supprimee = 0, i = debut;
    do {
      const Cellule& c = cellules_[static_cast<std::size_t>(i)];
      if (c.etat & kSupprimee) {
        avecSupprimee = true;
        supprimee = i;
      } else if (!(c.etat & kUtilisee)) {
        return avecSupprimee ? supprimee : i;
      } else if (E{}(c.clef, clef)) {
        trouve = 1;
        return i;
      }
      i = (i + pas) % capacite_;
    } while (i != debut);
    return avecSupprimee ? supprimee : debut;
  }

  // The value of `clef`, or null (also when the table has no cells).
  const V* Trouve(const K& clef) const {
    if (!cellules_) return nullptr;
    std::uint8_t trouve;
    const std::uint64_t i = TrouveIndice(clef, trouve);
    return trouve ? &cellules_[static_cast<std::size_t>(i)].valeur : nullptr;
  }

  // The value of `clef`, inserted with a default value when absent.
  V& TrouveOuInsere(const K& clef) {
    AssureCellules();
    std::uint8_t trouve;
    std::uint64_t i = TrouveIndice(clef, trouve);
    if (trouve) return cellules_[static_cast<std::size_t>(i)].valeur;
    const float limite = static_cast<float>(capacite_) * chargeMax_;
    if (static_cast<float>(utilisees_ + supprimees_) > limite) {
      Redimensionne(static_cast<float>(utilisees_) <= limite ? capacite_ : ProchainNombrePremier(2 * capacite_));
      i = TrouveIndice(clef, trouve);
    }
    Cellule& c = cellules_[static_cast<std::size_t>(i)];
    if (!(c.etat & kUtilisee)) ++utilisees_;
    if (c.etat & kSupprimee) --supprimees_;
    c.clef = clef;
    c.valeur = V{};
    c.etat = kUtilisee;
    return c.valeur;
  }

  // n fresh cells; the counts go back to 0.
  void AlloueCellules(std::uint64_t n) {
    capacite_ = n;
    cellules_.reset();
    cellules_ = std::make_unique<Cellule[]>(static_cast<std::size_t>(n));
    utilisees_ = supprimees_ = 0;
  }
  void AssureCellules() {
    if (!cellules_) AlloueCellules(ProchainNombrePremier(capacite_));
  }
  void ReinitialiseCellules(std::uint64_t n) { AlloueCellules(n); }
  // Every cell back to a never-used one (key and value reset), the counts to
  // 0; the cell array stays.
  void Vide() {
    if (cellules_)
      for (std::uint64_t i = 0; i < capacite_; ++i) cellules_[static_cast<std::size_t>(i)] = Cellule{};
    utilisees_ = supprimees_ = 0;
  }

  // Rebuilds the table with n cells (more when the entries need them: then
  // a prime, so that every probe sequence visits every cell).
  void Redimensionne(std::uint64_t n) {
    if (static_cast<float>(utilisees_) > static_cast<float>(n) * chargeMax_ + 1)
      n = ProchainNombrePremier(static_cast<std::uint64_t>(static_cast<float>(utilisees_) / chargeMax_));
    std::unique_ptr<Cellule[]> anciennes = std::move(cellules_);
    const std::uint64_t ancienneCapacite = capacite_;
    AlloueCellules(n);
    for (std::uint64_t k = 0; k < ancienneCapacite; ++k) {
      Cellule& a = anciennes[static_cast<std::size_t>(k)];
      if (!(a.etat & kUtilisee) || (a.etat & kSupprimee)) continue;
      ++utilisees_;
      std::uint8_t trouve;
      Cellule& c = cellules_[static_cast<std::size_t>(TrouveIndice(a.clef, trouve))];
      c.clef = std::move(a.clef);
      c.valeur = std::move(a.valeur);
      c.etat = a.etat;
    }
  }

  // Puts `clef` in use in cell i with its value, as a stored table lays it
  // out (i < Capacite(), cells present, cell i not in use).
  void OccupeCellule(std::uint64_t i, const K& clef, const V& valeur) {
    Cellule& c = cellules_[static_cast<std::size_t>(i)];
    c.clef = clef;
    c.valeur = valeur;
    c.etat = kUtilisee;
    ++utilisees_;
  }
  void MetsChargeMax(float charge) { chargeMax_ = charge; }

  bool ACellules() const { return cellules_ != nullptr; }
  std::uint64_t Capacite() const { return capacite_; }
  std::uint64_t NbUtilisees() const { return utilisees_; }
  std::uint64_t NbSupprimees() const { return supprimees_; }
  float ChargeMax() const { return chargeMax_; }
  // Cell i, for the readers of stored tables and the tests (i < Capacite(), cells present).
  Cellule& DonneCellule(std::uint64_t i) { return cellules_[static_cast<std::size_t>(i)]; }
  const Cellule& DonneCellule(std::uint64_t i) const { return cellules_[static_cast<std::size_t>(i)]; }

 private:
  std::uint64_t capacite_;
  std::uint64_t utilisees_ = 0;
  std::uint64_t supprimees_ = 0;
  float chargeMax_;
  std::unique_ptr<Cellule[]> cellules_;
};

}  // namespace kdt
