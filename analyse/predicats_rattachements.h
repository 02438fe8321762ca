// Shared word predicates that the comma, negation, apposition and
// introducer rule tests call and that the predicate library does not declare
// yet: least bodies (false) in predicats_rattachements_a_ecrire.cpp.
#pragma once

class ContexteAnalyse;
class ContextePerso;
class Mot;
class SArbre;

#include <cstdint>

#include "analyse/groupes_quantifies.h"

// A comma followed by a cardinal numeral and a probable noun (an adjective
// or ordinal may stand between).
bool EstVirguleAvantCardinalNom(Mot* virgule);
// A cardinal number (category 69 or 71) other than «un» whose value is not 1.
bool EstNombreDifferentDeUn(SArbre* n);
// A cardinal: node category 71 or 466, or a word of category 69 or 70, or of
// 71 that is not an ordinal.
bool EstNombreCardinal(SArbre* n);
// A plural determiner «tous» or «toutes» (category 63), of the word or of the node's word.
bool EstMotToutPluriel(Mot* m);
bool EstDeterminantToutPluriel(SArbre* n);
// The past participle (category 208) of «comprendre», «inclure» or «exclure»,
// which tells what a sum or a period takes in («charges comprises», «jusqu’au 15 mars inclus»).
bool EstParticipeDInclusion(SArbre* n);
// The word may be written with a lower-case initial (Mot::EstMinusculeAutorisee).
bool EstMinusculeAutorisee(Mot* m);
// A number reading (71, 69 or 76) other than «un», of a value other than 1.
bool MotEstNombreAutreQueUn(Mot* m);
// An adjective or definite determiner that a number or ordinal may follow. Not written yet: false.
bool EstMotNombreOuOrdinal(Mot* m);
// The numeric value of a number phrase: its word's value, times the
// multiplier (left dependant 202), plus the added number (right dependant 16).
std::int64_t DonneValeurNumerale(SArbre* n);
// A number written in digits (category 69) takes its value again from its
// digits: with the user's triad separator all of them (lexical trait 24
// cleared), as a decimal number those before the last comma or point (trait
// 24 set); `decimalDAbord` tests the decimal case first. Other words: nothing.
void RafraichisValeurDesChiffres(Mot* m, bool decimalDAbord);
// The noun lists the other word under the kind. Not written yet: false.
bool AMotLie(Mot* nom, Mot* lie, int sorte);
// A plural determiner, or a count. Not written yet: false.
bool EstDeterminantPlurielOuCompte(Mot* m);
// Not written yet: false.
bool EstAdjectifProbableTrait2509Plein(Mot* m);
bool EstDeterminantPleinOuTrait1064Singulier(Mot* m);
bool EstInfinitifOuLeInfinitif(Mot* m);
bool EstNomAccordeAvecNoeud(Mot* m, SArbre* n);
bool MotEstAdjectifQualifie(Mot* m);
bool MotEstConjonctionAvantNom(Mot* m);
bool EstDureeOuComplementDuree(SArbre* n);
bool EstAinsiIncise(ContexteAnalyse* c, SArbre* tete, SArbre* dependant);
bool ArbreEstDemonstratifTrait1437(SArbre* n);
bool EstNoeudOuMembreAdmis(SArbre* n);
// reglages.pronoms.genreJe (1 «selon le cas», 2 «féminin», 3 «masculin»); 1, its
// default, without the context's French settings.
int DonneReglageGenreJe(const ContextePerso* contexte);
