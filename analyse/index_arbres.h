// IndexArbres: the trees of a segment's chart by what SArbre::EstEgal tests
// first (span, head word, category and its two flags, and each link's
// dependent and relation), so that the search for an equal tree meets only
// the trees that differ at most by their traits or co-occurrence state
// instead of every tree that starts at the same position.
//
// The index holds pointers it does not own; the trees live on the parser's
// arena and must outlive their entry (Vide before the arena is reset). The
// table grows by doubling and keeps its storage across segments: after the
// first segments, adding and searching allocate nothing. One parser, one
// thread.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "analyse/sarbre.h"

class IndexArbres {
 public:
  // Adds a tree; equal keys keep their order of addition.
  void Ajoute(SArbre* arbre) {
    if ((nombre_ + 1) * 2 > table_.size()) Agrandis();
    Place(Entree{Cle(arbre), arbre});
    ++nombre_;
  }

  // The first added tree of the same key that `egal` accepts, or null.
  template <class Egal>
  SArbre* Trouve(const SArbre* arbre, Egal egal) const {
    if (nombre_ == 0) return nullptr;
    const std::uint64_t cle = Cle(arbre);
    const std::size_t masque = table_.size() - 1;
    for (std::size_t i = Melange(cle) & masque; table_[i].arbre; i = (i + 1) & masque)
      if (table_[i].cle == cle && egal(table_[i].arbre)) return table_[i].arbre;
    return nullptr;
  }

  // A table grown by a long segment is cleared slot by slot when the
  // segment held few trees for its size.
  void Vide() {
    if (nombre_ == 0) return;
    if (places_.size() * 8 < table_.size())
      for (const std::uint32_t i : places_) table_[i] = Entree{};
    else
      std::fill(table_.begin(), table_.end(), Entree{});
    places_.clear();
    nombre_ = 0;
  }

  std::size_t Taille() const { return nombre_; }

  // The fields that two equal trees share (a summary of SArbre::EstEgal's
  // tests before traits and co-occurrences: keep the two together).
  static std::uint64_t Cle(const SArbre* a) {
    const std::uint64_t codes = a->codes & (0x3FFu | SArbre::kDetermine | SArbre::kFormeComposee);
    const std::uint64_t etendue = (static_cast<std::uint64_t>(a->DonneDebut()) << 11) | a->DonneFin();
    const auto mot = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(a->mot));
    std::uint64_t liens = a->nbLiens;
    for (int i = 0; i < a->nbLiens; ++i) {
      const LienArbre& l = a->liens[i];
      const std::uint64_t d = l.dependant ? static_cast<std::uint32_t>(l.dependant->numero) : 0xFFFFFFFFu;
      liens = (liens ^ ((d << 16) | l.relation)) * 0x100000001B3ull;
    }
    return (mot * 0x9E3779B97F4A7C15ull) ^ (etendue << 40) ^ (codes << 20) ^ (liens * 0xC2B2AE3D27D4EB4Full);
  }

 private:
  struct Entree {
    std::uint64_t cle = 0;
    SArbre* arbre = nullptr;
  };

  static std::size_t Melange(std::uint64_t cle) {
    cle ^= cle >> 33;
    cle *= 0xFF51AFD7ED558CCDull;
    cle ^= cle >> 33;
    return static_cast<std::size_t>(cle);
  }

  void Place(const Entree& e) {
    const std::size_t masque = table_.size() - 1;
    std::size_t i = Melange(e.cle) & masque;
    while (table_[i].arbre) i = (i + 1) & masque;
    table_[i] = e;
    places_.push_back(static_cast<std::uint32_t>(i));
  }

  // Linear probing keeps equal keys in their order of addition only when
  // the entries are placed again in that order: they are gathered by a
  // probe-order-preserving pass before the table is doubled.
  void Agrandis() {
    std::vector<Entree> anciennes;
    anciennes.swap(table_);
    table_.assign(anciennes.empty() ? 1024 : anciennes.size() * 2, Entree{});
    places_.clear();
    if (anciennes.empty()) return;
    // Start at an empty slot, so that every run of probes is read from its
    // beginning.
    const std::size_t n = anciennes.size();
    std::size_t debut = 0;
    while (anciennes[debut].arbre) ++debut;
    for (std::size_t k = 1; k <= n; ++k) {
      const Entree& e = anciennes[(debut + k) % n];
      if (e.arbre) Place(e);
    }
  }

  std::vector<Entree> table_;
  std::vector<std::uint32_t> places_;  // the occupied slots
  std::size_t nombre_ = 0;
};
