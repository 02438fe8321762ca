// Small text utilities of the message builders: the pronominal infinitive of
// a verb and the form of a text with its ligatures written out. Pure
// functions; any thread.
#pragma once

#include "kdt/chaine.h"

// The verb with «se» or «s’» in front (by its first letter), any reflexive
// pronoun or «auto(-)» prefix it had first removed: «s’autodéterminer» gives
// «se déterminer», «habiller» «s’habiller». An empty verb stays empty.
kdt::ChaineN DonneInfinitifPronominal(const kdt::ChaineN& verbe);
// `sortie` := the text with its ligatures written out; returns `sortie`.
kdt::ChaineN& DonneFormeDeligaturee(const kdt::ChaineN& texte, kdt::ChaineN& sortie);
