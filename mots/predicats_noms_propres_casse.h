// Proper-noun, initial and case-pattern predicates: word predicates of the shared predicate
// library (plain functions of a reading, handed to the word searches or called directly). None has
// an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 84
bool EstCategIdentificateur(Mot* m);
// category 68 with trait 1212; or else category 83
bool EstCategInitialeOuCategNomPropre68EtTrait1212(Mot* m);
// category 68 and trait 1415
bool EstCategNomPropre68EtTrait1415(Mot* m);
// category 68 and one of the traits 2138, 2141, 2142, 2139, 2140, 2137, 2144 (in that order …
bool EstCategNomPropre68EtTrait2137A2144(Mot* m);
// category 68 and Mot::ATraitsMasqueA false
bool EstCategNomPropre68SaufTraitsMasqueA(Mot* m);
// category 68 and inflection information 1811 (Mot::DonneInfoFlexion)
bool EstCategNomPropre68EtInfoFlexion1811(Mot* m);
// category 68 and information 1645 (Mot::AInfoFlexionSauf)
bool EstCategNomPropre68EtInfoFlexion1645(Mot* m);
// category 68 and information 1524, or else 1647 (Mot::AInfoFlexionSauf)
bool EstCategNomPropre68EtInfoFlexion1524Ou1647(Mot* m);
// category 68 and inflection information 1524, 1560, 1811 or 1647, in that order (Mot::DonneInfoFlexion)
bool EstCategNomPropre68EtInfoFlexion1524Ou1560Ou1811Ou1647(Mot* m);
// category 68 and inflection information 1692, or else 1532 (Mot::DonneInfoFlexion)
bool EstCategNomPropre68EtInfoFlexion1692Ou1532(Mot* m);
// category 68 and every one of the inflection informations 1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645, 1511 …
bool EstCategNomPropre68EtNeufInfosFlexion(Mot* m);
// Mot::ATraitsMasqueA false, inflection information 1783, not EstLectureDouteuse, percentage byte above 77
bool EstInfoFlexion1783Probable(Mot* m);
// Mot::ATraitsMasqueA false, and either inflection information 1783 without Mot::EstDrapeau8 …
bool EstInfoFlexion1783SansTraitsMasqueA(Mot* m);
// EstInfoFlexion1783SansTraitsMasqueA; or else category 70 with a left neighbour passing it
bool EstInfoFlexion1783SansTraitsMasqueAOuNombreApres(Mot* m);
// EstInfoFlexion1783SansTraitsMasqueA, or else trait 4202
bool EstInfoFlexion1783SansTraitsMasqueAOuTrait4202(Mot* m);
// the same, or else fixed word 49
bool EstInfoFlexion1783SansTraitsMasqueAOuTrait4202OuMotCher(Mot* m);
// Mot::ADrapeauLexie, and either (byte attribute 0 and origin code 0) or else …
bool EstDrapeauLexieEtOrigine0OuInfoFlexion1641(Mot* m);
// EstDrapeauLexieEtOrigine0OuInfoFlexion1641, and Mot::TrouveLectureMemeEtendue over the word's own start and end …
bool EstDrapeauLexieSeulSurSonEtendue(Mot* m);
// category 68 and EstDrapeauLexieEtOrigine0OuInfoFlexion1641
bool EstCategNomPropre68EtDrapeauLexie(Mot* m);
// decided step by step in the body
bool EstNomPropreInfoFlexion1560(Mot* m);
// Mot::ATraitsMasqueA false, and information 1524, or else information 1647 with number bit 1 or …
bool EstNomPropreInfoFlexion1524Ou1647Singulier(Mot* m);
// Mot::ATraitsMasqueA false, category 68, information 1811, no information 1560, gender 1 …
bool EstNomPropreInfoFlexion1811MasculinSingulierConsonne(Mot* m);
// Mot::ATraitsMasqueA false, number 2, not variable in number, and information 1647 …
bool EstNomPropreInfoFlexion1647Ou1811Pluriel(Mot* m);
// case pattern 2
bool EstEtatCasseEgal2(Mot* m);
// A capital at the start of the reading that its place does not explain
// (Mot::EstMajusculeFautive on the form, without the colon case).
bool EstPropriete482(Mot* m);
// case pattern 2, and neither the left word nor the right word has it
bool EstEtatCasseEgal2EtAutres(Mot* m);
// case pattern other than 1
bool EstPasEtatCasseEgal1(Mot* m);
// Mot::EstDrapeauMorpho4 and Mot::CommenceParMajuscule
bool EstDrapeauMorpho4EtCommenceParMajuscule(Mot* m);
// decided step by step in the body
bool EstFormeCasseEgaleOuPrefixe(Mot* a, Mot* b);
// decided step by step in the body
bool EstNomListeParTrait4099(Mot* m);
