// Readings of dictionary forms for the lexical analyser: one form record
// becomes a candidate word reading (plain, with gender and number, or a verb
// reading) with its lexeme.
//
// Called on the thread of the analysis that owns `analex`; keeps nothing.
#pragma once

#include <memory>

#include "kdt/chaine.h"

class Analex;
class Mot;

namespace rdico {

class InfoFormeDicoFrancais;

// The reading of `info` over tokens [debut, fin): `forme` is the dictionary
// spelling, `texteEcrit` the text as typed, `formeCanonique` the lemma,
// `texteLecture` the text of the verb-ending check. A new reading owned by
// the caller, or null when the form yields none (no record, the "et où"
// filter, a verb reading equivalent to one already filed). With `finie`
// false, a verb reading made for an analyser stops before its comparison
// with the readings filed, for FinitLectureVerbe.
Mot* CreeMotPourInfoFormeDico(const kdt::ChaineN& forme, const kdt::ChaineN& texteEcrit,
                              const kdt::ChaineN& formeCanonique, int debut, int fin, Analex* analex,
                              const std::shared_ptr<InfoFormeDicoFrancais>& info, const kdt::ChaineN& texteLecture,
                              bool finie = true);

// Completes a verb reading made with `finie` false, or a copy of one placed
// on another occurrence of its text (Mot::Clone, option 32): it is compared
// with the readings filed, and a form that is a past participle and a finite
// form gives its finite reading too. The reading, or null when one already
// filed makes it redundant (it is then deleted).
Mot* FinitLectureVerbe(Analex& analex, Mot* mot);

// Marks a form that differs from the reading's text by case or accents only
// (lexical trait 25) and one that differs by its accents (trait 42).
void MarqueEcartsFormeTexte(Mot& mot);

// Whether the text holds a blank other than a space.
bool ContientAutreBlanc(const kdt::ChaineN& texte);
// The text with every blank made a space.
kdt::ChaineN BlancsEnEspaces(const kdt::ChaineN& texte);
// f(a, b) on the two texts with every blank read as a space: the texts
// themselves when neither holds another blank, else such copies.
template <class F>
auto AvecBlancsEnEspaces(const kdt::ChaineN& a, const kdt::ChaineN& b, F&& f) {
  if (ContientAutreBlanc(a) || ContientAutreBlanc(b)) return f(BlancsEnEspaces(a), BlancsEnEspaces(b));
  return f(a, b);
}

}  // namespace rdico
