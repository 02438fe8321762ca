// Context word tests for the lexical passes and word-sequence rules: determiners, nouns and proper
// nouns: word predicates of the shared predicate library (plain functions of a reading, handed to
// the word searches or called directly). None has an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 55, 57, 58 or 59, tested in this order
bool EstCategDeterminant59Ou58Ou55Ou57(Mot* m);
// category 14, 15, 12, 13, 17, 16 or 10, tested in this order
bool EstCategLocutionPrepositiveOuConjonctive(Mot* m);
// (category 17 and trait 4093) or fixed word 241 («tel»)
bool EstConjonction17Trait4093OuTel(Mot* m);
// category 53; otherwise (category 34, or fixed word 146 «même» …
bool EstDeterminantOuAdjectifAvantDeterminant(Mot* m);
// a reading to the left passes EstCategDeterminant53EtGenreEgal1
bool EstApresDeterminantMasculin(Mot* m);
// the word is present and a reading to its left is fixed word 1408 (MotFixeIl …
bool EstMotAGauchePredicat(Mot* m);
// Mot::EstEnDebutDePhrase(false), or a reading to the left of category 184 …
bool EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(Mot* m);
// false for category 53 and for EstCategConjonctionParmi8; otherwise true exactly when the form …
bool EstNiDeterminantNiConjonctionNiPlus(Mot* m);
// not Mot::EstOrigineEntre1Et5(false) and Mot::EstCooccurrentDAvoir
bool EstCooccurrentDAvoirFiable(Mot* m);
// a noun that «avoir» takes bare in a set phrase («avoir faim», «avoir raison»): trait 4990
bool EstNomPrisNuParAvoir(Mot* m);
// the noun «plein» of a quantity, taken bare before «de» («plein de gens»)
bool EstNomPleinDeQuantite(Mot* m);
// the prebuilt reading of fixed word 1166 (MotFixePart, «part») lists relation code 269 for the word …
bool EstLieAPartOuDeterminant(Mot* m);
// category 68, not Mot::EstOrigineEntre1Et6(false), and not (Mot::TexteCommenceParMinuscule …
bool EstNomPropreFiable(Mot* m);
// not Mot::ATraitsMasqueA, no other reading of the span of category 85 (CategEnumerateur), and …
bool EstMotInfoFlexion1783Simple(Mot* m);
// masculine singular, and the reading to its right (past a determiner with
// trait 1066 or 1072, when one follows) a probable noun or a proper noun with
// inflection information 1645
bool EstMasculinSingulierAvantNom1645(Mot* m);
// title-like words: inflection information of the 1783 family, proper nouns
// with inflection information 1692, 1532, 1524 or 1560, traits 1183, 1184, 1187 …
bool EstMotInfoFlexion1783OuTraits1183(Mot* m);
// EstMotInfoFlexion1783OuTraits1183, or category 68 without Mot::ATraitsMasqueA
bool EstMotInfoFlexion1783OuNomPropreSansMasqueA(Mot* m);
// a reading to the left passes EstMotInfoFlexion1783OuNomPropreSansMasqueA …
bool EstVoisinDeNomPropre(Mot* m);
// a reading to the right passes EstNomAdjectifSansVoisinOuQue …
bool EstContexteAttributOuTelQuel(Mot* m);
// false when a reading to the right passes EstCombinaisonApresNon …
bool EstEntreSousDeterminantEtDe(Mot* m);
