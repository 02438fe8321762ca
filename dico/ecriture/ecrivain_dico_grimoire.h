// Writer of the seven files of the main French dictionary.
//
// A compiler (or a test) feeds the words and the forms, then calls Ecris:
//
//   rdico::EcrivainDicoGrimoire e;
//   rdico::MotEcrit chat;  chat.NoCateg = 45;  ...
//   e.AjouteMot(1201, chat);                       // word parts, any order
//   rdico::EntreeFormeEcrite f;  f.NoMot = 1201;  f.Lemme = "chat";
//   f.Flexions = {{17}};  f.Info = 0x1 | 0x2 | 0x4;
//   e.AjouteForme("chat", {f});                    // spellings strictly ascending
//   ...
//   e.Ecris(kdt::UniChemin("/chemin/Dicos"));      // the seven files
//
// Spellings are given in strictly ascending UTF-16 code-unit order (compare
// std::u16string), each once with all its homograph entries in order; the
// n-th spelling gets form number n - 1. Derived data are computed by Ecris:
// the lemma's form number of each entry (NoSupplementaire, from `Lemme`), the
// homograph word numbers of each form, the form of each word number (its
// entry flagged 0x4, else its first entry), the whole-word automaton (the
// spellings that contain a space), the anagram automaton (the letters of each
// spelling, sorted) and the form-by-number index.
//
// Limits checked (kdt::exceptions::Exception otherwise): word numbers 1 to
// 197919 for words; form number and homograph index must fit the 24 bits of a
// form number with index; at most nine inflections an entry; at most 255
// entries a form; a lemma must be one of the spellings.
//
// Memory: entries are serialised as they come; a lexicon of half a million
// forms takes a few hundred megabytes at most. Single-threaded.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "dico/formes/valeur_trait.h"
#include "kdt/chaine.h"
#include "kdt/chemin.h"
#include "verbule/infos_encyclopediques.h"

namespace rdico {

struct AttributEcrit {
  std::uint16_t Code = 0;   // 15 bits
  bool SansValeur = false;  // present without a value
  ValeurTrait Valeur;       // written in the value area
};

struct DescripteurEcrit {
  std::uint16_t Code1 = 0;  // 0: not written (bit 14)
  std::uint16_t Code2 = 0;  // 14 bits
  std::uint8_t Octet = 0;
  std::uint8_t Poids = 128;
  bool SansValeurs = false;  // bit 15: no values
  ValeurTrait Valeur1;
  ValeurTrait Valeur2;
};

// One inflection of an entry: number 0 or 17..79 (16 + 1..63), spelling
// systems (bit 0 traditional, bit 1 rectified), group.
struct FlexionEcrite {
  std::uint8_t NoFlexion = 0;
  std::uint8_t Regions = 3;
  std::uint8_t Groupe = 0;
};

// Form part of one homograph entry.
struct EntreeFormeEcrite {
  std::uint32_t NoMot = 0;
  std::uint32_t NoMotRepresentant = 0;  // 0: the word itself
  kdt::ChaineN Lemme;                   // spelling of the canonical form (null: the form itself)
  std::uint8_t NoVariante = 0;
  std::uint8_t OctetEntree = 0;
  std::vector<FlexionEcrite> Flexions;  // at most nine
  std::uint32_t Info = 0x3;             // form flags (0x1 traditional, 0x2 rectified, 0x4 canonical, ...)
  kdt::ChaineN Motif;                   // stored spelling pattern, written when Info has 0x20
  std::vector<DescripteurEcrit> Descripteurs;
  std::vector<AttributEcrit> Attributs;
};

// Word part, shared by the forms of one word.
struct MotEcrit {
  std::int8_t OctetSigne = 0;
  std::uint8_t NoRang = 0;
  std::uint16_t NoCateg = 0;
  std::uint8_t OctetMotA = 0;
  std::uint32_t Info = 0;
  std::uint32_t LongueurPrefixe = 0;
  std::uint32_t LongueurSuffixe = 0;
  std::uint8_t OctetMotB = 0;
  std::uint8_t GenreNombre = 0;
  std::uint32_t NoMotAnnexe = 0;
  std::vector<AttributEcrit> Attributs;
  std::vector<std::vector<AttributEcrit>> AttributsParVariante;
  std::vector<DescripteurEcrit> Descripteurs;
};

class EcrivainDicoGrimoire {
 public:
  EcrivainDicoGrimoire();
  ~EcrivainDicoGrimoire();
  EcrivainDicoGrimoire(const EcrivainDicoGrimoire&) = delete;
  EcrivainDicoGrimoire& operator=(const EcrivainDicoGrimoire&) = delete;

  // The word part of `noMot` (1 to 197919), once each.
  void AjouteMot(std::uint32_t noMot, const MotEcrit& mot);
  // A spelling and its homograph entries (1 to 255). Returns its form number.
  std::uint32_t AjouteForme(const kdt::ChaineN& forme, const std::vector<EntreeFormeEcrite>& entrees);
  // Word numbers with compound words (block 1 of the advanced-search index).
  void AjouteMotCompose(std::uint32_t noMot);
  // Word numbers of the locutions that contain a word (block 12).
  void AjouteLocutionsPourMot(std::uint32_t noMot, const std::vector<std::uint32_t>& noMotsLocutions);
  // Sense numbers of a word (the senses listing of the advanced-search index).
  void AjouteSensMot(std::uint32_t noMot, std::vector<std::uint8_t> sens);
  // Small words of the whole-word search.
  void AjoutePetitMot(const kdt::ChaineN& mot);
  // Texts of the encyclopedic-information numbers (ascending, as automaton).
  void AjouteInfoEncyclopedique(const kdt::ChaineN& texte);
  // Encyclopedic filters of a word number, once each.
  void AjouteFiltresEncyclopediques(std::uint32_t noMot, const ListeInfoFiltreEncyclopedique& filtres);
  // Phonetic keys of form `noForme` (internal phonetic code, reading
  // order), for every homograph entry, with their regions (1 Quebec, 2
  // France, 3 both): stored reversed in the phonetic automaton of the
  // advanced-search index, a key's records (word, form with index, regions)
  // cut at 255.
  void AjoutePhonetiques(std::uint32_t noForme, const std::vector<kdt::ChaineN>& cles, std::uint8_t regions = 3);
  // Without the form-by-number index file content (an empty file 4).
  void SansIndexFormes() { avecIndexFormes_ = false; }

  std::uint32_t NbFormes() const;
  // Writes the seven files into `dossier` (created if needed) under the
  // framework's file names. The writer is spent afterwards.
  void Ecris(const kdt::UniChemin& dossier);

 private:
  struct Prive;
  std::unique_ptr<Prive> p_;
  bool avecIndexFormes_ = true;
};

}  // namespace rdico
