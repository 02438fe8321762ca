// Pronoun word predicates: word predicates of the shared predicate library (plain functions of a
// reading, handed to the word searches or called directly). None has an effect; any thread that
// owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 108
bool EstCategPronomPersonnel108(Mot* m);
// category 146
bool EstCategPronomPersonnelEn(Mot* m);
// category 148
bool EstCategPronomPersonnelLe(Mot* m);
// category 149
bool EstCategPronomPersonnelLui(Mot* m);
// category 150
bool EstCategPronomPersonnelY(Mot* m);
// Mot::EstCategorie108Ou146A150 (category 108 or 146 to 150)
bool EstPronomPersonnelComplement(Mot* m);
// category read directly is one of 126, 128, 130, 136, 138, 140, 142, 143, 145 …
bool EstCategPronomRelatif(Mot* m);
// category 108 and person mask exactly 4
bool EstCategPronomPersonnel108EtPersonnesEgal4(Mot* m);
// category 108, person mask exactly 4, and not Mot::EstOrigineEntre1Et5(true)
bool EstCategPronomPersonnel108EtPersonnesEgal4SaufOrigine1A5(Mot* m);
// (Mot::EstCategorie151Ou206Filtre and person-mask bit 4) or Mot::EstCategorie108Ou146A150
bool EstVerbePersonne4OuPronomPersonnel(Mot* m);
// category 148, not Mot::EstDrapeauMorpho2, and Mot::TesteDrapeauMorpho4
bool EstPronomLeDrapeauMorpho4SansDrapeau2(Mot* m);
// category 149, or Mot::EstPronomNous, or Mot::EstPronomVous
bool EstPronomLuiNousOuVous(Mot* m);
// fixed word 450
bool EstMotMe(Mot* m);
// fixed word 455
bool EstMotTe(Mot* m);
// fixed word 457 or 458
bool EstMotVousPronPers457OuVsPronPers458(Mot* m);
// fixed word 454 and Mot::EstOrigine3(true)
bool EstMotSeOrigine3(Mot* m);
// fixed word 1392, or 1393, or (487 with number mask exactly 1 …
bool EstPronomCe(Mot* m);
// EstPronomCe and not Mot::EstDrapeauMorpho4
bool EstPronomCeSansDrapeauMorpho4(Mot* m);
// fixed word 1393, Mot::EstDrapeauMorpho2, and not Mot::EstOrigineEntre1Et5(true)
bool EstMotCeDrapeauMorpho2(Mot* m);
// fixed word 1393 or 454
bool EstMotCePronDem1393OuSe(Mot* m);
// fixed word 1393, or 454, or ((487 or 501) with number mask exactly 2)
bool EstMotCeSeOuDeterminantPluriel(Mot* m);
// (fixed word 487 or 501) and number mask exactly 2
bool EstMotCeDetOuSonDetEtNombreEgal2(Mot* m);
// decided step by step in the body
bool EstCeOuIlEnSuiviDeEtre(Mot* m);
