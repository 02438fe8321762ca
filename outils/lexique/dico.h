// The seven main-dictionary files made from a finished Compilateur, through
// rdico::EcrivainDicoGrimoire. Raises ErreurLexique or
// kdt::exceptions::Exception when it cannot.
#pragma once

#include <cstddef>
#include <map>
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

// The inflections-and-variants file, through the French records: for every
// word its canonical form and its inflections; a word that has a variant
// (VariantesOrthographiques) has two, its own spelling then the other word's,
// each with its inflections. Form numbers are those
// of EcritDico (ranks of the spellings in UTF-16 order); regions bit 0
// traditional, bit 1 rectified. Returns the number of pairs of variants.
std::size_t EcritFlexionsVariantes(const Compilateur& c, const std::string& chemin);

// Words of one category whose canonical forms are of one spelling system
// only, traditional for one and rectified for the other, and that differ
// only by accents, hyphens and case (événement, évènement): each word index
// to the other's. Only unambiguous pairs are linked.
std::map<std::size_t, std::size_t> VariantesOrthographiques(const Compilateur& c);

}  // namespace lexique
