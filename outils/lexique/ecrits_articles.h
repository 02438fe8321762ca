// Writers of the compiler's article-data files: the trigram table, the
// homophones data and the word-information file. Each raises ErreurLexique
// (or kdt::exceptions::Exception from the format writers) when it cannot.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "outils/lexique/lexique.h"
#include "verbule/donnees_homophones.h"

namespace lexique {

// For each pair of letters of the spellings (in small letters), the letters
// that follow it, in code-unit order; only letters the trigram code knows.
std::map<std::u16string, std::u16string> SuitesTrigrammes(const Compilateur& c);
void EcritTableTrigrammes(const Compilateur& c, const std::string& chemin);

// The lexicon's homophone groups ("group<TAB>spelling" lines) as members:
// every (word, inflection) of every spelling of a group that the compiler
// kept; groups left without a member are dropped.
std::vector<std::vector<Homophone>> GroupesHomophones(const Compilateur& c, const std::string& homophonesLexique);
void EcritDonneesHomophones(const Compilateur& c, const std::string& homophonesLexique, const std::string& chemin);

// The word-information file: the lexicon has neither alert texts nor word
// records, so every section and the word block are empty.
void EcritInfosMots(const std::string& chemin);

}  // namespace lexique
