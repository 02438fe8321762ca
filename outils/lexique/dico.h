// The seven main-dictionary files made from a finished Compilateur, through
// rdico::EcrivainDicoGrimoire. Raises ErreurLexique or
// kdt::exceptions::Exception when it cannot.
#pragma once

#include <string>

#include "outils/lexique/lexique.h"

namespace lexique {

struct BilanDico {
  std::size_t formes = 0, entrees = 0;
  std::size_t entreesDedoublees = 0;  // forms of more than nine inflections
  std::size_t lemmesHorsFormes = 0;   // entries whose lemma is no spelling (first form taken)
};

// The seven files into the dictionaries folder.
BilanDico EcritDico(const Compilateur& c, const std::string& dossierDicos);

// The inflections-and-variants file: a sorted record index keyed by word
// number (Elias count, key width 3, address width 4, Elias data size, the
// entries, the data). A word's record: the 3-byte pair of its canonical form,
// an Elias count of inflections, each an inflection number byte and a 3-byte
// pair, then an Elias count of variants (0: the lexicon links none). A pair is
// form number × 8 + regions (bit 0 traditional, bit 1 rectified); form numbers
// are those of EcritDico (ranks of the spellings in UTF-16 order).
void EcritFlexionsVariantes(const Compilateur& c, const std::string& chemin);

}  // namespace lexique
