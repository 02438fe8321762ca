// Whether a participle shows its agreement with a subject: a plain function of
// tree nodes that changes nothing, called on the parser's thread.
#pragma once

#include <cstdint>

class SArbre;

// A participle of gender `genre` and number `nombre` has a feminine or plural
// ending that `sujet` shares («elle revient épuisée»): an infinitive never
// agrees, so such a participle stands for no confused infinitive. False
// without a subject.
bool EstAccordVisibleAvecSujet(std::uint8_t genre, std::uint8_t nombre, SArbre* sujet);

// Heuristic of ours: `adjectif` is «seul» sharing a gender bit and a number bit
// with `sujet`, which it qualifies past the object too («elle a fait les
// courses seule», «nous avons fini le travail seuls»). False without a subject.
bool EstSeulAccordeAuSujet(SArbre* adjectif, SArbre* sujet);
