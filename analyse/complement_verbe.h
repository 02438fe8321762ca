// The verb's argument test against another reading (the lexicon gives no
// argument frames yet: no reading is admitted). The analyser's thread.
#pragma once

class ContexteAnalyse;
class Mot;

// (context, verb reading, other reading, flag) Whether the verb admits the
// other reading as its complement; false for readings that are not verbs.
bool VerifieComplementVerbe(ContexteAnalyse* contexte, Mot* verbe, Mot* autre, bool option);
