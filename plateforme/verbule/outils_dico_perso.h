// What the framework offers the language modules for their personal-
// dictionary words: case changes and word-separator tests of a text, the
// words that take no elision by default, the texts of the alerts that refuse
// a word, and an imported entry as the importer hands it over (XML values by
// tag, or tab-separated columns).
//
// Free functions are pure and may run on any thread. An import entry is a
// plain value owned by the importer; language modules only read it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/chaine_localisable.h"

namespace chaineling {

// A separator after which a word starts, for the case changes: blank,
// hyphen (also U+2011), full stop, apostrophe.
bool EstSeparateurDebutDeMot(char16_t c);
// The text with its first letter and every letter after a separator
// capitalised (Majusculise) or lowered (Minusculise); the rest unchanged.
kdt::ChaineN MajusculiseDebutEtApresSep(const kdt::ChaineN& texte);
kdt::ChaineN MinusculiseDebutEtApresSep(const kdt::ChaineN& texte);
// A word separator (blank, hyphen, apostrophe) neither first nor last.
bool ContientUnSeparateurDeMotAuMilieu(const kdt::ChaineN& texte);

}  // namespace chaineling

namespace rdico {

// True when no elision can occur before the text, so that the trait
// "prevents elision" means nothing for it: it does not start with a vowel
// (accented or not) or an h. An empty text takes none.
bool ElisionInterditeParDefaut(const kdt::ChaineN& texte);

// The alerts of the framework's table that refuse a personal word (the
// number a language module's EstUneConfigLegale gives): 1 an empty word,
// 16 gender-number forms that fit no pattern, 17 a verb without its
// conjugation model or not ending like it, 18 a prefix ending with a hyphen.
// Any other number gives the text of alert 1.
ChaineLocalisable DonneAlerteChaineLing(int alerte);

// One imported entry: its values by XML tag, or its tab-separated columns.
class ImportIntermediaireDicoPerso {
 public:
  static ImportIntermediaireDicoPerso DepuisXML(std::vector<std::pair<kdt::ChaineN, kdt::ChaineN>> valeurs);
  static ImportIntermediaireDicoPerso DepuisColonnes(std::vector<kdt::ChaineN> colonnes);

  bool EstXML() const { return estXML_; }
  // The value of the first element of that tag; the empty text when none
  // (or when the entry is tabulated).
  kdt::ChaineN FlexionXML(const kdt::ChaineN& balise) const;
  // The column's value; the empty text past the last column (or for an XML entry).
  kdt::ChaineN FlexionTabulee(int colonne) const;

 private:
  bool estXML_ = false;
  std::vector<std::pair<kdt::ChaineN, kdt::ChaineN>> valeurs_;
  std::vector<kdt::ChaineN> colonnes_;
};

}  // namespace rdico
