// Node tests of the nominal complements of verbs that the rest of the checks
// share. Pure tests of the nodes; the parser's thread.
#pragma once

class SArbre;

// The node is a partitive determiner (category 254), a plural determiner of
// trait 1064, or with the option a possessive one (253); false for none.
bool EstCategorie254Ou253(SArbre* noeud, bool option);
