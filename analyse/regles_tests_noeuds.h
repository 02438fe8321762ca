// Small reads of a node's head word that the rule tests share: each is
// false for a null node or a node without a word. Read-only; any parser's
// thread.
#pragma once

#include <cstdint>

#include "analyse/sarbre.h"
#include "mots/mot.h"

// The head word is the fixed word.
inline bool EstMotDuNoeud(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
// The head word is of the category (or of the group the code names).
inline bool ACategorieDeMot(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
// The node's verbal mode mask has a personal mode (bit 1, 2 or 4).
inline bool EstModeVerbalPersonnel(SArbre* n) { return n && (n->DonneTraitsVerbaux() & 7) != 0; }
