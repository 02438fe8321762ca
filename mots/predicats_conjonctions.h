// Conjunction word predicates: word predicates of the shared predicate library (plain functions of
// a reading, handed to the word searches or called directly). None has an effect; any thread that
// owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// EstCategorieConjonction of the category read directly
bool EstConjonction(Mot* m);
// category 154
bool EstCategConjonctionDeSubordinationComme(Mot* m);
// category 157
bool EstCategConjonctionDeCoordination157(Mot* m);
// category 164
bool EstCategConjonctionDeCoordinationOu(Mot* m);
// category 166
bool EstCategConjonctionDeCoordination166(Mot* m);
// category 167
bool EstCategConjonctionDeCoordination167(Mot* m);
// category 168
bool EstCategConjonctionDeCoordinationNi(Mot* m);
// category 170
bool EstCategConjonctionDeSubordinationQue(Mot* m);
// category 171
bool EstCategConjonctionDeSubordinationSi(Mot* m);
// category 173
bool EstCategConjonctionSoit(Mot* m);
// category 157 or 164
bool EstCategConjonctionDeCoordination157Ou164(Mot* m);
// category 157 or 167
bool EstCategConjonctionDeCoordination157Ou167(Mot* m);
// category 157, 167 or 172
bool EstCategConjonction157Ou167Ou172(Mot* m);
// (category 157 or 167) and Mot::EstEnDebutDePhrase(false)
bool EstConjonction157Ou167EnDebutDePhrase(Mot* m);
// category 157 or 184
bool EstConjonction157OuVirgule(Mot* m);
// category 157 and the canonical text has no «/» (Mot::FormeCanoniqueContient with the character 47 false)
bool EstConjonction157SansBarreOblique(Mot* m);
// category 157, 164, 168, 167, 155, 165, 166 or 172, tested in this order
bool EstCategConjonctionParmi8(Mot* m);
// category read directly in the coordinating set
bool EstCategConjonctionCoordonnante(Mot* m);
// category read directly in the coordinating set and Mot::EstEnDebutDePhrase(false)
bool EstConjonctionCoordonnanteEnDebutDePhrase(Mot* m);
// category read directly in the small set (157, 164, 167)
bool EstCategDansEnsemble157(Mot* m);
// category 170, 157, 164 or 168
bool EstConjonctionQueOuCoordination(Mot* m);
// category 126 or 170
bool EstCategPronomRelatifQueOuConjonctionDeSubordinationQue(Mot* m);
// category read directly equal to 164 or 3
bool EstCategConjonctionOuOuSuffixe(Mot* m);
// category read directly equal to 75 or 171, or trait 345
bool EstCateg75Ou171OuTrait345(Mot* m);
// trait 1421
bool EstTrait1421(Mot* m);
// fixed word 465 (MotFixeDoncConj, «donc»)
bool EstMotDoncConj(Mot* m);
// fixed word 468 (MotFixeEtc, «etc.»)
bool EstMotEtc(Mot* m);
// origin code 0 and fixed word 474 (MotFixeOuConj, «ou»)
bool EstMotOuConjOrigine0(Mot* m);
// fixed word 476 (MotFixePlusConj, «plus»)
bool EstMotPlusConj(Mot* m);
// fixed word 479 (MotFixeQuandConj479, «quand»)
bool EstMotQuandConj479(Mot* m);
