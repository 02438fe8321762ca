// The alert-text and word-information file of the main dictionary: 406 text
// offsets with their text area, and a numbered-records block giving for a
// word number the record of its InfoDicoMots.
//
// Layout: i32 TailleTextes; 406 i32 offsets into the text area; the text area
// (TailleTextes bytes, from offset 1,628); then the word block, keyed by word
// number, whose data is an InfoDicoMots record: three i32, an Elias count n,
// n pairs of Elias 32-bit values.
//
// The text area holds one section per mark class (0 to 405), which starts at
// the class's offset. An alert record is addressed by its offset inside its
// class's section (0: no record): a flag byte (bit 0 the note stands alone,
// bit 1 a suggested word follows, bit 2 a relation code and a word number
// follow it), the note, the suggested word (both strings in the
// word-information code, CodeHuffmanUniChaineChaineInfoInit), then the Elias
// relation code (16 bits) and word number (32 bits).
//
// Immutable once opened; look-ups use private views, so any thread may call
// them. Commun() is the process-wide object over the dictionaries folder,
// created once; damaged files raise kdt::exceptions::Exception naming the file.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/chemin.h"
#include "kdt/donnees_indexees.h"
#include "kdt/fichiers.h"

// What the word-information file says of one word.
struct InfoDicoMots {
  std::int32_t Valeurs[3] = {0, 0, 0};
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Paires;
};

// One alert record of the text area.
struct AlerteCooc {
  static constexpr std::uint8_t kSeule = 0x1, kAvecSuggestion = 0x2, kAvecRelation = 0x4;
  std::uint8_t Drapeaux = 0;
  kdt::ChaineN Note;
  kdt::ChaineN Suggestion;     // null without kAvecSuggestion
  std::uint16_t Relation = 0;  // with kAvecSuggestion and kAvecRelation
  std::uint32_t NoMot = 0;
};

class DicoGrimoire {
 public:
  static constexpr std::size_t kNbTextes = 406;
  explicit DicoGrimoire(const kdt::UniChemin& chemin);
  // The object over the dictionaries folder's file, created on first call.
  static DicoGrimoire* Commun();
  static void LibereDicoGrimoire();
  // A number of its own among the objects the process made (an address may
  // be given again once an object is freed).
  std::uint64_t NoInstance() const { return noInstance_; }

  // Fills `infos` with the record of `noMot`; false (infos unchanged) when
  // the word has none.
  bool Cherche(std::uint32_t noMot, InfoDicoMots& infos) const;

  std::int32_t TailleTextes() const { return tailleTextes_; }
  const std::array<std::int32_t, kNbTextes>& PositionsTextes() const { return positionsTextes_; }
  const std::uint8_t* DebutTextes() const { return fichier_.Donnees() + 4 * (kNbTextes + 1); }
  // The bytes of text `indice` up to the end of the text area; empty when the
  // index or its offset is out of range.
  std::pair<const std::uint8_t*, std::size_t> Texte(std::size_t indice) const;
  // Reads the alert record at `offset` of the section of `classe`; false
  // (alerte unchanged) for offset 0, a class out of range or an offset past
  // the text area. A record that runs past the text area raises.
  bool LisAlerte(std::size_t classe, std::uint32_t offset, AlerteCooc& alerte) const;

 private:
  kdt::FichierMMap fichier_;
  std::int32_t tailleTextes_ = 0;
  std::array<std::int32_t, kNbTextes> positionsTextes_{};
  kdt::DonneesClefsEntierTriesSurDisque blocMots_;
  std::uint64_t noInstance_ = 0;
};
