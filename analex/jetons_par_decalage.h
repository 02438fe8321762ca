// Token positions of text offsets, found by halving: token starts never
// decrease along a phrase (an extra token starts where its host does), so a
// search over a long segment costs a few steps instead of a walk from its start.
#pragma once

#include "verbule/phrase.h"

// The first token of [debut, fin) that starts at or after the offset
// `decalage` in the phrase text, else `fin`.
inline int PremierJetonDebutantDes(const PhraseImpl& phrase, int debut, int fin, int decalage) {
  while (debut < fin) {
    const int milieu = debut + (fin - debut) / 2;
    if (phrase.DebutJetonDansTexteOrigAnalyse(milieu) < decalage)
      debut = milieu + 1;
    else
      fin = milieu;
  }
  return debut;
}
