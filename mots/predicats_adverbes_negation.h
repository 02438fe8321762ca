// Adverb and negation word predicates: word predicates of the shared predicate library (plain
// functions of a reading, handed to the word searches or called directly). None has an effect; any
// thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 35
bool EstCategAdverbe35(Mot* m);
// category 36
bool EstCategAdverbeComparatif36(Mot* m);
// category 20
bool EstCategAdverbeNegatifNe(Mot* m);
// category 21
bool EstCategAdverbeNegatif21(Mot* m);
// category 30
bool EstCategAdverbeNonPlus(Mot* m);
// category 42
bool EstCategAdverbeTout(Mot* m);
// category 35 and trait 1016
bool EstCategAdverbe35EtTrait1016(Mot* m);
// (category 35 or 37) and trait 1022
bool EstCategAdverbe35OuAdverbeCorrelatifEtTrait1022(Mot* m);
// category 35 and trait 374
bool EstAdverbeTrait374(Mot* m);
// trait 1009
bool EstTrait1009(Mot* m);
// category read directly equal to 35, and (Mot::AInfoFlexionSauf(1677, 0, 0) or Mot::AInfoFlexionSauf(1862, 0, 0))
bool EstAdverbeInfoFlexion1677Ou1862(Mot* m);
// (category 35 or 38) and not trait 1046
bool EstAdverbeSansTrait1046(Mot* m);
// fixed word 403 («peu»), or ((category 35 or 38) and (not trait 1046, or trait 1022))
bool EstMotPeuOuAdverbeSansTrait1046(Mot* m);
// category 35 or 120
bool EstAdverbeOuPronomDemonstratif120(Mot* m);
// category 35, or 21, or (131 with no reading to the right of category 170)
bool EstAdverbeOuNegatifOuIndefiniSansQue(Mot* m);
// category 21, or (206 and Mot::EstOrigine10Ou11)
bool EstAdverbeNegatifOuAuxiliaireOrigine10Ou11(Mot* m);
// not Mot::EstOrigineEntre1Et5(false), not Mot::EstFormeCompatibleVoisine, and category 35 or 38
bool EstAdverbeSansVoisinCompatible(Mot* m);
// (category 35, 36 or 21) and not Mot::EstFormeCompatibleVoisine
bool EstAdverbeComparatifOuNegatifSansVoisinCompatible(Mot* m);
// decided step by step in the body
bool EstAdverbeTrait1451OuTrait1037(Mot* m);
// probable adverb of category 35
bool EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(Mot* m);
// (category 35 or 36), not doubtful, percentage above 77
bool EstAdverbeOuComparatifProbable(Mot* m);
// category 35, (trait 1053, 1010 or 1036), not doubtful, percentage above 77
bool EstAdverbeTrait1053Ou1010Ou1036Probable(Mot* m);
// (category 35, not doubtful, percentage above 77, no trait 1226) or …
bool EstAdverbeProbableOuAuxiliaire(Mot* m);
// category 21, not Mot::EstLocution, not doubtful, percentage above 77 …
bool EstAdverbeNegatifProbableDevantParticipe(Mot* m);
// 296 (MotFixeAussi, «aussi»)
bool EstMotAussi(Mot* m);
// 305 (MotFixeBienAdv, «bien»)
bool EstMotBienAdv(Mot* m);
// 309 (MotFixeCeFaisant, «ce faisant»)
bool EstMotCeFaisant(Mot* m);
// 312 (MotFixeCiApres, «ci-après»)
bool EstMotCiApres(Mot* m);
// 262 (MotFixePlusAdvCompar, «plus»), 382 (MotFixeMoinsAdvCompar, «moins»)
bool EstMotPlusAdvComparOuMoinsAdvCompar(Mot* m);
// 262
bool EstMotPlusAdvCompar(Mot* m);
// 382
bool EstMotMoinsAdvCompar(Mot* m);
// 323 (MotFixeDavantage, «davantage»)
bool EstMotDavantage(Mot* m);
// 266 (MotFixeDeLAvant, «de l’avant»)
bool EstMotDeLAvant(Mot* m);
// 328 (MotFixeDePlus, «de plus»)
bool EstMotDePlus(Mot* m);
// 329 (MotFixeDeSuite, «de suite»)
bool EstMotDeSuite(Mot* m);
// 342 (MotFixeEnEffet, «en effet»)
bool EstMotEnEffet(Mot* m);
// 353 (MotFixeEstCeQue, «est-ce que»)
bool EstMotEstCeQue(Mot* m);
// 264 (MotFixeQueAdvExclam, «que»)
bool EstMotQueAdvExclam(Mot* m);
// 357 (MotFixeFortAdv, «fort»)
bool EstMotFortAdv(Mot* m);
// 289 (MotFixeAlorsAdv, «alors»), 305, 345 (MotFixeEncore, «encore»)
bool EstMotAlorsBienOuEncore(Mot* m);
// 369 (MotFixeJusteAdv, «juste»)
bool EstMotJusteAdv(Mot* m);
// 370 (MotFixeLaAdv, «là»), 1495 (MotFixeCaPronDem, «ça»)
bool EstMotLaOuCa(Mot* m);
// 370 with Mot::EstDrapeauMorpho4
bool EstMotLaDrapeauMorpho4(Mot* m);
// 375 (MotFixeMalAdv, «mal»)
bool EstMotAdverbeMal(Mot* m);
// 378 (MotFixeMemeAdv, «même»)
bool EstMotMemeAdv(Mot* m);
// 380 (MotFixeMieuxAdvCompar, «mieux»)
bool EstMotMieuxAdvCompar(Mot* m);
// 381 (MotFixeMineDeRien, «mine de rien»)
bool EstMotMineDeRien(Mot* m);
// 271 (MotFixePasAdvNeg, «pas»)
bool EstMotPasAdvNeg(Mot* m);
// 272 (MotFixePlusAdvNeg, «plus»)
bool EstMotPlusAdvNeg(Mot* m);
// 387 (MotFixeNonAdv, «non»)
bool EstMotNonAdv(Mot* m);
// 393 (MotFixeOuiAdv, «oui»)
bool EstMotOuiAdv(Mot* m);
// 393, 387
bool EstMotOuiOuNon(Mot* m);
// 307 (MotFixeBonAdv, «bon»), 361 (MotFixeHautAdv, «haut»), 442 (MotFixeVite, «vite»)
bool EstMotBonHautOuVite(Mot* m);
// 404 (MotFixePeutEtre, «peut-être»)
bool EstMotPeutEtre(Mot* m);
// 407 (MotFixePresAdv, «près»), 299 (MotFixeAutour, «autour»)
bool EstMotPresOuAutour(Mot* m);
// 608 (MotFixeQuelquePart, «quelque part»)
bool EstMotQuelquePart(Mot* m);
// 429 (MotFixeTant, «tant»)
bool EstMotTant(Mot* m);
// 431 (MotFixeTellement, «tellement»)
bool EstMotTellement(Mot* m);
// 438 (MotFixeTres, «très»)
bool EstMotTres(Mot* m);
// 439 (MotFixeTrop, «trop»)
bool EstMotTrop(Mot* m);
// 439, 291 (MotFixeAssez, «assez»)
bool EstMotTropOuAssez(Mot* m);
// 442
bool EstMotVite(Mot* m);
// (fixed word 378 or 296) and a reading to the right of category 170
bool EstMotMemeOuAussiSuiviDeQue(Mot* m);
// fixed word 378 and a reading to the left that is fixed word 1445 («en», EstMotEnPrep)
bool EstMotMemeAdvEtMotAGaucheMotEnPrep(Mot* m);
// decided step by step in the body
bool EstAdverbeIntensifSuiviDeQuantifieur(Mot* m);
