// Language models of the framework: n-gram log-probabilities keyed by a
// 64-bit code of the n-gram (word numbers or categories).
//
// File format: magic "VML" then 'M' (word model) or 'C' (category model),
// u32 version (1), u32 order, f32 log-probability of an unknown key,
// u32 entry count, the entries sorted by key (u64 key, f32 log-probability),
// then u32 FNV-1a checksum of all that precedes. Little endian.
// A loaded model is read-only and may be shared by threads.
//
// A category model also scores sequences of category tokens: "<s>_" (the
// sentence start), "</s>_" (an empty stretch), "<UNK>_" (a word without a
// dictionary form), or the category and the inflection in decimal joined by
// "_" (the inflection left out when 0: "151_65", "5_"). Their n-gram keys
// (CleJetons) lie above 2^63, apart from the plain category keys.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/chemin.h"
#include "kdt/fichiers.h"

// The caller's cache of DonneLogProb over tokens: n-gram key → log-probability.
struct CleNgram {
  std::uint64_t cle = 0;
  auto operator<=>(const CleNgram&) const = default;
};
struct ValNgram {
  double logProb = 0;
};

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
  // Log-probability of the last token given the ones before it (the last
  // Ordre() tokens count): the longest n-gram the model holds, each shorter
  // one costing kPenaliteRepli, down to the token alone, then to its plain
  // category key, else the unknown log-probability. Reads and fills `cache`.
  double DonneLogProb(const std::vector<kdt::ChaineN>& jetons, std::map<CleNgram, ValNgram>& cache) const;
  // Code of a token (format above); 0 when it is none.
  static std::uint32_t CodeJeton(const kdt::ChaineN& jeton);
  // Key of the n-gram of `n` token codes (1 to 3), the last one scored.
  static std::uint64_t CleJetons(const std::uint32_t* codes, std::size_t n);
  static constexpr double kPenaliteRepli = -0.4;
  // Copies the entries out of the mapping into memory and releases it.
  void MettreEnCache();
  bool EstEnCache() const { return !cache_.empty() || nb_ == 0; }

 private:
  ModeleDeLangueJ1() = default;
  Entree DonneEntree(std::size_t i) const;
  bool Cherche(std::uint64_t cle, float& logProb) const;
  kdt::FichierMMap fichier_;
  Genre genre_ = Genre::Mots;
  std::uint32_t ordre_ = 1;
  float logProbInconnue_ = -20.0f;
  std::size_t nb_ = 0;
  const std::uint8_t* entrees_ = nullptr;
  std::vector<Entree> cache_;
};
