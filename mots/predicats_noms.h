// Noun predicates and the probable-noun test: word predicates of the shared predicate library
// (plain functions of a reading, handed to the word searches or called directly). None has an
// effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 45
bool EstCategNom45(Mot* m);
// (instead of 45) category 76
bool EstCategNom76(Mot* m);
// A title of address: «monsieur», «madame», «mademoiselle».
bool EstTitreDAdresseMot(const Mot* m);
// trait 255
bool EstCategNom45EtTrait255(Mot* m);
// trait 372
bool EstCategNom45EtTrait372(Mot* m);
// trait 1166
bool EstCategNom45EtTrait1166(Mot* m);
// trait 1185
bool EstCategNom45EtTrait1185(Mot* m);
// trait 2553
bool EstCategNom45EtTrait2553(Mot* m);
// trait 3786
bool EstCategNom45EtTrait3786(Mot* m);
// trait 4094, or else trait 1120
bool EstTrait1120OuTrait4094EtCategNom45(Mot* m);
// trait 1183, or else trait 1184
bool EstTrait1184OuTrait1183EtCategNom45(Mot* m);
// trait 1122, 1123 or 2128 (in that order)
bool EstCategNom45EtTrait1122Ou1123Ou2128(Mot* m);
// trait 1105, or else detailed information 1542
bool EstCategNom45EtTrait1105OuInfoFlexion1542(Mot* m);
// trait 545, or else inflection information 1664
bool EstCategNom45EtTrait545OuInfoFlexion1664(Mot* m);
// trait 2532 and the weight of its value exactly 128
bool EstCategNom45EtPoidsTrait2532Plein(Mot* m);
// trait 372, not doubtful, no trait 1226
bool EstCategNom45EtTrait372SaufLectureDouteuseNiTrait1226(Mot* m);
// not doubtful, no trait 1226, not fixed word 1169
bool EstCategNom45SaufLectureDouteuseNiTrait1226NiMotPasN(Mot* m);
// doubtful or trait 1226, and no left neighbour passing EstCategDeterminant53
bool EstNomDouteuxSansDeterminant(Mot* m);
// category code exactly 45, and trait 1127, trait 1247 or detailed information 1711
bool EstCategorieExacte45EtTrait1127Ou1247OuInfoFlexion1711(Mot* m);
// gender 1
bool EstCategNom45EtGenreEgal1(Mot* m);
// gender 2
bool EstCategNom45EtGenreEgal2(Mot* m);
// gender bit 1
bool EstNomMasculin(Mot* m);
// gender bit 2
bool EstNomFeminin(Mot* m);
// number 2
bool EstCategNom45EtNombreEgal2(Mot* m);
// number bit 1
bool EstCategNom45EtNombreBit1(Mot* m);
// Mot::EstVariableEnNombre
bool EstCategNom45EtVariableEnNombre(Mot* m);
// gender bit 1, number bit 1, not origin 1–6 (lenient)
bool EstNomMasculinSingulierSaufOrigine1A6(Mot* m);
// (category 45, or category 68 with inflection information 1811) and gender bit 2
bool EstNomFemininOuNomPropre1811(Mot* m);
// Mot::EstFormeCompatibleVoisine false for the word
bool EstCategNom45SaufFormeCompatibleVoisine(Mot* m);
// (category 45 or 68), Mot::ADrapeauLexie, byte attribute 0 and origin code 0
bool EstNomOuNomPropreDrapeauLexieOrigine0(Mot* m);
// (no common category) category 68; or 51; or 113 with person mask 4; or 45; or 127
bool EstNomOuMotNominal(Mot* m);
// inflection information 1703
bool EstCategNom45EtInfoFlexion1703(Mot* m);
// inflection information 1703, and probable
bool EstCategNom45EtInfoFlexion1703EtPourcentageSup77SaufLectureDouteuse(Mot* m);
// inflection information 1717
bool EstCategNom45EtInfoFlexion1717(Mot* m);
// inflection information 1717, and probable
bool EstCategNom45EtInfoFlexion1717EtPourcentageSup77SaufLectureDouteuse(Mot* m);
// detailed information 1711
bool EstCategNom45EtInfoFlexion1711(Mot* m);
// (no common category) category 45 with detailed information 1711; or fixed word 748; or fixed word 744
bool EstNomInfoFlexion1711OuMotAnneeOuAn(Mot* m);
// detailed information 1645
bool EstCategNom45EtInfoFlexion1645(Mot* m);
// a noun of a person: one of the classes «être humain» (1645), «personne
// jouant un rôle» (1662, the nouns of both genders) or «parent» (1700)
bool EstNomDePersonne(Mot* m);
// detailed information 1645, and probable
bool EstCategNom45EtInfoFlexion1645EtPourcentageSup77SaufLectureDouteuse(Mot* m);
// detailed information 1645, and no inflection information for the composite code made of 581 and 1645 …
bool EstCategNom45EtInfoFlexion1645SaufCompose581(Mot* m);
// inflection information 1641 and 1668, gender bit 1, number bit 1
bool EstCategNom45EtInfoFlexion1641EtInfoFlexion1668MasculinSingulier(Mot* m);
// (inflection information 1641 or trait 321) and no inflection information 1668
bool EstCategNom45EtInfoFlexion1641OuTrait321SaufInfoFlexion1668(Mot* m);
// (no category test) inflection information 1726
bool EstInfoFlexion1726(Mot* m);
// category 45, not origin 1–5 (lenient), its left neighbour passes EstPrepositionSimple …
bool EstNomApresPrepositionRegie(Mot* m);
// category 45, Mot::EstFormeCompatibleVoisine false, then the whole EstNomApresPrepositionRegie test
bool EstNomApresPrepositionRegieSaufFormeCompatibleVoisine(Mot* m);
// category 45, and either the reading of fixed word 1351 has the word in its extended traits with trait 269 …
bool EstNomCombinableAvecVoie(Mot* m);
// the same with fixed word 1352
bool EstNomCombinableAvecVoix(Mot* m);
// category 45, and either the word has the «fond» reading (fixed word 963) in its extended traits with trait 267 …
bool EstNomCombinableAvecFond(Mot* m);
// decided step by step in the body
bool EstNomProbable(Mot* m);
// EstNomProbable and not fixed word 925
bool EstNomProbableSaufMotEstN(Mot* m);
// EstNomProbable and not origin 1–5 (lenient)
bool EstNomProbableSaufOrigine1A5(Mot* m);
// EstNomProbable, not origin 1–5 (lenient), gender bit 1
bool EstNomProbableEtGenreBit1SaufOrigine1A5(Mot* m);
// EstNomProbable, not origin 1–5 (lenient), gender bit 2
bool EstNomProbableEtGenreBit2SaufOrigine1A5(Mot* m);
// EstNomProbable, not origin 1–5 (lenient), number bit 2
bool EstNomProbableEtNombreBit2SaufOrigine1A5(Mot* m);
// EstNomProbable, not origin 1–5 (lenient), number bit 2, not origin 1–6 (lenient), case intact
bool EstNomProbablePlurielCasseIntacte(Mot* m);
// EstNomProbable and gender 2
bool EstNomProbableEtGenreEgal2(Mot* m);
// EstNomProbable and number bit 1
bool EstNomProbableEtNombreBit1(Mot* m);
// EstNomProbable and trait 1110
bool EstNomProbableEtTrait1110(Mot* m);
// EstNomProbable, not origin 1–5 (lenient), gender bit 1, not origin 1–6 (lenient), case intact
bool EstNomProbableMasculinCasseIntacte(Mot* m);
// EstNomProbable, not origin 1–6 (lenient), case intact
bool EstNomProbableCasseIntacte(Mot* m);
// EstNomProbable, number bit 1, not origin 1–6 (lenient), case intact
bool EstNomProbableSingulierCasseIntacte(Mot* m);
// EstNomProbable, not origin 1–5 (lenient), case pattern not 6
bool EstNomProbableSaufOrigine1A5NiCasse6(Mot* m);
// EstNomProbable and Mot::EstFormeCompatibleVoisine false
bool EstNomProbableSaufFormeCompatibleVoisine(Mot* m);
// EstNomProbable, or else category 68
bool EstNomProbableOuNomPropre(Mot* m);
// Category 45 or 68
bool EstNomOuNomPropre(Mot* m);
// Mot::EstDrapeauMorpho4, and category 133 or else EstNomProbable
bool EstDrapeauMorpho4EtPronomIndefiniOuNomProbable(Mot* m);
// EstNomProbable, not fixed word 925, and not (category 45 with inflection information 1641)
bool EstNomProbableSansInfoFlexion1641(Mot* m);
// EstNomProbable, not fixed word 925, and the word's gender mask shares a bit
// with the mask *genre
bool EstNomProbableSaufMotEstNEtGenre(Mot* m, const std::uint8_t* genre);
// EstNomProbable, its left neighbour passes EstMotEnPrep …
bool EstNomProbableApresEn(Mot* m);
// EstNomProbable and not fixed word 925; or else category 51, probable …
bool EstNomProbableOuAdjectifAvantNom(Mot* m);
// EstNomProbableSansInfoFlexion1641, and a left neighbour passing EstNomProbableSaufMotEstN …
bool EstNomProbableApresNomProbable(Mot* m);
// decided step by step in the body
bool EstNomProbableSingulierCommun(Mot* m);
