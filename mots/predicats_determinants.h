// Determiner predicates: word predicates of the shared predicate library (plain functions of a
// reading, handed to the word searches or called directly). None has an effect; any thread that
// owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 53
bool EstCategDeterminant53(Mot* m);
// the determiner «de», whatever its case or elision («de», «De», «d’», «d'»): category 53, lemma «de»
bool EstDeterminantDe(const Mot* m);
// category 63
bool EstCategDeterminantIndefini(Mot* m);
// category 62
bool EstCategDeterminantInterrogatifQuel(Mot* m);
// category 80, 81 or 82
bool EstCategDeterminantRelatif(Mot* m);
// category 55 or 57
bool EstCategDeterminant55Ou57(Mot* m);
// category 53 or 71
bool EstCategDeterminant53OuNumeralCardinal(Mot* m);
// category 53, 71, 61, 62, 80, 81, 82 or 6, tested in that order
bool EstDeterminantOuCardinalOuDe(Mot* m);
// category 71 or 69; or trait 1080 with number 1; or trait 1074
bool EstCardinalOuNombreOuTrait1074(Mot* m);
// category 53; or category 6 and not origin 1–5 (strict)
bool EstCategDeterminant53OuDe(Mot* m);
// category 53, 71 or 69; or category 6 and not origin 1–5 (strict)
bool EstDeterminantOuNombreOuDe(Mot* m);
// fixed word 486
bool EstMotAucunDet(Mot* m);
// fixed word 507
bool EstMotQuelDetExclam(Mot* m);
// fixed word 496 or 486
bool EstMotNulDetOuAucunDet(Mot* m);
// fixed word 507 or 508, origin code exactly 2, and percentage byte exactly 128
bool EstMotQuelDetOrigine2PourcentageMax(Mot* m);
// trait 1066
bool EstCategDeterminant53EtTrait1066(Mot* m);
// trait 1068
bool EstCategDeterminant53EtTrait1068(Mot* m);
// trait 1072
bool EstCategDeterminant53EtTrait1072(Mot* m);
// trait 1066, or else trait 1064
bool EstCategDeterminant53EtTrait1066OuTrait1064(Mot* m);
// trait 1066, or else trait 1072
bool EstCategDeterminant53EtTrait1066OuTrait1072(Mot* m);
// no trait 1064
bool EstCategDeterminant53SaufTrait1064(Mot* m);
// trait 1066 and number 1
bool EstCategDeterminant53EtTrait1066EtNombreEgal1(Mot* m);
// trait 1066 and number 2
bool EstCategDeterminant53EtTrait1066EtNombreEgal2(Mot* m);
// trait 1066 and gender 2
bool EstCategDeterminant53EtTrait1066EtGenreEgal2(Mot* m);
// trait 1066 and morphological flag 2
bool EstCategDeterminant53EtTrait1066EtDrapeauMorpho2(Mot* m);
// trait 1066, number 1 and morphological flag 2
bool EstCategDeterminant53EtTrait1066EtNombreEgal1EtDrapeauMorpho2(Mot* m);
// morphological flag 0 and trait 1066
bool EstCategDeterminant53EtTrait1066EtDrapeauMorpho0(Mot* m);
// trait 1066, no morphological flag 2, number 1 and gender 1
bool EstDeterminantTrait1066MasculinSingulier(Mot* m);
// EstDeterminantTrait1066MasculinSingulier and no morphological flag 0
bool EstDeterminantTrait1066MasculinSingulierSaufDrapeauMorpho0(Mot* m);
// EstDeterminantTrait1066MasculinSingulier and morphological flag 0
bool EstDeterminantTrait1066MasculinSingulierEtDrapeauMorpho0(Mot* m);
// trait 1068, and gender 2 or morphological flag 2
bool EstCategDeterminant53EtTrait1068EtGenreEgal2OuDrapeauMorpho2(Mot* m);
// trait 1072, not origin 1–5 (lenient), gender bit 1
bool EstCategDeterminant53EtTrait1072EtGenreBit1SaufOrigine1A5(Mot* m);
// trait 1072, attribute-442 mask equal to 8, number 2
bool EstCategDeterminant53EtTrait1072EtPropriete8EtNombreEgal2(Mot* m);
// trait 1072, and number 1 or else attribute-442 mask equal to 32
bool EstProprieteEgal32OuNombreEgal1EtCategDeterminant53EtTrait1072(Mot* m);
// number 2, and trait 1066, 1072 or 1068 (tested in that order)
bool EstTrait1066OuTrait1068OuTrait1072EtCategDeterminant53EtNombreEgal2(Mot* m);
// number 1, and trait 1066, 1072, 1068 or 1064 (in that order)
bool EstDeterminantSingulierTrait1064A1072(Mot* m);
// gender 1
bool EstCategDeterminant53EtGenreEgal1(Mot* m);
// gender 2
bool EstCategDeterminant53EtGenreEgal2(Mot* m);
// gender bit 1
bool EstCategDeterminant53EtGenreBit1(Mot* m);
// gender bit 2
bool EstCategDeterminant53EtGenreBit2(Mot* m);
// gender bit 1 and number bit 1
bool EstCategDeterminant53EtGenreBit1EtNombreBit1(Mot* m);
// not origin 1–5 (lenient)
bool EstCategDeterminant53SaufOrigine1A5(Mot* m);
// Mot::TesteDrapeauMorpho4 false
bool EstCategDeterminant53SaufDrapeauMorpho4(Mot* m);
// Mot::EstGenreAudible true
bool EstCategDeterminant53EtGenreAudible(Mot* m);
// Mot::EstFormeCompatibleVoisine false for the word
bool EstCategDeterminant53SaufFormeCompatibleVoisine(Mot* m);
// (no common category test) category 53; or category 45 and Mot::EstFormeCompatibleVoisine false
bool EstCategDeterminant53OuNom45SaufFormeCompatibleVoisine(Mot* m);
// not EstLectureDouteuse, percentage byte above 77, and not origin 1–6 (lenient)
bool EstDeterminantProbable(Mot* m);
// (no category test) trait 1064 and number 1
bool EstTrait1064EtNombreEgal1(Mot* m);
// (no category test) trait 1064 and number 2
bool EstTrait1064EtNombreEgal2(Mot* m);
// (no category test) trait 1064, number 1, gender 1
bool EstTrait1064EtNombreEgal1EtGenreEgal1(Mot* m);
// (no category test) trait 1064, number 1, gender 2
bool EstTrait1064EtNombreEgal1EtGenreEgal2(Mot* m);
// category 55 and trait 1081
bool EstCategDeterminant55EtTrait1081(Mot* m);
// category 55, the trait in the name, and a right neighbour passing
// EstCategPrepositionDeSaufOrigine1A5
bool EstCategDeterminant55EtTrait1083SuiviDeDe(Mot* m);
bool EstCategDeterminant55EtTrait1084SuiviDeDe(Mot* m);
bool EstCategDeterminant55EtTrait1085SuiviDeDe(Mot* m);
bool EstCategDeterminant55EtTrait1086SuiviDeDe(Mot* m);
bool EstCategDeterminant55EtTrait1087SuiviDeDe(Mot* m);
bool EstCategDeterminant55EtTrait1088SuiviDeDe(Mot* m);
bool EstCategDeterminant55EtTrait1089SuiviDeDe(Mot* m);
bool EstCategDeterminant55EtTrait1299SuiviDeDe(Mot* m);
// category 53, morphological flag 0, trait 1066, number 1, and a left neighbour passing EstCategPrepositionA
bool EstDeterminantSingulierApresA(Mot* m);
// the same without the number test
bool EstDeterminantTrait1066ApresA(Mot* m);
// category 53, morphological flag 0, trait 1066, number 1 …
bool EstDeterminantSingulierApresDe(Mot* m);
// category 53; or category 51 with a left neighbour passing EstCategDeterminant53
bool EstCategDeterminant53EtAutres(Mot* m);
// «de» (category 6) with no determiner of category 59, 58, 55 or 57 to its left; another word:
// EstPrepositionDeAOuAutre
bool EstPrepositionDeNonPrecedeeDeDeterminant(Mot* m);
// a determiner (53), a probable adjective with trait 1003, «de» after a determiner of category 59, 58, 55
// or 57, a cardinal (71), a number (69) or an adjective of category 52
bool EstMotDeterminatif(Mot* m);
// not (EstNonNulSansFormeCompatible and EstMotDeterminatif)
bool EstMotNonDeterminatif(Mot* m);
// trait 1064, number 1, gender 1, and a left neighbour passing EstCategDeterminant53EtTrait1066EtDrapeauMorpho2
bool EstTrait1064MasculinSingulierApresDeterminantTrait1066(Mot* m);
// decided step by step in the body
bool EstDeterminantTrait1066OuAdjectifApresDeterminant(Mot* m);
// decided step by step in the body
bool EstDeterminantOuCardinalOuAdjectifApresDeterminant(Mot* m);
// decided step by step in the body
bool EstDeterminantTrait1064MasculinSingulierIsole(Mot* m);
// decided step by step in the body
bool EstAdjectifOuDeterminantAvantNom(Mot* m);
// decided step by step in the body
bool EstAdjectifOuDeterminantPrenominal(Mot* m);
// decided step by step in the body
bool EstDeterminantOuPrepositionSaufMajuscules(Mot* m);
// decided step by step in the body
bool EstAdjectifOuDeterminantFeminin(Mot* m);
// decided step by step in the body
bool EstQuantifiant(Mot* m);
// decided step by step in the body
bool EstSingulierTrait1228OuTrait18FemininOuTrait19Masculin(Mot* m);
// decided step by step in the body
bool EstDeterminantTrait1066MasculinAvantNom(Mot* m);
