// Predicates on trees shared by the parser, the rules and the checks.
// Plain functions, read-only on the trees; any parser's thread.
#pragma once

class ContexteAnalyse;
class SArbre;
class Segment;
class Tas;

// Repetitions: a word tree that may start a repeated sequence; two word
// trees that may follow each other in one; the pair test of a repetition's
// words (x of the first occurrence, y of the second).
bool PeutCommencerRepetition(SArbre* arbre);
bool PeutSuivreDansRepetition(SArbre* precedent, SArbre* arbre);
bool AccepteRepetition(SArbre* x, SArbre* y);

// The copies of a leaf that stand for a nominal word (categories 510, 511)
// or for the relative «qui» (460), entered into the chart of the context's
// parser beside the leaf (SArbre::CreeLecturesAlternatives).
void CreeLecturesAlternativesNominales(SArbre* feuille, ContexteAnalyse* contexte, Tas* tas);

// The decision of a segment's state from a candidate tree: the sentence-form
// test, and the state rule for a segment of kind 5 or a quoted segment.
bool EstFormeDePhrase(SArbre* arbre);
int EtatSegmentSelonArbre(SArbre* arbre, Segment* segment, bool genre5, bool entreGuillemets);
