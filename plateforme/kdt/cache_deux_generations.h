// A bounded cache in two generations: when the current generation holds its
// maximum it becomes the previous one, and an entry of the previous one asked
// again comes back into the current one, so the entries asked often stay
// while the others go. The nodes of a dropped generation (their key and value
// storage) are kept for the next entries: once warm, keeping an entry
// allocates nothing beyond what its value needs.
//
// Owns its keys and values; a pointer or reference it returns stays valid
// until the next call that may renew a generation (Trouve, Insere, Vide).
// Not synchronised: one thread uses a cache (callers keep one per thread or
// per analyser).
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kdt/chaine.h"

namespace kdt {

// Valeur is default-constructible and has clear(), which empties it while
// keeping its storage when it can; a Prepare() of its, when it has one, gives
// a new value the storage a filled one keeps. When Hache and Egal are both
// transparent (is_transparent), Trouve also takes a key of another type that
// they compare with Cle: a borrowed view, so that a look-up copies nothing.
template <class Cle, class Valeur, class Hache = std::hash<Cle>, class Egal = std::equal_to<Cle>>
class CacheDeuxGenerations {
 public:
  explicit CacheDeuxGenerations(std::size_t maxParGeneration) : max_(maxParGeneration ? maxParGeneration : 1) {}

  // The value kept under `cle`, or null.
  Valeur* Trouve(const Cle& cle) {
    if (const auto it = actuelles_.find(cle); it != actuelles_.end()) return &it->second;
    auto noeud = precedentes_.extract(cle);
    if (noeud.empty()) return nullptr;
    Renouvelle(1);
    return &actuelles_.insert(std::move(noeud)).position->second;
  }
  // The value kept under the key that `vue` stands for, or null.
  template <class Vue>
    requires(!std::is_same_v<Vue, Cle> && requires { typename Hache::is_transparent; } &&
             requires { typename Egal::is_transparent; })
  Valeur* Trouve(const Vue& vue) {
    if (const auto it = actuelles_.find(vue); it != actuelles_.end()) return &it->second;
    const auto it = precedentes_.find(vue);
    if (it == precedentes_.end()) return nullptr;
    auto noeud = precedentes_.extract(it);
    Renouvelle(1);
    return &actuelles_.insert(std::move(noeud)).position->second;
  }

  // The value to fill under `cle`, empty: the caller has just seen Trouve
  // find nothing under that key (otherwise the kept value is emptied).
  Valeur& Insere(const Cle& cle) {
    if (const auto it = actuelles_.find(cle); it != actuelles_.end()) {
      it->second.clear();
      return it->second;
    }
    precedentes_.erase(cle);
    Renouvelle();
    if (libres_.empty()) return actuelles_.try_emplace(cle).first->second;
    auto noeud = std::move(libres_.back());
    libres_.pop_back();
    noeud.key() = cle;
    return actuelles_.insert(std::move(noeud)).position->second;
  }

  // Trouve and, when it finds nothing, Insere, each table probed once: the
  // value kept under `cle` and false, or the new empty value and true.
  std::pair<Valeur*, bool> TrouveOuInsere(const Cle& cle) {
    if (const auto it = actuelles_.find(cle); it != actuelles_.end()) return {&it->second, false};
    if (auto noeud = precedentes_.extract(cle); !noeud.empty()) {
      Renouvelle(1);
      return {&actuelles_.insert(std::move(noeud)).position->second, false};
    }
    Renouvelle();
    if (libres_.empty()) return {&actuelles_.try_emplace(cle).first->second, true};
    auto noeud = std::move(libres_.back());
    libres_.pop_back();
    noeud.key() = cle;
    return {&actuelles_.insert(std::move(noeud)).position->second, true};
  }

  // Entries kept, both generations.
  std::size_t Taille() const { return actuelles_.size() + precedentes_.size(); }

  // Drops every entry and its storage.
  void Vide() {
    actuelles_.clear();
    precedentes_.clear();
    libres_.clear();
  }

 private:
  using Table = std::unordered_map<Cle, Valeur, Hache, Egal>;

  // Makes the current generation the previous one when it is full; the
  // nodes of the generation dropped go to libres_, their values emptied.
  // `enMain`: nodes taken out of the previous generation for the new one
  // (an entry asked again), which need no kept node.
  void Renouvelle(std::size_t enMain = 0) {
    if (actuelles_.size() < max_) return;
    // Room for every node kept, at once rather than by doubling.
    if (libres_.capacity() < max_) libres_.reserve(max_);
    while (!precedentes_.empty()) {
      auto noeud = precedentes_.extract(precedentes_.begin());
      if (libres_.size() >= max_) continue;
      noeud.mapped().clear();
      libres_.push_back(std::move(noeud));
    }
    // As many kept nodes as a generation may insert: made at the first
    // renewal (no generation dropped yet), they keep the nodes at two
    // generations' worth, so that no later insertion lacks one. A key or a
    // value that sizes its storage (Prepare) gets it now, as a reused node's has it.
    while (libres_.size() + enMain < max_) {
      libres_.push_back(precedentes_.extract(precedentes_.try_emplace(Cle{}).first));
      if constexpr (requires(Cle& c) { c.Prepare(); }) libres_.back().key().Prepare();
      if constexpr (requires(Valeur& v) { v.Prepare(); }) libres_.back().mapped().Prepare();
    }
    // The emptied table keeps its buckets for the new generation.
    std::swap(precedentes_, actuelles_);
  }

  std::size_t max_;
  Table actuelles_, precedentes_;
  std::vector<typename Table::node_type> libres_;
};

// A key and its hash, computed once (Mets) when the key is built: a look-up
// that misses in both generations, then keeps its answer, hashes the key
// once instead of at every table it visits.
template <class T, class HacheT = std::hash<T>, std::size_t CapaciteMin = 40>
struct CleHachee {
  T valeur{};
  std::size_t hache = 0;
  // A copied text key takes kCapaciteMin units at least, a short one too
  // (rather than the string's own inline storage): the cache keeps the nodes
  // of dropped entries, and a node's key then takes most later keys without a
  // new block. A cache of longer keys asks for more.
  static constexpr std::size_t kCapaciteMin = CapaciteMin;
  CleHachee() = default;
  CleHachee(const CleHachee& autre) : hache(autre.hache) { CopieValeur(autre.valeur); }
  CleHachee(CleHachee&&) noexcept = default;
  CleHachee& operator=(CleHachee&&) noexcept = default;
  CleHachee& operator=(const CleHachee& autre) {
    CopieValeur(autre.valeur);
    hache = autre.hache;
    return *this;
  }
  void CopieValeur(const T& v) {
    if constexpr (requires { valeur.reserve(std::size_t{}); }) {
      if (v.size() > valeur.capacity() || valeur.capacity() < kCapaciteMin)
        valeur.reserve(std::max(v.size(), kCapaciteMin));
    }
    valeur = v;
  }
  void Mets() { hache = HacheT{}(valeur); }
  // Takes the storage a copied key takes at least.
  void Prepare() {
    if constexpr (requires { valeur.reserve(std::size_t{}); }) valeur.reserve(kCapaciteMin);
  }
  bool operator==(const CleHachee& autre) const {
    if (hache != autre.hache) return false;
    if constexpr (std::is_same_v<T, std::u16string>)
      return MemesUnites(valeur, autre.valeur);
    else
      return valeur == autre.valeur;
  }
  struct Hache {
    std::size_t operator()(const CleHachee& c) const noexcept { return c.hache; }
  };
};

}  // namespace kdt
