// Writers of the lexicon compiler's outputs, from a finished Compilateur.
//
// Each function writes one file (or two for the fixed-word table) and raises
// ErreurLexique when it cannot. Probabilities are base-10 logarithms, the
// base of the language models.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "outils/lexique/lexique.h"

namespace lexique {

// Every entry, one line a (spelling, word): spelling, word number, lemma,
// category, inflections "no:regions,…", form flags, word flags, gender-number
// byte, attributes "code[=value],…", descriptors "class,…".
void EcritEntrees(const Compilateur& c, const std::string& chemin);
// The fixed words: number, enumerator, text, category, word number, origin, note.
void EcritMotsFixes(const Compilateur& c, const std::string& chemin);
// The C++ of TableMotsFixes: DOSSIER/table_mots_fixes.h and .cpp.
void EcritTableMotsFixesCpp(const Compilateur& c, const std::string& dossier);
// Word and category unigram models in the framework's format, into the
// dictionaries folder.
void EcritModeles(const Compilateur& c, const std::string& dossierDicos);
// Log-probability of a lower-cased spelling given its category and inflection,
// keyed "spelling|category_inflection" (no number after "_" for inflection 0),
// in ascending key order.
std::vector<std::pair<std::u16string, float>> ProbabilitesReaccentuation(const Compilateur& c);
// The co-occurrence table of the verbs (cooc/table_cooc.h) made from their
// construction codes; returns the number of verbs it describes.
std::size_t EcritTableCooc(const Compilateur& c, const std::string& chemin);
// What the compiler kept, dropped and could not express, as text.
std::string Rapport(const Compilateur& c);

// The entries in key order with their look-up index (IndexProbMotCateg::Ecris),
// and the control trailer.
void EcritProbabilitesReaccentuation(const std::vector<std::pair<std::u16string, float>>& entrees,
                                     const std::string& chemin);

}  // namespace lexique
