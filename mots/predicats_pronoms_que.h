// Pronoun and «que» predicates: word predicates of the shared predicate library (plain functions
// of a reading, handed to the word searches or called directly). None has an effect; any thread
// that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 109
bool EstCategPronomPersonnel109(Mot* m);
// category 112
bool EstCategPronomPersonnel112(Mot* m);
// category 113
bool EstCategPronomPersonnel113(Mot* m);
// category 113, no compatible neighbouring reading (Mot::EstFormeCompatibleVoisine false) …
bool EstCategPronomPersonnel113SansVerbeAGauche(Mot* m);
// the word pointer is not null, and: category 146; or «être» or «avoir» as a filtered verb that begins with e …
bool EstCategPronomPersonnelEnEtAutres(Mot* m);
// 1408 «il»
bool EstMotIl(Mot* m);
// 1408 «il», gender mask 1, number mask 1
bool EstMotIlMasculinSingulier(Mot* m);
// 1409 «je» and Mot::EstDrapeauMorpho2
bool EstMotJeEtDrapeauMorpho2(Mot* m);
// 1413 «on», else 1410 «l’on»
bool EstMotOnOuLOn(Mot* m);
// 1411 «nous», 1412 «ns» or 1413 «on»
bool EstMotNousOuNsOuOn(Mot* m);
// 1411, 1412, 1413, 1415, 1416 or 1408
bool EstMotNousNsOnVousVsOuIl(Mot* m);
// 1411 «nous», else 1412 «ns»
bool EstMotNousPronPers1411OuNsPronPers1412(Mot* m);
// 1415 «vous», else 1416 «vs»
bool EstMotVousPronPers1415OuVsPronPers1416(Mot* m);
// an object pronoun an imperative takes after it: «nous», «ns», «vous», «vs», «moi», «toi» of
// category 108, category 150, category 149 in the singular
bool EstPronomComplementImperatif(Mot* m);
// Mot::EstPronomVous (any of the «vous»/«vs» fixed words)
bool EstMotVousOuVs(Mot* m);
// 1402 «toi», else 1403 «toi-même»
bool EstMotToiOuToiMeme(Mot* m);
// 1414 «tu» and Mot::TesteDrapeauMorpho4
bool EstMotTuEtDrapeauMorpho4(Mot* m);
// (1415 «vous» or 1416 «vs») and Mot::TesteDrapeauMorpho4
bool EstMotVousOuVsEtDrapeauMorpho4(Mot* m);
// 1414 «tu»; else a clitic pronoun or 385 «ne» that has «tu» to its left
bool EstMotTuOuApresTu(Mot* m);
// Mot::TesteDrapeauMorpho4, and one of, in this order: «je», «tu», «il» with gender mask 1 …
bool EstPronomSujetPersonnel(Mot* m);
// one of «je», «tu» without Mot::EstDrapeauMorpho2, «il» with gender mask 1, «l’on» …
bool EstPronomSujetSansDrapeauMorpho4(Mot* m);
// category 113, person mask 2, number mask 1, Mot::EstDrapeauMorpho2 …
bool EstPronomDeuxiemeSingulierSuiviIl(Mot* m);
// 1495 «ça»
bool EstMotCaPronDem(Mot* m);
// 1497 «cela»
bool EstMotCela(Mot* m);
// 1497 «cela», 1496 «ceci», or category 119
bool EstCategPronomDemonstratifCaOuMotCeciOuMotCela(Mot* m);
// EstMotIlMasculinSingulier, «cela», «ceci», or category 119
bool EstMotIlMasculinSingulierOuCelaCeciCa(Mot* m);
// 1393 «ce» with Mot::EstDrapeauMorpho2 and not origin 1-5; or EstMotIlMasculinSingulier; or «cela»
bool EstMotCeOuIlOuCela(Mot* m);
// 1503 «ci»
bool EstMotCiPronDem(Mot* m);
// category 121
bool EstCategPronomDemonstratif121(Mot* m);
// category 122
bool EstCategPronomDemonstratifCe(Mot* m);
// 1392 «ce» and not origin 1-6
bool EstMotCe1392SaufOrigine1A6(Mot* m);
// category 129
bool EstCategPronomIndefini129(Mot* m);
// category 131
bool EstCategPronomIndefini131(Mot* m);
// category 133
bool EstCategPronomIndefini133(Mot* m);
// (category 131 or 129) and not origin 1-5 or attribute
bool EstCategPronomIndefini131Ou129SaufOrigine1A5(Mot* m);
// another active reading at the same start position is the fixed word 146 «même» (adjective) …
bool EstAutreLectureMemeApresDeterminant1066(Mot* m);
// category 123
bool EstCategPronomPossessif(Mot* m);
// category 123 and gender bit 1
bool EstCategPronomPossessifMasculin(Mot* m);
// category 108 to 150 but 111, 135 and 147 (the pronoun categories)
bool EstCategDansListeA(Mot* m);
// category 126
bool EstCategPronomRelatifQue(Mot* m);
// category 128
bool EstCategPronomRelatifQui(Mot* m);
// category 128, 127 or 117
bool EstCategPronom117Ou127Ou128(Mot* m);
// category 128, 127, 117 or 154
bool EstCategPronom117Ou127Ou128OuConjonction154(Mot* m);
// 1479 «qu’est-ce que»
bool EstMotQuEstCeQue(Mot* m);
// 1481 «que»
bool EstMotQuePronInterr(Mot* m);
// 1515 «où»
bool EstMotOuPronRelAdv(Mot* m);
// The pronoun «il» in the feminine, «elle» or «elles»: the fixed word «il»
// with gender mask 2, or the subject pronoun of category 113 and gender
// mask 2 that the lexicon files apart from «il».
bool EstPronomIlFeminin(Mot* m);
// The fixed word «il» with gender mask exactly 1.
bool EstPronomIlMasculin(Mot* m);
// the category code is 170 and a reading to the right passes EstPronomIlFeminin («elle»)
bool EstCategQueSuiviElle(Mot* m);
// category 170, a reading to the right passing EstPronomCe …
bool EstQueDeQueCeSoit(Mot* m);
// category 170; the reading to its left passes EstMotEtreVEtPersonnesEgal4EtNombreEgal1EtModesEgal1EtTempsEgal1 …
bool EstQueDeQuEstCeQueCEstQue(Mot* m);
// category 170; or the word is «même» (378) or «aussi» (296) with a category-170 reading to its right …
bool EstCategQueOuMemeAussiQue(Mot* m);
// EstCategQueOuMemeAussiQue; or the word is 271 «pas» with a category-170 reading to its right
bool EstCategQueOuMemeAussiQueOuPasQue(Mot* m);
// category 170 or 128; or the category code is a conjunction category …
bool EstCategQueQuiOuIntroducteurAvecTrait(Mot* m);
// 482 «si» and Mot::EstDrapeauMorpho2
bool EstMotSiConjEtDrapeauMorpho2(Mot* m);
