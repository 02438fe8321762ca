// The lemma lists the checks consult, kept in the lexicon: trait 4981 of
// ours, given by the lexicon sources, whose value's bits file a word in them.
#pragma once

#include <cstdint>

#include "mots/mot.h"

inline constexpr typTrait kTraitListesDeLemmes = 4981;

enum ListeDeLemmes : std::int32_t {
  // Verbs of opinion: negated, their «que» clause is normally in the subjunctive.
  kListeVerbesDOpinion = 1,
  // Verbs of saying, knowing and holding true: affirmed, their «que» clause is in the indicative.
  kListeVerbesDeLIndicatif = 2,
  // Nouns of an element of a screen interface, whose label follows them («la touche Entrée»).
  kListeNomsDElementDInterface = 4,
  // Verbs of pressing a key or a button («cliquer sur», «appuyer sur»).
  kListeVerbesDAppui = 8,
  // Verbs of price, weight or duration whose measure is no direct object («les euros que ça m'a coûté»).
  kListeVerbesDeMesure = 16,
};

// The word is filed in lemma list `liste`.
inline bool EstDansListe(const Mot* w, ListeDeLemmes liste) {
  return w && (w->ValeurEntiereAttribut(kTraitListesDeLemmes) & liste) != 0;
}
