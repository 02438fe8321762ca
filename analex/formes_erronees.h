// Erroneous forms and usages of the reading checks. Each runs on the
// analysing thread of the Analex it is given, on one reading of the
// position being checked; a replacement it files belongs to the Analex.
#pragma once

class Analex;
class ContexteAnalyse;
class Mot;

// `r` has an erroneous-form trait that counts in the author's region
// (58; 3153 outside Québec/Canada; 3159 there): the correct word replaces it
// (an «h.» ending the segment is only taken out); false when `r` has none.
bool VerifieFormeErronee(Analex& a, Mot* r);
// Impertinent agreement (trait 56) or plural misuse (57): the word the
// trait names replaces `r`, which is taken out; false without either trait.
bool VerifieUsageImpertinent(Analex& a, Mot* r);
// Heuristic of ours: a colour named after a thing stays invariable
// («des yeux marron», «des chaussures orange»); the plural typed for it is
// read as the noun's plural («oranges») or, for «marron», whose lexicon word
// also holds the agreeing sense of «esclave marron», as that adjective's
// plural. When the text without its final «s» is a colour adjective whose
// singular spelling is also plural, that adjective is filed over the noun
// (which keeps its reading) or over the adjective (which goes), with the
// detection of an invariable colour.
bool VerifieCouleurInvariable(Analex& a, Mot* r);
// The text typed for `r` is its form followed by an agreement ending «e», «s»
// or «es» («participés» read as «participé»).
bool EstFormeProlongeeParAccord(const Mot& r);
// Anglicisms, calques and pleonasms (their usage alerts).
void VerifieAnglicisme(Analex& a, ContexteAnalyse* contexte, Mot* r);
void VerifieCalque(Analex& a, ContexteAnalyse* contexte, Mot* r);
void VerifiePleonasme(Analex& a, ContexteAnalyse* contexte, Mot* r);
