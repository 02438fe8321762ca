// Language-model scores of a stretch of the sentence with a word replaced,
// the choice of the likeliest of several texts, and the final weighting of
// a tree by a factor; the parts of the tree scores that read only the
// sentence and the model.
//
// Free functions without state; the model is the caller's (its parser's).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "kdt/chaine.h"

class PhraseImpl;

// The score of a text under the parser's word model (higher is likelier).
using ScoreTexte = std::function<double(const kdt::ChaineN&)>;

// The typed text of tokens [a, b) in which the text of tokens [debutR, finR)
// (a word inside the stretch) is replaced by `remplacement`: the typed text
// before the word, the replacement, the typed text after it. Null (and the
// score 0, without calling the model) when the word is not inside.
bool TexteAvecRemplacement(const PhraseImpl& phrase, int a, int b, int debutR, int finR,
                           const kdt::ChaineN& remplacement, kdt::ChaineN& texte);
double ScoreAvecRemplacement(const PhraseImpl& phrase, int a, int b, int debutR, int finR,
                             const kdt::ChaineN& remplacement, const ScoreTexte& score);

// Index of the candidate with the highest score (the first on ties), or -1
// for an empty list. One candidate is taken without scoring.
int ChoisitMeilleure(const std::vector<kdt::ChaineN>& candidats,
                     const std::function<double(const kdt::ChaineN&)>& score);

// A weight byte scaled by a factor of 128ths (weight × k >> 7).
inline std::uint8_t PoidsFinal(std::uint8_t poids, std::uint8_t facteur) {
  return static_cast<std::uint8_t>((poids * facteur) >> 7);
}
