// Small predicates over a reading that the lexical analyser passes to the
// reading searches (Analex queries and the Mot walkers). None has a side
// effect; those that look at neighbours need the reading's analyser to be on
// its sentence and answer false otherwise. Any thread may call them on
// readings it owns.
#pragma once

#include "kdt/chaine.h"
#include "mots/predicats_prepositions.h"

class ContextePerso;
class Mot;

// ---- Categories and traits -------------------------------------------------------------
bool EstCategNomPropre68(Mot* m);
// The word «saint», noun or adjective, that opens a saint's name («Saint-Roch», «Sainte-Odile»).
bool EstSaint(Mot* m);
// The weaker proper noun presumed for an unknown word typed in lower case (a
// command or product name): it stands alone, and outranks no other reading.
bool EstNomProprePresumeEnMinuscule(const Mot& m);
bool EstCategNumeralOrdinal73(Mot* m);
bool EstCategAnnee(Mot* m);       // 100
bool EstCategDeuxPoints(Mot* m);  // 185
bool EstCategTiret(Mot* m);       // 188
// A dash (188), or a symbol (197) written «-» or «‑» (U+2011).
bool EstCategTiretOuSymboleEtFormeOuCategSymboleEtForme(Mot* m);
// A personal pronoun (113, 109, 148) or the demonstrative «ce» (122).
bool EstPronomSujetOuCe(Mot* m);
bool EstCategGuillemetEtLexie58(Mot* m);    // 176 with lexeme flag 58
bool EstCategGuillemetSaufLexie58(Mot* m);  // 176 without it
bool EstCategParentheseEtLexie58(Mot* m);   // 179 with lexeme flag 58
bool EstCategAdjectif51OuParticipePasse208(Mot* m);
bool EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA(Mot* m);
bool EstEnumerateur(Mot* m);  // 85
bool EstMotS(Mot* m);         // fixed word 17 «s»
bool EstCategDeterminant53OuAdjectif51OuParticipePasse208(Mot* m);
bool ATraitRegionalActif(Mot* m);
bool ATrait1327(Mot* m);
bool ATrait991(Mot* m);
bool ATrait446(Mot* m);
bool ATrait3719(Mot* m);

// ---- Forms -----------------------------------------------------------------------------------
// An abbreviation (or symbol) whose form ends with a period.
bool EstAbreviationAvecPoint(Mot* m);
// A reading whose typed text is a locution: a text with a blank, or one over
// several tokens («B.», «etc.»); at the segment's end its final period is
// also the sentence's.
bool EstLocutionTexte(const Mot& m);
// Category 724, 725 or 727.
bool EstAutonymeOuSegment(Mot* m);
// A form ending with an apostrophe, a colon, or a marked quotation mark.
bool FinitParApostropheOuPonctuation(Mot* m);
bool EstMotCordes(Mot* m);
// A number (69, flag 9) below 24 glued to what follows / below 60.
bool EstNombreInferieurA24(Mot* m);
bool EstNombreInferieurA60(Mot* m);
bool ALexieAvecTexte(Mot* m);

// ---- Neighbours and doubtful corrections ---------------------------------------------------
// A past participle of traits 2671, 4402, 2026, 2025, an adverb (35) or 21,
// or another reading of the span of category 35 or 21.
bool EstParticipeOuAdverbe(Mot* m);
// An active correction not confirmed by the passes (see the source).
bool EstCorrectionDouteuse(Mot* m);
bool EstCorrectionRare(Mot* m);
// Not a flag-8 reading and, when it is a correction (flag 25 or a difference
// byte), its case passes EstCasseConforme: the reading as typed.
bool EstLectureOrdinaire(Mot* m);
bool AMemeNoMot(Mot* candidat, Mot* reference);
bool EstPrepositionAOuAssimilee(Mot* m);  // 5, 140, 139, 81
bool EstPrepositionAApresGuillemet(Mot* m);
bool EstPrepositionDeOuAssimilee(Mot* m);
bool EstPrepositionDeApresGuillemet(Mot* m);
// Trait 3781, not a doubtful origin, no spelling distance.
bool EstLectureTrait3781Exacte(Mot* m);
// A reading over a word typed in two pieces: lexical trait 68, or a typed
// text with a blank that, once its blanks are removed, is its form exactly.
bool LectureCouvreMotCoupe(Mot* m);

// ---- Case and texts of the gate ---------------------------------------------------------------
// Same length; equal but for accents and case, for two swapped neighbours
// and (with `accepteIY`, after a consonant) «y» for «i» at least as often
// as «i» for «y».
bool EgalSaufInversions(const kdt::ChaineN& a, const kdt::ChaineN& b, bool accepteIY);
// Capital tolerance of a sentence-initial reading: form length × facteurs[0]
// (truncated). With the setting tolerating unknown capitalised words at a
// sentence start off, *autoriseRejet is cleared for one edit that spares the
// first letter (a verb: a mode bit 16 reading of usage above 44).
int ToleranceMajusculeDebutPhrase(const ContextePerso* contexte, const double facteurs[], Mot* m, bool* autoriseRejet);
// Regional vocabulary: traits 3167 or 108; a regionalism of another region
// than the chosen one; Québec vocabulary outside Québec/Canada.
bool EstTrait3167OuTrait108OuConditionEtTrait60(Mot* m);
bool FiltreMotSelonReglage(Mot* m);
bool EstMotQuebecoisHorsRegion(Mot* m);
