// Lexical detections that hand the display their suggestion: the stage that
// raises them knows the text to propose.
#pragma once

#include "kdt/chaine.h"

class Mot;
class PhraseImpl;

// Raises the detection of that registry name on the reading (as
// AjouteDetectionLexicale) with the text it suggests, kept in the occurrence
// (EtatSuggestionDonnee); an empty text suggests nothing.
void AjouteDetectionLexicaleSuggeree(Mot& mot, const char* nom, kdt::ChaineN suggestion);

// The suggestions of the euphony's hyphen over the typed tokens [debut, fin):
// the blanks become hyphens («A t» → «A-t»), and the imperative takes its
// linking «s» without the hyphen before it («Va-s» → «Vas», «Va-z» too);
// empty when the typed text gives none.
kdt::ChaineN TexteAvecTraitsDUnion(const PhraseImpl& phrase, int debut, int fin);
kdt::ChaineN ImperatifAvecSDeLiaison(const PhraseImpl& phrase, int debut, int fin);
