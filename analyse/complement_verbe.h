// The verb's argument test against another reading: its co-occurrence lists
// (mots/complement_cooccurrent.h). No effect; the analyser's thread.
#pragma once

class ContexteAnalyse;
class Mot;

// (context, verb reading, other reading, flag) Whether the verb admits the
// other reading as its complement; false for readings that are not verbs.
// The flag is accepted for the callers' shape and changes nothing.
bool VerifieComplementVerbe(ContexteAnalyse* contexte, Mot* verbe, Mot* autre, bool option);
