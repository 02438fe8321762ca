// Whether the first word of a node is written with a capital for a reason:
// the node's own capital rule, a dependant that calls for one, or a
// quotation introduced by a colon; and the two segment tests it needs.
#pragma once

class SArbre;
class Segment;

// Some text (a letter or a digit) stands before the segment in its
// sentence: opening punctuation and blanks are not text.
bool SegmentADuTexteAGauche(const Segment* s);

// The segment is between quotation marks and, blanks and opening
// quotation marks passed over, a colon comes right before it.
bool SegmentEntreGuillemetsEtPrecedeDeDeuxPoints(const Segment* s);

// SArbre::EvalueMajusculeInitiale on `n` in the segment `s` (null: no
// segment): 1 for a node without dependants of its own, 0 when the capital
// of its leftmost head is called for, 2 when it is not (or absent).
int EvalueMajusculeInitiale(SArbre* n, const Segment* s, bool avec321);
