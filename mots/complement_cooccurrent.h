// Whether a verb admits a reading as its complement through its co-occurrence
// lists (kinds 1, 2 and 8). No effect; the analyser's thread, which owns both
// readings.
#pragma once

class ContexteAnalyse;
class Mot;

// The verb reading's co-occurrence lists of kind 1, 2 or 8 hold `autre`;
// false for readings that are not verbs.
bool AdmetComplementCooccurrent(ContexteAnalyse* contexte, Mot* verbe, Mot* autre);
