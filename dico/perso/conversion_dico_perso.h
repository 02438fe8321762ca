// Personal dictionaries of the legacy format: the block file (FichBloc)
// that holds a character trie of the entered words, an area of entry
// records and an area of strings; its reading, its walk and its conversion
// into words of the current personal dictionary.
//
// Layout, little-endian unless stated. Block 0 is the FichBloc header (its
// block count at byte 0); the legacy header follows at byte 8 of that block:
//   +0 version (0x30001 at most), +4 unused, +8 the trie's root cell (0:
//   empty), then three areas {first block, size in bytes, third word}: the
//   trie at +12, the strings at +24, the entries at +36; from version
//   0x30001, +48 the block of a 1024-byte extra area (big-endian), +52 unused.
// Each area is one chain of the block file.
//   Trie: 4-byte cells {u8 c, u8 hi, u16 lo}, index = hi * 65536 + lo. A
//   node is a run of cells from its cell number: entry cells (c = 0: an entry
//   at byte offset index of the entry area; c = 1: passed over), then
//   character cells (c 2-254, a Mac Roman character whose child node starts
//   at cell index), closed by c = 255.
//   Entry: u32 value at +0 (a verb's conjugation model, otherwise its
//   gender-number class: bits 0-3 number, 4-8 gender), category index in
//   bits 4-7 of the byte at +4, from +10 attribute items {u8 kind, u8 hi,
//   u16 lo} ended by kind 0. Kind 5 (and above 12) is the infinitive of a
//   verb: its value is a string offset; the other kinds point to a value
//   record whose u32 at +8 is a string offset. Strings are NUL-ended Mac
//   Roman text.
//
// A damaged file (truncated area, cyclic or broken chain, a cell, entry or
// string past the end of its area, a trie that loops) raises
// ErreurDicoUsagerDisque and nothing of it is kept. Objects of this file are
// used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "constantes/ensembles_codes.h"
#include "kdt/chaine.h"
#include "kdt/chemin.h"
#include "kdt/exceptions.h"
#include "kdt/flux_texte.h"
#include "mots/lexie_usager.h"

class ContextePerso;
class FichBloc;
class Mot;
namespace rdico {
class DicoPersoFichier;
}

class ErreurDicoUsagerDisque : public kdt::exceptions::Exception {
 public:
  ErreurDicoUsagerDisque(const std::string& fichier, const std::string& raison);
};

// The block holding the trie of an opened legacy dictionary (4-byte cells);
// the walk starts at PositionRacine when it is not 0.
class TrieU : public GestBloc {
 public:
  explicit TrieU(const ContextePerso* contexte) : GestBloc(contexte, 3000, 0, 4, 0, 8) {}
  std::uint32_t PositionRacine = 0;
  std::uint32_t Reserve = 2000;  // read by nothing here
};

// One legacy file opened and loaded.
class DicoUsagerDisque {
 public:
  static constexpr std::uint32_t kVersionMax = 0x30001;

  DicoUsagerDisque();
  ~DicoUsagerDisque();

  // Opens and loads the file; raises ErreurDicoUsagerDisque for a damaged
  // one. A missing file leaves it closed (etatFichier 1), a version above
  // kVersionMax refused (formatRefuse). The file is locked (shared) while
  // open; one that another process keeps locked exclusively stays closed
  // (etatFichier 2, ouvert false), unless the context's setting
  // "Choix/EmpecherVerrouDicoPers" is true, which opens it without a lock.
  void Ouvre(ContextePerso* contexte, const kdt::UniChemin& chemin);
  void Ferme();

  bool ouvert = false;
  bool formatRefuse = false;
  std::uint16_t etatFichier = 0;  // 0 folder unreadable, 1 file absent, 2 open
  std::uint32_t version = 0;
  std::unique_ptr<TrieU> trie;  // with the root cell; null until loaded
  std::vector<std::uint8_t> chaines, entrees, zoneSupplementaire;
  std::size_t NbCellules() const { return trie ? trie->tailleAllouee / 4 : 0; }

  // The text of attribute `code` (9-12, 2739, 2927) of the entry at
  // `offset`; the null string when it has none.
  kdt::ChaineN DonneAttributEntree(std::uint32_t offset, std::uint16_t code) const;

 private:
  std::unique_ptr<FichBloc> fichier_;
  std::string chemin_;
  friend class Niveau12DeTRIE;
};

// One entry met by the walk.
struct EntreeUsager {
  kdt::ChaineN mot;
  std::uint16_t categorie = 0;  // dictionary category: 51, 35, 1, 45, 68, 151; 0 none
  std::uint32_t offset = 0;
  std::uint32_t valeur = 0;
  bool adverbe = false;  // category index 8 with trait 461: an adverb
};

