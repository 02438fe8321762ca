// Case variants beside exact readings: a reading that only differs by case
// from one read exactly as typed over at least its span says nothing more.
#pragma once

#include <vector>

class Mot;

// `v` is a case variant (lexical trait 20) that a reading of `lectures`,
// read in the typed case with no correction, covers up to its end.
bool EstCouverteParLectureExacte(const Mot& v, const std::vector<Mot*>& lectures);
