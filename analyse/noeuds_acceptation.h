// Node tests of the parser's coordination of trees and of its final choice:
// the heavy left dependant, the pronouns that end a group. Read the nodes
// and words only; any thread may call them on the trees it owns.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;
class SArbre;

// A left dependant `d` of `b` under relation `r` (link flags `lien`) that is
// too heavy to be shared by a coordination of verbs: a long nominal group,
// or one of «62», «63», «69» with a sister of the other two. With flag
// 0x100, true at once when `d` is no left dependant of `b`.
bool EstDependantGaucheLourd(SArbre* d, SArbre* b, std::uint16_t r, std::uint32_t lien);
// «nous», «vous», «moi», «toi», «y», or «lui» singular.
bool EstPronomPersonnelParmiListe(ContexteAnalyse* c, Mot* m);
