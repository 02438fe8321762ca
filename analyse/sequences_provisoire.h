// Settings gates and reading predicates of the shared predicate library that
// the word-sequence rules call.
#pragma once

#include "analex/predicats_lectures.h"

// Forward declarations are enough because the prototypes use only pointers; a caller that reads
// members needs the full types.
class ContextePerso;
class Mot;

bool EstHabiletePasMax(const ContextePerso* contexte);
bool EstHabiletePasMaxOuMinSelonOption(const ContextePerso* contexte);
bool EstHabiletePasMaxEtOptionSansBit2(const ContextePerso* contexte);
bool EstRegionNonQuebecEtHabiletePasMax(const ContextePerso* contexte);
bool EstRectificationFrancaisAvecChoixAmbiguite(const ContextePerso* contexte);
bool EstHabileteMin(const ContextePerso* contexte);
bool EstHabiletePasMaxSaufRegionQuebec(const ContextePerso* contexte);
bool EstRegionQuebecEtHabiletePasMax(const ContextePerso* contexte);

// The category, trait and fixed-word tests dereference `mot` without a null check, so a caller at
// the edge of a sentence must test its neighbour first.
bool EstCategPronomPersonnel108(Mot* mot);
bool EstMotIl(Mot* mot);
bool EstLectureDouteuse(Mot* mot);
bool EstNomProbable(Mot* mot);
bool EstCategDeterminant53(Mot* mot);
bool EstCategDeterminant53EtGenreBit1(Mot* mot);
// Same veto and threshold as EstNomProbable, but with no fixed words excluded.
bool EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(Mot* mot);
bool EstCategConjonctionDeSubordinationQue(Mot* mot);
bool EstCategVirgule(Mot* mot);
bool EstCategPrepositionA(Mot* mot);
bool EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6(Mot* mot);
bool EstCategPronomPersonnel113(Mot* mot);
// The number must equal 2 exactly; this is not a bit test.
bool EstTrait1064EtNombreEgal2(Mot* mot);
bool EstMotEtreV(Mot* mot);
bool EstCategAdverbeComparatif36(Mot* mot);
bool EstCategAdverbe35OuAdverbeCorrelatifEtTrait1022(Mot* mot);
bool EstCategConjonctionParmi8(Mot* mot);
bool EstSymboleTypographique(Mot* mot);
bool EstPronomCe(Mot* mot);
// Identifies a fixed word, whereas EstCategPronomPersonnelEn looks at the category, so one does
// not stand in for the other.
bool EstMotEnPrep(Mot* mot);
bool EstCategPronomPersonnelEn(Mot* mot);
bool EstCategPronomPersonnelY(Mot* mot);
bool EstTropOuAssez(Mot* mot);
bool EstParticipeSurCodeLexie1(Mot* mot);
