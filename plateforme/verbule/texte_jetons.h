// The typed text of a span of a sentence's tokens, written into a caller's
// text (PhraseImpl::DonneTexte gives it as a new one): a reading that takes
// the text of its span again reuses a buffer instead of allocating one.
#pragma once

#include "kdt/chaine.h"

class PhraseImpl;

// `sortie` becomes the typed text of tokens debut to fin - 1, with one blank
// after each token typed apart from the next, on the storage it already has.
void EcritTexteJetons(const PhraseImpl& phrase, int debut, int fin, kdt::ChaineN& sortie);