// The walk of the trie of an open file.
class Niveau12DeTRIE {
 public:
  explicit Niveau12DeTRIE(const DicoUsagerDisque& dico) : dico_(dico) {}
  // The entries in trie order: at each node its entries, then the words
  // that extend it, children in cell order.
  std::vector<EntreeUsager> CreeMots() const;

 private:
  void Parcours(std::uint32_t cellule, std::u16string& mot, std::vector<EntreeUsager>& sortie,
                std::vector<bool>& vus) const;
  EntreeUsager CreeMotPourEntree(std::uint32_t offset, const std::u16string& mot) const;
  const DicoUsagerDisque& dico_;
};

// The reading of an entry of the open file `dico`: a user lexeme on the
// entry (LexieU; a verb's LexieUVerbe with its model, on its infinitive) in
// a Mot_AvecMorpho or a Mot_Verbe. Its lexeme reads the entry through the
// installed personal-dictionary store (SourceDicoUsagerDisque).
std::unique_ptr<Mot> CreeLecturePourEntree(const EntreeUsager& entree);

// The personal-dictionary store over the areas of an open legacy file, as
// the user lexemes read it: the record of an entry is its bytes from its
// offset, its spellings its attribute texts; no notes. The file object must
// outlive it.
class SourceDicoUsagerDisque : public SourceDicoUsager {
 public:
  explicit SourceDicoUsagerDisque(const DicoUsagerDisque& dico) : dico_(dico) {}
  std::span<const std::uint8_t> DonneEnregistrement(std::int32_t no) const override;
  kdt::ChaineN DonneGraphie(std::int32_t no, std::uint16_t code) const override;
  kdt::ChaineN DonneNote(std::uint32_t) const override { return kdt::ChaineN(""); }

 private:
  const DicoUsagerDisque& dico_;
};

// A text stream whose output is appended to one string: the exchange text
// of a conversion.
class FichierChaineN : public kdt::FichierFluxBase {
 public:
  void Ecris(char16_t c) override { texte_.push_back(c); }
  void Ecris(std::string_view texte) override;
  kdt::ChaineN Chaine() const { return kdt::ChaineN(texte_); }

 private:
  std::u16string texte_;
};

// The exchange text of the entries (one line each, ended by "\n", in the
// given order), each written by its reading.
kdt::ChaineN TexteEchangeDesEntrees(const DicoUsagerDisque& dico, const std::vector<EntreeUsager>& entrees);

struct ResultatConversionDicoPerso {
  int importes = 0;
  int refuses = 0;  // entries whose word cannot be made legal
};

// Reads the legacy file whole, writes its exchange text and imports it into
// `destination` (ImportExportationDicoPerso); raises
// (ErreurDicoUsagerDisque) before adding anything when the file is damaged,
// absent or of a refused version.
ResultatConversionDicoPerso ConvertisDicoPersoAncien(const kdt::UniChemin& chemin,
                                                     rdico::DicoPersoFichier& destination);

// The module's conversion of a user's legacy personal dictionary into the
// current format. Stateless: one is made for a conversion, which runs on the
// caller's thread.
class Dico {
 public:
  // The framework's names beside a legacy file: its backups (the file name
  // followed by this suffix formatted with 0-9) and the copy kept of a
  // damaged file.
  static constexpr const char* kSuffixeDicoUSauvRonde = ".sauv%d";
  static constexpr const char* kSuffixeDicoUCorrompu = ".corrompu";

  // Adds the words of the legacy file `source` to the dictionary file
  // `destination` (created when absent) and saves it (atomically). A damaged
  // source is copied once under the corruption suffix, deleted and replaced
  // by its newest backup, and read again; once no backup is left (the
  // source then absent) nothing is added and the destination is still
  // written. Nothing is done when the user's preferences turn the
  // conversion off. Raises rdico::ErreurDicoPerso for a destination that
  // cannot be read or written.
  ResultatConversionDicoPerso ConvertisDicoPerso(const ContextePerso* contexte, const kdt::UniChemin& source,
                                                 const kdt::UniChemin& destination) const;
  // Replaces the legacy file by its newest backup (equal dates: the lower
  // number), which is consumed; on the first failure (`premiereFois`) the
  // file is first copied under the corruption suffix. The file is deleted
  // in any case; false when no backup was found.
  bool RestaureSauvegarde(const ContextePerso* contexte, bool premiereFois, const kdt::UniChemin& source) const;
};

// The character of a Mac Roman byte.
char16_t UniCarPourCarMacRoman(std::uint8_t c);
