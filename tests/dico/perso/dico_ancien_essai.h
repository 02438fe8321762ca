// A legacy personal dictionary written by the tests in the legacy block-file
// layout (see dico/perso/conversion_dico_perso.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace essai_dico_ancien {

inline void Ecris32(std::vector<std::uint8_t>& v, std::size_t o, std::uint32_t x) {
  if (v.size() < o + 4) v.resize(o + 4);
  for (int i = 0; i < 4; ++i) v[o + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(x >> (8 * i));
}

inline void AjouteCellule(std::vector<std::uint8_t>& v, std::uint8_t c, std::uint32_t index) {
  v.push_back(c);
  v.push_back(static_cast<std::uint8_t>(index >> 16));
  v.push_back(static_cast<std::uint8_t>(index & 0xFF));
  v.push_back(static_cast<std::uint8_t>((index >> 8) & 0xFF));
}

// A legacy dictionary in memory, written as a block file.
struct DicoAncien {
  std::vector<std::uint8_t> trie, chaines, entrees;
  std::uint32_t racine = 1;
  std::uint32_t version = 0x30000;

  // An entry: value, category index, attribute items; returns its offset.
  std::uint32_t Entree(std::uint32_t valeur, std::uint8_t index,
                       std::vector<std::pair<std::uint8_t, std::uint32_t>> items = {}) {
    const auto o = static_cast<std::uint32_t>(entrees.size());
    Ecris32(entrees, o, valeur);
    entrees.resize(o + 10, 0);
    entrees[o + 4] = static_cast<std::uint8_t>(index << 4);
    for (auto [genre, v] : items) AjouteCellule(entrees, genre, v);
    AjouteCellule(entrees, 0, 0);
    return o;
  }
  std::uint32_t Chaine(const std::string& latin) {
    const auto o = static_cast<std::uint32_t>(chaines.size());
    chaines.insert(chaines.end(), latin.begin(), latin.end());
    chaines.push_back(0);
    return o;
  }

  // Blocks: 0 the header, then one chain per area. `coupe` shortens the
  // chain of the entries, `boucle` makes it come back to its first block.
  std::vector<std::uint8_t> Fichier(std::size_t coupe = 0, bool boucle = false,
                                    std::uint32_t decalageRacine = 0) const {
    std::vector<std::uint8_t> f(64, 0);
    auto chaine = [&](const std::vector<std::uint8_t>& zone, bool derniere) -> std::uint32_t {
      if (zone.empty()) return 0;
      const auto premier = static_cast<std::uint32_t>(f.size() / 64);
      std::size_t taille = zone.size() - (derniere ? std::min(coupe, zone.size()) : 0);
      const std::size_t nbBlocs = (taille + 51) / 52;
      for (std::size_t b = 0; b < nbBlocs; ++b) {
        std::vector<std::uint8_t> bloc(64, 0);
        const std::uint32_t suivant =
            b + 1 < nbBlocs ? premier + static_cast<std::uint32_t>(b) + 1 : (boucle && derniere ? premier : 0);
        Ecris32(bloc, 0, suivant);
        const std::size_t n = std::min<std::size_t>(52, taille - b * 52);
        Ecris32(bloc, 8, static_cast<std::uint32_t>(n));
        std::copy_n(zone.begin() + static_cast<std::ptrdiff_t>(b * 52), n, bloc.begin() + 12);
        f.insert(f.end(), bloc.begin(), bloc.end());
      }
      return premier;
    };
    const std::uint32_t blocTrie = chaine(trie, false);
    const std::uint32_t blocChaines = chaine(chaines, false);
    const std::uint32_t blocEntrees = chaine(entrees, true);
    Ecris32(f, 0, static_cast<std::uint32_t>(f.size() / 64));
    Ecris32(f, 8, version);
    Ecris32(f, 16, racine + decalageRacine);
    Ecris32(f, 20, blocTrie);
    Ecris32(f, 24, static_cast<std::uint32_t>(trie.size()));
    Ecris32(f, 32, blocChaines);
    Ecris32(f, 36, static_cast<std::uint32_t>(chaines.size()));
    Ecris32(f, 44, blocEntrees);
    Ecris32(f, 48, static_cast<std::uint32_t>(entrees.size()));
    return f;
  }
};

// zorglub (noun), zorglubette (noun, feminine only), googler (verb, model 3,
// its infinitive as attribute), vite (index 8 with trait 461: an adverb).
inline DicoAncien Exemple() {
  DicoAncien d;
  const std::uint32_t zorglub = d.Entree(0, 4);
  const std::uint32_t zorglubette = d.Entree(22u << 4, 4);
  const std::uint32_t google = d.Entree(3, 7, {{5, d.Chaine("googler")}});
  const std::uint32_t vite = d.Entree(0, 8, {{11, 1}});
  // Cell 0 unused; node 1 the root: children g, v, z.
  AjouteCellule(d.trie, 0, 0);
  auto noeud = [&](std::vector<std::pair<std::uint8_t, std::uint32_t>> cellules) {
    const auto debut = static_cast<std::uint32_t>(d.trie.size() / 4);
    for (auto [c, i] : cellules) AjouteCellule(d.trie, c, i);
    AjouteCellule(d.trie, 255, 0);
    return debut;
  };
  // Built bottom-up: a chain of single-letter nodes for each word, then the root.
  auto mot = [&](const std::string& reste, std::vector<std::pair<std::uint8_t, std::uint32_t>> fin) {
    std::uint32_t n = noeud(std::move(fin));
    for (auto it = reste.rbegin(); it != reste.rend(); ++it) n = noeud({{static_cast<std::uint8_t>(*it), n}});
    return n;
  };
  // Nodes are built bottom-up.
  const std::uint32_t nEtte = mot("tte", {{0, zorglubette}});
  const std::uint32_t nZorglub = noeud({{0, zorglub}, {'e', nEtte}});
  std::uint32_t n = nZorglub;
  for (char c : std::string("bulgro")) n = noeud({{static_cast<std::uint8_t>(c), n}});
  const std::uint32_t nZ = n;
  const std::uint32_t nGoogle = mot("oogle", {{0, google}});
  const std::uint32_t nVite = mot("ite", {{0, vite}});
  d.racine = noeud({{'g', nGoogle}, {'v', nVite}, {'z', nZ}});
  return d;
}

}  // namespace essai_dico_ancien
