// Steps of the search of a token whose readings do not satisfy the look-up
// pass (Analex::RechercheMotsDuJeton): the tests that decide what the search
// does, the tolerant dictionary search of the token's word and the readings
// presumed from the token's shape. They read the analyser's lattice, file
// readings through its gate, and run on its thread.
#pragma once

#include <cstdint>

#include "mots/relais_analex.h"

class Analex;

// A trait of ours, given by the lexicon sources: a noun or verb of technical
// prose that announces a command or package name after it («la commande
// atrm», «lancer make», «le paquet foo»).
inline constexpr std::uint16_t kTraitAnnonceNomDeCommande = 4977;

// Every reading of a non-empty list is the analyser's own guess (lexical
// trait 69) or a correction of a typed text of at most three characters
// that is neither a variant nor a case change (lexical traits 25, 20).
bool LecturesToutesDouteuses(const ListeMots& liste);
// The nearest non-empty token before (from the segment's start) / after
// (before its end) position i whose working text holds a letter; -1 when
// none (at once, for the first, when no token after the segment's start up
// to i has text).
int DonneJetonAvecLettrePrecedent(const Analex& analex, int i);
int DonneJetonAvecLettreSuivant(const Analex& analex, int i);
// Whether the readings at the position leave room for corrections: true
// with no reading, false for a reading of flag 1 of the fourth word, a plain
// reading of origin 4 or a short conjunction or adverb (categories 15, 35, at
// most five characters). `frequence` gets the highest usage value of the
// plain readings (-1 first).
bool DoitChercherCorrections(const Analex& analex, int position, int* frequence);
// Whether the token search ends with a presumed proper noun at the position.
bool DoitPresumerNomPropre(const Analex& analex, int position, bool chercher, bool connu, bool phonetique);
// Whether a short token is searched a second time with the forced option:
// without readings, or with the doubtful-reading correction on
// (`correctionDouteuses`) and more than one character, at the segment's
// start or not after a hyphen; else when its letters begin or end with «à»
// or hold «ç».
bool DoitRelancerRechercheJeton(const Analex& analex, int position, bool connu, bool correctionDouteuses);
// The tolerant dictionary search of the token's word and, across one run
// of blanks, the next word, up to punctuation or a symbol («a près la»
// searches «a près»); `connu` with no reading needing no correction also
// searches by prefix. The caller sets the correction switch and the error
// limit. A token without any reading is first looked up alone (signs).
void RechercheAvecRecuperation(Analex& analex, int position, bool connu);
// The presumed readings of the token at the position from its shape alone:
// a proper noun where the text may begin one, a symbol for a lone character
// other than punctuation, an adverb and a noun in -ment, a guessed
// first-group verb, or a noun and an adjective.
void AjouteLecturesPresumeesJeton(Analex& analex, int position);
// The presumed readings of an unknown word that is no name by its shape: a
// noun and an adjective, and, in lower case, a weaker proper noun: such a
// word is often a command or product name («dpkg gère les paquets») that
// stands as a subject or an object without a determiner.
void PresumeNomAdjectifOuNomPropre(Analex& analex, const kdt::ChaineN& texte, int debut, int fin);
// The weaker proper noun alone, for a text in plain ASCII without a capital.
void PresumeNomPropreMinuscule(Analex& analex, const kdt::ChaineN& texte, int debut, int fin);
// Heuristic of ours: a lower-case name presumed right after a noun that
// announces a command («la commande nice», «le paquet debian») is that
// command, typed as it is called: the readings that only change its case
// (the town «Nice») lose their case detection. Runs over the segment once
// the look-up has made its readings.
void GardeCasseDesNomsDeCommande(Analex& analex);
