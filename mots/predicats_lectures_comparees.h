// Comparison of two readings: compatible alternatives and homographs: word predicates of the
// shared predicate library (plain functions of a reading, handed to the word searches or called
// directly). None has an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// decided step by step in the body
bool SontFormesCompatibles(Mot* a, Mot* b);
// SontFormesCompatibles and A not doubtful
bool SontFormesCompatiblesEtNonDouteuse(Mot* a, Mot* b);
// SontFormesCompatibles, A not doubtful, and A's percentage 78 or more
bool SontFormesCompatiblesEtProbable(Mot* a, Mot* b);
// SontFormesCompatibles and not (A passes Mot::EstCategorie151Ou206Filtre …
bool SontFormesCompatiblesSaufPremierePersonneDrapeau2(Mot* a, Mot* b);
// not Mot::EstDrapeau25OuUsageRegional of A, not EstCategNomPropre68EtNeufInfosFlexion of A …
bool SontFormesCompatiblesSaufRegionalOuNomPropre(Mot* a, Mot* b);
// another reading at the word's start position passes SontFormesCompatiblesEtNonDouteuse with the word as …
bool AAutreLectureCompatibleNonDouteuse(Mot* m);
// EstHomographeAutreAccord with the options (gender compared, doubtful readings tested, genders differ …
bool EstHomographeAutreGenre(Mot* a, Mot* b);
// the same with the options (gender compared, doubtful readings tested, masks disjoint, origin 3 not tested …
bool EstHomographeGenreDisjoint(Mot* a, Mot* b);
// EstHomographeAutreAccord with the options (gender compared, doubtful readings tested, masks disjoint …
bool EstHomographeGenreDisjointHorsOrigine3(Mot* a, Mot* b);
// B has trait 1227, or B has trait 287 and Mot::ATraitPourSaFlexion(287) …
bool EstHomographeGenreDisjointDouteux(Mot* a, Mot* b);
// steps 1, 2, 4, 5 and 7 of EstHomographeAutreAccord (no doubtful-reading step, no origin test) …
bool EstHomographeAutreGenreSansDoute(Mot* a, Mot* b);
// A's end position is after B's end position
bool FinitApres(Mot* a, Mot* b);
// same dictionary word number, equal forms, and the same value of Mot::EstDrapeauMorpho0
bool EstMemeMotMemeForme(Mot* a, Mot* b);
