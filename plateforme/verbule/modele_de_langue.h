// Language models of the framework: n-gram log-probabilities keyed by a
// 64-bit code of the n-gram (word numbers or categories).
//
// File format: magic "VML" then 'M' (word model) or 'C' (category model),
// u32 version (1), u32 order, f32 log-probability of an unknown key,
// u32 entry count, the entries sorted by key (u64 key, f32 log-probability),
// then u32 FNV-1a checksum of all that precedes. Little endian.
// A loaded model is read-only and may be shared by threads.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "kdt/chemin.h"
#include "kdt/fichiers.h"

class ModeleDeLangueJ1 {
 public:
  enum class Genre : char { Mots = 'M', Categories = 'C' };
  struct Entree {
    std::uint64_t cle;
    float logProb;
  };

  // Maps and checks the file; raises kdt::exceptions::Exception when it is
  // missing, of another kind, truncated or damaged.
  static std::unique_ptr<ModeleDeLangueJ1> Charge(const kdt::UniChemin& chemin, Genre genre);
  static void Ecris(const kdt::UniChemin& chemin, Genre genre, std::uint32_t ordre, float logProbInconnue,
                    std::vector<Entree> entrees);

  Genre DonneGenre() const { return genre_; }
  std::uint32_t Ordre() const { return ordre_; }
  std::size_t NbEntrees() const { return nb_; }
  float DonneLogProb(std::uint64_t cle) const;
  // Copies the entries out of the mapping into memory and releases it.
  void MettreEnCache();
  bool EstEnCache() const { return !cache_.empty() || nb_ == 0; }

 private:
  ModeleDeLangueJ1() = default;
  Entree DonneEntree(std::size_t i) const;
  kdt::FichierMMap fichier_;
  Genre genre_ = Genre::Mots;
  std::uint32_t ordre_ = 1;
  float logProbInconnue_ = -20.0f;
  std::size_t nb_ = 0;
  const std::uint8_t* entrees_ = nullptr;
  std::vector<Entree> cache_;
};
