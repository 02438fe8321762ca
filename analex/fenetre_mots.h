// The word window that the lexical analyser scores with the language model.
#pragma once

#include <cstddef>
#include <vector>

#include "kdt/chaine.h"

// The n words around a middle: the middle itself when it has n words, its
// central n words when it has more, else the middle with up to half the
// missing words from the end of the left context and the rest from the
// start of the right one.
std::vector<kdt::ChaineN> ConstruitFenetreMots(const std::vector<kdt::ChaineN>& gauche,
                                               const std::vector<kdt::ChaineN>& droite,
                                               const std::vector<kdt::ChaineN>& milieu, std::size_t n);
