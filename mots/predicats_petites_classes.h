// Interjection, preposition, conjunction, adverb and numeral predicates: word predicates of the
// shared predicate library (plain functions of a reading, handed to the word searches or called
// directly). None has an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 1
bool EstCategInterjection(Mot* m);
// category 1, probable
bool EstCategInterjectionEtPourcentageSup77SaufLectureDouteuse(Mot* m);
// category 1 and information 1665 (Mot::AInfoFlexionSauf)
bool EstCategInterjectionEtInfoFlexion1665(Mot* m);
// category 1 and trait 1346
bool EstCategInterjectionEtTrait1346(Mot* m);
// category 2
bool EstCategPrefixe(Mot* m);
// category 71
bool EstCategNumeralCardinal(Mot* m);
// category 75, 73, 69 or 71 (in that order)
bool EstCategNumeralCardinalOuNombre69EtAutres2(Mot* m);
// category 69; or else category 71 other than fixed word 1385
bool EstCategNombre69OuCategNumeralCardinalSaufMotUnNumCard(Mot* m);
// category 75, 73 or 74 (in that order)
bool EstCategNumeralOrdinal74Ou73Ou75(Mot* m);
// category 73, or else 74
bool EstCategNumeralOrdinal73Ou74(Mot* m);
// category 75, or else 73
bool EstCategNumeralOrdinal75Ou73(Mot* m);
// category 89
bool EstCategNumero(Mot* m);
// category 90
bool EstCategHeure(Mot* m);
// the category code is in category group 730 (EstCategorieDansGroupe)
bool EstGroupeCateg730(Mot* m);
// the category code is in category group 585
bool EstGroupeCateg585(Mot* m);
// EstCategorieNominaleOuAssimilee of the category code, and number exactly 2
bool EstCategorieNominaleOuAssimileePluriel(Mot* m);
// category 51 with trait 1005, 1000, 997 or 1003 (in that order)
bool EstCategAdjectif51EtTrait1005Ou1000Ou997Ou1003(Mot* m);
// not origin 1–5 (lenient), trait 1189, number bit 1
bool EstTrait1189SingulierSaufOrigine1A5(Mot* m);
// category 12
bool EstCategPreposition12(Mot* m);
// category 13
bool EstCategPreposition13(Mot* m);
// category 14
bool EstCategPreposition14(Mot* m);
// category 14, probable
bool EstCategPreposition14EtPourcentageSup77SaufLectureDouteuse(Mot* m);
// category 15
bool EstCategPreposition15(Mot* m);
// a right neighbour passes EstCategPrepositionA
bool EstSuiviDeA(Mot* m);
// category 5; or else a closing quotation mark whose right neighbour passes EstCategPrepositionA
bool EstAOuGuillemetFermantAvantA(Mot* m);
// category 6 not of origin 1–5 (strict); or else a closing quotation mark whose right neighbour passes …
bool EstDeOuGuillemetFermantAvantDe(Mot* m);
// category 17
bool EstCategConjonction17(Mot* m);
// category 17 and trait 4093
bool EstCategConjonction17EtTrait4093(Mot* m);
// category 170; or else a closing quotation mark whose right neighbour passes …
bool EstQueOuGuillemetFermantAvantQue(Mot* m);
// decided step by step in the body
bool EstSiOuGuillemetFermantAvantSi(Mot* m);
// category 143
bool EstCategPronomRelatifAdverbial(Mot* m);
// category 143; or else a closing quotation mark whose right neighbour has category 143
bool EstPronomRelatifAdverbialOuGuillemetFermantAvant(Mot* m);
// decided step by step in the body
bool EstAttenduDevantMotSuivant(Mot* m);
// category 34
bool EstCategParticuleAdverbiale(Mot* m);
// Mot::EstLocution (the canonical text contains a space) and category 35 (CategAdverbe35)
bool EstLocutionAdverbiale(Mot* m);
// Mot::EstLocution, category 35, probable
bool EstLocutionAdverbialeProbable(Mot* m);
// Mot::EstLocution, category 35, trait 374
bool EstLocutionAdverbialeEtTrait374(Mot* m);
// category 36, or trait 993, or trait 992 (in that order)
bool EstTrait992OuTrait993OuAdverbeComparatif36(Mot* m);
// category 37, or else trait 994
bool EstCategAdverbeCorrelatifOuTrait994(Mot* m);
// not origin 1–5 (lenient), and a left neighbour passing EstAdverbeProbableOuAuxiliaire
bool EstApresAdverbeProbableOuAuxiliaire(Mot* m);
// no left neighbour passing EstCategDeterminant53, and no reading ending at the word's start …
bool EstSansDeterminantNiGuillemetAvant(Mot* m);
// the left neighbour passing EstTrait1280EtTrait1289 exists …
bool EstApresTrait1280Et1289ApresPronomLe(Mot* m);
