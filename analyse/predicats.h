// Predicates on trees shared by the parser, the rules and the checks.
// Plain functions, read-only on the trees; any parser's thread.
#pragma once

class SArbre;
class Segment;

// Repetitions: a word tree that may start a repeated sequence; two word
// trees that may follow each other in one; the pair test of a repetition's
// words (x of the first occurrence, y of the second).
bool PeutCommencerRepetition(SArbre* arbre);
bool PeutSuivreDansRepetition(SArbre* precedent, SArbre* arbre);
bool AccepteRepetition(SArbre* x, SArbre* y);

// The decision of a segment's state from a candidate tree: the sentence-form
// test, and the state rule for a segment of kind 5 or a quoted segment.
bool EstFormeDePhrase(SArbre* arbre);
int EtatSegmentSelonArbre(SArbre* arbre, Segment* segment, bool genre5, bool entreGuillemets);
