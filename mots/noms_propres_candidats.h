// Whether a reading may also be a name: the verb side of the question (the
// reading's own side is `Mot::DemandeLectureNomPropre`). No effect; any
// thread that owns the readings.
#pragma once

class ContexteAnalyse;
class Mot;

// A verb reading that may stand as a name (a capitalised form away from the
// sentence start, or an unknown word alone in its segment).
bool VerbePeutEtreNomPropre(ContexteAnalyse* contexte, Mot* m);

// The reading stands between a matching pair of signs.
bool EstEncadreParPaire(Mot* m);
