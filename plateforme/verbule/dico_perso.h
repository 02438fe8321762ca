// The framework's personal dictionaries as the lexical analysis searches
// them: each answers the spellings it holds inside a searched text and gives
// the canonical form of a word number.
//
// A personal dictionary is installed in the user context and shared
// read-only once built; its searches may run on several threads at once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/recherche_dico.h"

namespace rdico {

class InfoFormeCanoniqueDicoPerso;

// One answer: where the spelling lies in the searched text (offsets, end
// exclusive), the spelling as the dictionary holds it and its word number.
struct ResultatDicoPerso {
  std::uint16_t debut = 0;
  std::uint16_t fin = 0;
  kdt::ChaineN forme;
  std::int32_t noMot = 0;
  // The inflection types (the language's) of the word's forms spelled so;
  // empty when the dictionary does not tell them.
  std::vector<std::uint8_t> types;
};

// A spelling a dictionary holds: its text, word number and inflection types.
struct GraphieDicoPerso {
  kdt::ChaineN graphie;
  std::int32_t noMot = 0;
  std::vector<std::uint8_t> types;
};
// Every spelling of `graphies` found at a word start of `texte` and ending at
// a word end, ignoring case, longest first at each start, into `resultats`
// (emptied first). With `triees` the spellings are sorted (stably) by their
// lower-cased first character (TrieGraphiesDicoPerso), and only those of the
// character at each start are tried.
void ChercheGraphiesDansTexte(const kdt::ChaineN& texte, const std::vector<GraphieDicoPerso>& graphies,
                              std::vector<ResultatDicoPerso>& resultats, bool triees = false);
void TrieGraphiesDicoPerso(std::vector<GraphieDicoPerso>& graphies);

// The canonical form of a personal word: its text, its personal category,
// the dictionary category it reads as, and whether it belongs to a
// multilingual dictionary.
struct FormeCanoniqueDicoPerso {
  kdt::ChaineN texte;
  std::uint8_t categoriePerso = 0;
  std::uint16_t categorie = 0;
  bool multilingue = false;
  // A verb's conjugation model, -1 when none is known.
  std::int32_t modeleConjugaison = -1;
  // The gender-number spellings of a word that has them (masculine singular,
  // masculine plural, feminine singular, feminine plural; empty: no such
  // form), and whether the dictionary gives them.
  std::array<kdt::ChaineN, 4> formesGenreNombre;
  bool avecFormesGenreNombre = false;
};

class RechercheDicoPerso {
 public:
  virtual ~RechercheDicoPerso() = default;
  // Languages the dictionary serves (bit 1: French).
  virtual int Langues() const { return 2; }
  // False for a dictionary without canonical forms (its answers are skipped).
  virtual bool AvecInfoFormeDicoPerso() const { return true; }
  // The spellings found in `texte`, in the dictionary's order; `resultats` is emptied first.
  virtual void DonneMots(const kdt::ChaineN& texte, const OptionsRechercheDico& options,
                         std::vector<ResultatDicoPerso>& resultats) const = 0;
  // The canonical form of a word number; false when there is none.
  virtual bool DonneFormeCanonique(std::int32_t noMot, FormeCanoniqueDicoPerso& sortie) const = 0;
  // The word of that number as the dictionary keeps it; null when it has
  // none or keeps no such words.
  virtual std::shared_ptr<const InfoFormeCanoniqueDicoPerso> DonneInfoFormeCanonique(std::int32_t) const {
    return nullptr;
  }
};

}  // namespace rdico
