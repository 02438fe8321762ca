// Tests of the verb side of a detached epithet that no shared header
// declares yet. Pure tests of the nodes (the context is read, never
// changed); any thread that owns the nodes.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class SArbre;

// A participle or adjective of syntactic trait 21 set off before its verb
// (relation 152) that reads as no probable verb.
bool EstEpitheteDetacheeParticipe(SArbre* noeud, std::uint16_t relation);
// A group of category 286 with a left dependant 131, «de plus» (328), or the
// comparative «plus» or «moins» (null: false).
bool EstIncidentOuDePlus(SArbre* noeud);
class Mot;
// The reading is the participle (205) of «croire»; the second argument is
// unused (a reading test of SArbre::AAutreLectureMemeEtendue).
bool EstCroireParticipe205(Mot* m, void*);
