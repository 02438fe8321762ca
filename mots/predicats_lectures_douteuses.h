// Doubtful and probable readings, comma predicates: word predicates of the shared predicate
// library (plain functions of a reading, handed to the word searches or called directly). None has
// an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// A reading to distrust in analysis: trait 1224, 1223 or 1227; 3578 for a
// writer of Québec/Canada; 3613 on a masculine-only reading; 287 when its
// value lists the reading's own inflection.
bool EstLectureDouteuse(Mot* m);
// EstLectureDouteuse, or the percentage byte is 77 or less: the exact
// negation of EstLectureProbable.
bool EstLectureDouteuseOuPasPourcentageSup77(Mot* m);
// The probable reading that the predicates called probable share: not
// doubtful and a percentage byte above 77.
bool EstLectureProbable(Mot* m);
// A percentage above 77, no lexeme flag 3 and not EstLectureDouteuse.
bool EstPourcentageSup77SaufLexie59NiLectureDouteuse(Mot* m);
// category 184 (CategVirgule)
bool EstCategVirgule(Mot* m);
// category 184 and no reading at all to the right (the search is made with a predicate that accepts every reading)
bool EstCategVirguleSansMotADroite(Mot* m);
// category 184, or EstCategConjonctionParmi8 (one of the categories 157, 164, 168, 167, 155, 165, 166, 172)
bool EstCategVirguleOuConjonctionParmi8(Mot* m);
// category 184, or category 176 (CategGuillemet) for which Mot::EstSigneOuvrant is false …
bool EstCategVirguleOuGuillemetFermant(Mot* m);
