// Word, node and link predicates of the punctuation, spacing and capital
// checks, handed to the reading searches or called directly. None changes
// anything; they run on the thread that owns the readings and nodes.
#pragma once

#include "mots/predicats_ponctuation_limites.h"

class Mot;
class SArbre;

// ---- Readings --------------------------------------------------------------------------------
// A closing parenthesis, or a number, identifier, symbol, all-capitals word or
// capitalised word of information 1674 right before one («1)»).
bool EstParentheseFermanteOuContenu(Mot* m);
// Category 180 (final points) or 187 (semicolon).
bool EstCategPointOuPointVirgule(Mot* m);
// A semicolon: category 187, or the form «;» (the dictionary files it under 180).
bool EstPointVirgule(const Mot* m);
// A final point or semicolon, or the sentence-segment placeholder «zzsegment»
// whose form ends with «!», «?», «.» or «…».
bool EstSigneFinalOuPoints(Mot* m);
// Begins with a capital and does not start its segment.
bool EstMajusculeHorsDebutDeSegment(Mot* m);
// A noun (45) with dictionary trait 1180.
bool EstNomTrait1180(Mot* m);
// «terrer» in the singular, first or second person, tense bit 1 and mood bit 1.
bool EstFormeTerreDuVerbe(Mot* m);
// A list dash: "—", "–", "-" or the non-breaking hyphen.
bool EstTiretDeListe(Mot* m);

// ---- Nodes -----------------------------------------------------------------------------------
// B starts right after A's head word, or right after an epithet (relation
// 150) that immediately follows A.
bool EstContigu(SArbre* a, SArbre* b);
// The node is interrogative: syntactic trait 11, 12 or 14 without 13; a
// coordination answers by its members (one suffices).
bool EstNoeudInterrogatif(SArbre* n);
