// Preposition predicates: word predicates of the shared predicate library (plain functions of a
// reading, handed to the word searches or called directly). None has an effect; any thread that
// owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 4; else category 5; else category 6 and not origin 1-5; else category 8
bool EstPrepositionSimple(Mot* m);
// category 5
bool EstCategPrepositionA(Mot* m);
// category 5 and not origin 1-6
bool EstCategPrepositionASaufOrigine1A6(Mot* m);
// category 5, or fixed word 1466 (MotFixePourPrep, «pour»)
bool EstCategPrepositionAOuMotPour(Mot* m);
// category 5 and the origin code is exactly 2
bool EstCategPrepositionAEtOrigineEgal2(Mot* m);
// category 5, or fixed word 1445 (MotFixeEnPrep, «en»), or 1468 (MotFixeSansPrep, «sans»)
bool EstCategPrepositionAOuMotEnOuSans(Mot* m);
// category 6 and not origin 1-5
bool EstCategPrepositionDeSaufOrigine1A5(Mot* m);
// category 6, not origin 1-5, and Mot::EstDrapeauMorpho2 false
bool EstCategPrepositionDeSaufOrigine1A5NiDrapeauMorpho2(Mot* m);
// category 6 and not origin 1-5; else category 170 (CategConjonctionDeSubordinationQue)
bool EstCategConjonctionDeSubordinationQueEtAutres(Mot* m);
// category 4 and probable
bool EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(Mot* m);
// category 4, probable, and dictionary trait 420
bool EstCategPreposition4ProbableEtTrait420(Mot* m);
// (EstPrepositionSimple and dictionary trait 2525, or category 11), and Mot::EstLexieDrapeau3 false, and probable
bool EstCategPreposition11EtPourcentageSup77EtAutres(Mot* m);
// EstPrepositionSimple, probable, and not origin 1-6 or attribute
bool EstPrepositionSimpleEtPourcentageSup77EtAutres(Mot* m);
// EstPrepositionSimple and dictionary trait 1258
bool EstPrepositionSimpleEtTrait1258(Mot* m);
// EstPrepositionSimple, or EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6 …
bool EstPrepositionSimpleOuParticipeSaufOrigine1A6(Mot* m);
// the category code (Mot::DonneCategorie) is 8, or it is 4 and the word is fixed word 1440 («depuis»)
bool EstCategPreposition8OuMotDepuis(Mot* m);
// the word pointer is not null, and: category 6; or category 5 and not origin 1-5 …
bool EstPrepositionDeAOuAutre(Mot* m);
// one of: category 6 and not origin 1-5, category 5, fixed word 1466 «pour», 1433 «avec», 1468 «sans» …
bool EstPrepositionDeAPourAvecSansChezSaufOrigine1A5(Mot* m);
// dictionary trait 2038
bool EstTrait2038(Mot* m);
// 1430 «après» (MotFixeApresPrep)
bool EstMotApresPrep(Mot* m);
// 1432 «avant» (MotFixeAvantPrep1432)
bool EstMotAvantPrep(Mot* m);
// 1432 «avant», else 1430 «après»
bool EstMotAvantOuApresPrep(Mot* m);
// 1433 «avec» (MotFixeAvecPrep)
bool EstMotAvecPrep(Mot* m);
// 1434 «chez» (MotFixeChez)
bool EstMotChez(Mot* m);
// 1435 «contre» (MotFixeContre)
bool EstMotContre(Mot* m);
// 1435 «contre», else 1466 «pour»
bool EstMotContreOuPour(Mot* m);
// 1436 «côté» (MotFixeCotePrep)
bool EstMotCotePrep(Mot* m);
// 1439 «dans» (MotFixeDans)
bool EstMotDans(Mot* m);
// 1440 «depuis» (MotFixeDepuis)
bool EstMotDepuis(Mot* m);
// 1444 «durant» (MotFixeDurant), else 1465 «pendant»
bool EstMotDurantOuPendant(Mot* m);
// 1445 «en» (MotFixeEnPrep)
bool EstMotEnPrep(Mot* m);
// 1447 «entre» (MotFixeEntre)
bool EstMotEntre(Mot* m);
// 1461 «par» (MotFixeParPrep)
bool EstMotParPrep(Mot* m);
// 1465 «pendant» (MotFixePendantPrep)
bool EstMotPendantPrep(Mot* m);
// 1466 «pour» (MotFixePourPrep)
bool EstMotPourPrep(Mot* m);
// 1466 «pour» or 463 «comme» (MotFixeCommeConj463, a conjunction), and no reading «avec» …
bool EstMotPourOuCommeSansAvecAGauche(Mot* m);
// 1468 «sans» (MotFixeSansPrep)
bool EstMotSansPrep(Mot* m);
// 1469 «sauf» (MotFixeSaufPrep)
bool EstMotSaufPrep(Mot* m);
// 1471 «sous» (MotFixeSousPrep)
bool EstMotSousPrep(Mot* m);
// 1472 «sur» (MotFixeSurPrep)
bool EstMotSurPrep(Mot* m);
