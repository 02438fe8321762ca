// By-number data of the core library, with their writers.
//
// DonneesIndexeesParNo: records grouped by number 0..N-1 (usually the ranks of
// the automaton that precedes the section). Format: "DIN1", u32 N, u64 size of
// the section, N + 1 u32 offsets (relative to the data start, ascending), then
// the data; the data of number n lies in [offset n, offset n + 1) and starts
// with the Elias-coded record count.
//
// DonneesSimpleIndexeesParNo: one byte string per number. Format: Elias N,
// u8 entry width w, Elias data size D, N entries of w bytes (offset of the
// number's data from the data start), then D bytes of data.
//
// DonneesClefsEntierTriesSurDisque: sorted integer keys with one value each
// and a data area (the numbered-records block). Format: Elias n, u8 key width,
// u8 value width, Elias data size, n records (key then value, each
// little-endian of its width, keys ascending), then the data; a record's value
// is the offset of its data from the data start.
//
// Readers do not own the mapping and check every offset and count against it;
// a damaged section raises kdt::exceptions::Exception naming its file. They
// are immutable after opening and hand out private views, so any number of
// threads may use them at once. Writers are single-threaded builders whose
// Termine appends the section to a buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kdt/serialiseurs.h"

namespace kdt {

class FichierMMap;

class DonneesIndexeesParNo {
 public:
  DonneesIndexeesParNo() = default;
  DonneesIndexeesParNo(const FichierMMap& fichier, std::uint64_t debut);
  DonneesIndexeesParNo(const std::uint8_t* donnees, std::size_t taille, const char* source, std::uint64_t debut);

  std::uint32_t NbNos() const { return nbNos_; }
  std::uint64_t DonneTailleTotal() const { return tailleTotale_; }
  // Record count of `no` and a view (over the whole mapping) on its first
  // record; 0 and an empty view for a number out of range.
  std::uint32_t PositionnePourNo(std::uint32_t no, TamponMemoire& vue) const;

 private:
  const std::uint8_t* base_ = nullptr;  // the whole mapping
  std::size_t tailleBase_ = 0;
  const char* source_ = "index";
  std::uint64_t table_ = 0;  // absolute position of the offsets
  std::uint64_t donnees_ = 0;
  std::uint64_t finDonnees_ = 0;
  std::uint32_t nbNos_ = 0;
  std::uint64_t tailleTotale_ = 0;
};

class EcrivainDonneesIndexeesParNo {
 public:
  // `nbNos` numbers; numbers never given get no records.
  explicit EcrivainDonneesIndexeesParNo(std::uint32_t nbNos);
  // Records of `no` (ascending numbers, each at most once): their count and
  // their bytes, as the reader of the section will parse them.
  void Ajoute(std::uint32_t no, std::uint32_t nbEnregistrements, const TamponEcriture& enregistrements);
  void Termine(TamponEcriture& sortie);

 private:
  void ComplieJusqua(std::uint32_t no);
  std::uint32_t nbNos_;
  std::uint32_t suivant_ = 0;
  std::vector<std::uint32_t> positions_;
  TamponEcriture donnees_;
};

class DonneesSimpleIndexeesParNo {
 public:
  DonneesSimpleIndexeesParNo() = default;
  // Opens the section of `fichier` at `debut` (the "Ouvre" of the format).
  DonneesSimpleIndexeesParNo(const FichierMMap& fichier, std::uint64_t debut);
  DonneesSimpleIndexeesParNo(const std::uint8_t* donnees, std::size_t taille, const char* source, std::uint64_t debut);

  std::uint64_t NbNos() const { return nbNos_; }
  std::uint64_t DonneTailleTotal() const { return tailleTotale_; }
  // A view (over the whole mapping) on the data of `no`; false out of range.
  bool PositionnePourNo(std::uint64_t no, TamponMemoire& vue) const;

