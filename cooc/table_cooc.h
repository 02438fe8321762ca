// The co-occurrence table (TableCooc): what the verb lexemes expect of their
// dependents, by relation kind, in six regions of little-endian unaligned
// records (lexeme entries and shared condition groups, relation lists, code
// lists, sub-code lists, government lists, word lists), with the index that
// gives a verb's word number its two offsets.
//
// The build makes the table from the lexicon (outils/lexique, file
// kNomDicoCooc of the dictionaries folder); TableCooc::Lis checks it whole
// and refuses a damaged one with ErreurTableCooc. A table is immutable once
// read: any thread may read it. The process-wide table is installed once
// before analyses (InstalleTableCooc) and stays until replaced; a caller
// keeps the shared pointer it was handed for as long as it reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// End codes of the lists and the special ids of an entry.
inline constexpr std::uint16_t kFinListeCodesCooc = 2009;
inline constexpr std::uint16_t kFinListeSousCodesCooc = 1443;
inline constexpr std::uint32_t kIdAlertesRegimeCooc = 0x7FFFFFFF;
inline constexpr std::uint32_t kNbGroupesCooc = 17;
// The default government sub-code list and the value of a trait-list entry with bit 14.
inline constexpr std::uint32_t kListeRegimeParDefautCooc = 92198;
inline constexpr std::uint32_t kValeurTraitBit14Cooc = 226;

// Condition weights on the 128 scale (index: flags & 0x3F of a condition).
inline constexpr std::uint8_t kNiveauxCooc[21] = {0,  12, 32, 64, 96, 108, 128, 44,  76,  6,  19,
                                                  25, 38, 51, 57, 70, 83,  89,  102, 115, 121};
// Node-test codes of the conditions (codeTest 1-28).
inline constexpr std::uint16_t kCodesTestNoeudCooc[28] = {2571, 2572, 2573, 2574, 2575, 2576, 2577, 2578, 2579, 2580,
                                                          2581, 2582, 2583, 2584, 2585, 2586, 2587, 2599, 2601, 2602,
                                                          3635, 3636, 3637, 3771, 3932, 3953, 4220, 4313};

class ErreurTableCooc : public std::runtime_error {
 public:
  explicit ErreurTableCooc(const std::string& texte) : std::runtime_error(texte) {}
};

// Little-endian unaligned readers; the caller checks the bounds.
inline std::uint16_t LisU16Cooc(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t LisU32Cooc(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

// A verb lexeme's place in the table: its own relation list and its entry.
struct LexemeCooc {
  std::uint32_t noMot = 0;
  std::uint32_t listeRelationsMot = 0;  // offset in ListesRelations; 0 none
  std::uint32_t entree = 0;             // offset in EntreesCooc; 0 none
};

class TableCooc {
 public:
  enum Region : std::uint8_t { kEntrees, kRelations, kCodes, kSousCodes, kRegime, kMots, kNbRegions };

  // The file layout (all little-endian):
  //   "VCOOC1\0\0", u32 number of lexemes, u32 size of each of the six regions,
  //   17 × u16 group offsets (GroupesCooc), the lexemes sorted by word number
  //   (u32 word number, u32 relation list, u32 entry), then the regions.
  // Reads and checks a table; `nom` names it in the errors.
  static std::shared_ptr<const TableCooc> Lis(std::vector<std::uint8_t> octets, const std::string& nom);
  // The same from a file.
  static std::shared_ptr<const TableCooc> LisFichier(const std::string& chemin);
  // The bytes of a table made of these regions, lexemes and groups (the
  // build's writer and the tests' fixtures).
  static std::vector<std::uint8_t> Ecris(const std::vector<std::uint8_t> (&regions)[kNbRegions],
                                         const std::vector<LexemeCooc>& lexemes,
                                         const std::uint16_t (&groupes)[kNbGroupesCooc]);

  std::span<const std::uint8_t> DonneRegion(Region r) const { return regions_[r]; }
  // The offset in EntreesCooc of group id (1-17); 0 when the group is empty.
  std::uint16_t DonneGroupe(std::uint32_t id) const { return id >= 1 && id <= kNbGroupesCooc ? groupes_[id - 1] : 0; }
  // The lexeme of a word number, or null.
  const LexemeCooc* TrouveLexeme(std::uint32_t noMot) const;
  std::size_t NbLexemes() const { return lexemes_.size(); }

 private:
  TableCooc() = default;
  void Verifie(const std::string& nom) const;

  std::vector<std::uint8_t> octets_;
  std::span<const std::uint8_t> regions_[kNbRegions];
  std::uint16_t groupes_[kNbGroupesCooc] = {};
  std::vector<LexemeCooc> lexemes_;
};

// The process-wide table: null until installed.
std::shared_ptr<const TableCooc> DonneTableCooc();
void InstalleTableCooc(std::shared_ptr<const TableCooc> table);
