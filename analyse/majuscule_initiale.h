// The two segment tests that SArbre::EvalueMajusculeInitiale needs (whether
// the first word of a node is written with a capital for a reason).
#pragma once

class Segment;

// Some text (a letter or a digit) stands before the segment in its
// sentence: opening punctuation and blanks are not text.
bool SegmentADuTexteAGauche(const Segment* s);

// The segment is between quotation marks and, blanks and opening
// quotation marks passed over, a colon comes right before it.
bool SegmentEntreGuillemetsEtPrecedeDeDeuxPoints(const Segment* s);
