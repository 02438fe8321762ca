// The framework's homophones data: for a word of the main dictionary, the
// (word, inflection) pairs pronounced like one of its forms.
//
// File: two numbered-records blocks (kdt/donnees_indexees.h), one after the
// other. The groups block is keyed by group number; a group's data is an
// Elias count n, then n members: Elias word number, then four bytes
// (inflection number, a byte not read, pronunciation region, flag byte).
// The words block, keyed by word number, gives an Elias count of groups and
// their Elias group numbers.
//
// Immutable once opened; look-ups use private views, so any thread may call
// them. A damaged file raises kdt::exceptions::Exception naming it.
#pragma once

#include <cstdint>
#include <vector>

#include "kdt/chemin.h"
#include "kdt/donnees_indexees.h"
#include "kdt/fichiers.h"

struct Homophone {
  std::uint32_t NoMot = 0;
  std::uint8_t NoFlexion = 0;  // the dictionary's inflection number: 0, 17-74
  std::uint8_t Libre = 0;
  std::uint8_t Region = 0;  // pronunciation region; 0 for both
  std::uint8_t Drapeau = 0;
  bool operator==(const Homophone&) const = default;
};

class DonneesHomophones {
 public:
  explicit DonneesHomophones(const kdt::UniChemin& chemin);
  virtual ~DonneesHomophones() = default;
  DonneesHomophones(const DonneesHomophones&) = delete;
  DonneesHomophones& operator=(const DonneesHomophones&) = delete;

  // The members of every group of `noMot`, group by group, each pair once;
  // the word's own forms are among them. Empty for a word without a group.
  std::vector<Homophone> DonneHomophones(std::uint32_t noMot) const;
  std::uint64_t NbGroupes() const { return groupes_.NbEnregistrements(); }
  std::uint64_t NbMots() const { return mots_.NbEnregistrements(); }

  // Writes the file of `groupes` (group numbers are their indexes); the
  // words block is derived from the members.
  static void Ecris(const std::vector<std::vector<Homophone>>& groupes, kdt::TamponEcriture& sortie);

 private:
  kdt::FichierMMap fichier_;
  kdt::DonneesClefsEntierTriesSurDisque groupes_;
  kdt::DonneesClefsEntierTriesSurDisque mots_;
};
