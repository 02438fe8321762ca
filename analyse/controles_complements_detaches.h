// Checks of a complement detached after an adverb or a group (relation 135,
// «heureusement, demain»), that the context class does not declare. They
// read the nodes; the member test scales the context's `poids`. The parsing
// thread.
#pragma once

class ContexteAnalyse;
class SArbre;

// True refuses the pair head / detached complement: an infinitive, a month
// alone, an excluded adverbial pair, a member that may not stand detached,
// «fois», or «tout» before a complement of trait 3694.
bool RefuseComplement135(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// True refuses: the pairs of an adverb and its complement, of a restriction,
// of a date, of «ici» and of repeated adverbs that other relations build.
bool EstPaireAdverbialeExclue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// False refuses a member of the pair (either side); may halve the weight or
// scale it by 96 or 108 for a group that does not stand alone.
bool EstMembreComplement135Admis(ContexteAnalyse* contexte, SArbre* membre);