 private:
  const std::uint8_t* base_ = nullptr;
  std::size_t tailleBase_ = 0;
  const char* source_ = "index";
  std::uint64_t table_ = 0;
  std::uint64_t donnees_ = 0;
  std::uint64_t nbNos_ = 0;
  std::uint64_t tailleDonnees_ = 0;
  unsigned largeur_ = 0;
  std::uint64_t tailleTotale_ = 0;
};

class EcrivainDonneesSimpleIndexeesParNo {
 public:
  // The data of the next number (0, 1, ...).
  void Ajoute(const TamponEcriture& donnees);
  void Termine(TamponEcriture& sortie) const;

 private:
  std::vector<std::uint64_t> positions_;
  TamponEcriture donnees_;
};

class DonneesClefsEntierTriesSurDisque {
 public:
  DonneesClefsEntierTriesSurDisque() = default;
  // Opens the block at `debut` of `fichier`.
  DonneesClefsEntierTriesSurDisque(const FichierMMap& fichier, std::uint64_t debut);
  DonneesClefsEntierTriesSurDisque(const std::uint8_t* donnees, std::size_t taille, const char* source,
                                   std::uint64_t debut);

  bool EstOuvert() const { return base_ != nullptr; }
  std::uint64_t NbEnregistrements() const { return nb_; }
  unsigned LargeurClef() const { return largeurClef_; }
  unsigned LargeurValeur() const { return largeurValeur_; }
  std::uint64_t DebutEnregistrements() const { return enregistrements_; }
  std::uint64_t DebutDonnees() const { return donnees_; }
  std::uint64_t LongueurEntete() const { return longueurEntete_; }
  // Absolute position just past the block.
  std::uint64_t Fin() const { return donnees_ + tailleDonnees_; }
  // A view over the whole mapping.
  TamponMemoire Vue() const { return TamponMemoire(base_, tailleBase_, source_); }

  // Bisection for `clef`; on a hit, when `positionne`, the view moves to the
  // record's data (otherwise it stays just after the record's value). The
  // outs: `indice` the last record probed (the hit's rank; 0 for an empty
  // block), `derniereClef` the last key read (0 when none), `valeur` the
  // value on a hit. After a miss the first greater key has rank indice + 1
  // when derniereClef < clef, else indice.
  bool Cherche(TamponMemoire& vue, std::uint64_t clef, bool positionne, std::uint64_t* indice = nullptr,
               std::uint64_t* derniereClef = nullptr, std::uint64_t* valeur = nullptr) const;
  // The same over keys read and compared as 32-bit numbers.
  bool Cherche32(TamponMemoire& vue, std::uint32_t clef, bool positionne, std::uint64_t* indice = nullptr,
                 std::uint64_t* derniereClef = nullptr, std::uint64_t* valeur = nullptr) const;
  // Moves the view to the data of record i (i < count).
  void PositionnePourEnregistrement(TamponMemoire& vue, std::uint64_t i) const;
  // Key of record i.
  std::uint64_t ClefPourEnregistrement(TamponMemoire& vue, std::uint64_t i) const;

 private:
  bool ChercheSelon(TamponMemoire& vue, std::uint64_t clef, unsigned largeurLue, bool positionne, std::uint64_t* indice,
                    std::uint64_t* derniereClef, std::uint64_t* valeur) const;
  const std::uint8_t* base_ = nullptr;
  std::size_t tailleBase_ = 0;
  const char* source_ = "bloc";
  std::uint64_t nb_ = 0;
  unsigned largeurClef_ = 0;
  unsigned largeurValeur_ = 0;
  std::uint64_t tailleDonnees_ = 0;
  std::uint64_t enregistrements_ = 0;
  std::uint64_t donnees_ = 0;
  std::uint64_t longueurEntete_ = 0;
};

class EcrivainDonneesClefsEntier {
 public:
  // Record of `clef` (strictly ascending keys) with its data.
  void Ajoute(std::uint64_t clef, const TamponEcriture& donnees);
  void Termine(TamponEcriture& sortie) const;

 private:
  std::vector<std::uint64_t> clefs_;
  std::vector<std::uint64_t> positions_;
  TamponEcriture donnees_;
};

}  // namespace kdt
