// Adverb tests that no caller declares elsewhere. Pure tests of the nodes;
// any thread. A true answer of RefuseToutDevantAdverbe and
// EstCombinaisonAdverbesExclue refuses.
#pragma once

class ContexteAnalyse;
class Mot;
class SArbre;

// «tout» T before the adverb A («tout doucement»).
bool RefuseToutDevantAdverbe(SArbre* a, SArbre* t);
// «ferme» after a head with a right dependant of trait 3924.
bool EstAdverbeFermeAvecComplement(SArbre* h, SArbre* a);
// Two adverbs X Y that cannot combine.
bool EstCombinaisonAdverbesExclue(SArbre* x, SArbre* y);
// X (trait 374 at 128, no own dependant) before an attribute of the verb V
// (trait 2658): sets *adjectif or *participe by the word after X.
bool EstAdverbeTrait374AvantAttribut(SArbre* x, SArbre* v, bool* adjectif, bool* participe);
// The verb V is transitive (trait 2681) and has no direct object (81) yet;
// the reading is a verb of trait 2681.
bool EstComplementDirectPossible(SArbre* v);
bool EstLectureVerbaleTransitive(Mot* m);
// The term A may not stress or extend H (relations 21, 135, 104, 261, 75):
// true refuses. The flag is the caller's final-attachment flag.
bool EstTermeRenforceRefuse(ContexteAnalyse* c, SArbre* h, SArbre* a, bool final);
// The adverb A may modify H: a sentence adverb, or an adverb of group 585,
// with only 321, 147 and 29 on its right (controles_rattachements_a_ecrire.cpp:
// true until written).
bool EstAdverbeModifieurAdmis(ContexteAnalyse* c, SArbre* a, SArbre* h);
