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

// The check of a number word is SArbre::VerifieFormatNombre, the separator
// of triads the settings ask for ContexteAnalyse::DonneSeparateurDeTriades.

// Whether a number without written separator is to be grouped in triads
// where it stands (not a year after a rights symbol, not a determined
// number, not the small number subject of a singular verb…); `quatreChiffres`
// tells that it has exactly four digits.
bool EstNombreAFormater(Mot* mot, Maman* lien, bool quatreChiffres);

// Whether the number word is glued to a slash glued to a letter («IP/1.0»,
// «HTTP/1.1»): the version of what the word names, which neither counts
// nor determines what follows it.
bool EstVersionApresBarre(const Mot* nombre);
