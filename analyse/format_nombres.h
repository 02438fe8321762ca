// The format check of numbers written in digits: the typed number against
// the user's settings of triad separators, kind of space and decimal
// separator; a differing number takes the corrected form and raises its
// typography detections.
//
// Called during the per-word checks of an evaluated tree, by the thread
// that runs the analysis; the word and the node belong to that analysis.
#pragma once

class ContexteAnalyse;
class Mot;
class SArbre;
struct Maman;

// The check of the number word of `noeud` (a leaf) reached through `lien`:
// may replace the word's form (marked with its flag 25) and raise
// Typo_Nombres_Triades, Typo_Nombres_SepDecimales,
// Typo_Nombres_Triades_TypeEspace, or Typo_Nombres_ReglagesIncompatibles
// when the settings contradict the typed separators.
void VerifieFormatNombre(SArbre* noeud, ContexteAnalyse* contexte, Maman* lien);

// Whether a number without written separator is to be grouped in triads
// where it stands (not a year after a rights symbol, not a determined
// number, not the small number subject of a singular verb…); `quatreChiffres`
// tells that it has exactly four digits.
bool EstNombreAFormater(Mot* mot, Maman* lien, bool quatreChiffres);

// The separator of triads that the settings ask for: triads value `triades`
// (0 space, 1 comma, 2 period, 3 apostrophe), space kind `espace` (5 fine,
// 2 non-breaking, 1 breaking, 4 any) and whether the fine and the
// non-breaking spaces may be written. Leaves `sortie` unchanged for a space
// kind or triads value it does not know.
void DonneSeparateurDeTriades(const ContexteAnalyse* contexte, int triades, int espace, char16_t* sortie, bool fine,
                              bool insecable);
