// Auxiliary, verb-form, number and grammatical-word predicates: word predicates of the shared
// predicate library (plain functions of a reading, handed to the word searches or called
// directly). None has an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// A verb whose compound tenses take «être» (lexicon traits 2665, «être»
// only, and 2666, either auxiliary); not an essentially pronominal verb
// (2671), whose participle after «être» mostly reads as an adjective («ils
// sont tout recroquevillés»).
bool PrendAuxiliaireEtre(const Mot* m);
// category 206
bool EstCategAuxiliaire206(Mot* m);
// category 206 and not Mot::EstOrigineEntre1Et5(true)
bool EstCategAuxiliaire206SaufOrigine1A5(Mot* m);
// fixed word 1569 and category 206
bool EstMotAvoirEtCategAuxiliaire206(Mot* m);
// category 206, not Mot::EstOrigineEntre1Et5(true), fixed word 1569, category 206
bool EstCategAuxiliaire206EtMotAvoirEtCategAuxiliaire206SaufOrigine1A5(Mot* m);
// category 206 and fixed word 1671
bool EstCategAuxiliaire206EtMotEtreV(Mot* m);
// category 206, fixed word 1671, and (Mot::TesteDrapeauMorpho4 or Mot::EstDrapeauAccord4)
bool EstAuxiliaireEtreDrapeau4(Mot* m);
// category 206, or (category 151 and (fixed word 1569 or 1671))
bool EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV(Mot* m);
// the word is present (a null word answers false), fixed word 1569, Mot::EstCategorie151Ou206Filtre …
bool EstMotAvoirPersonne4PlurielSaufInitialeE(Mot* m);
// fixed word 1569, not Mot::EstOrigineEntre1Et5(false), person mask exactly 1, number mask exactly 2 …
bool EstMotAvoirEtPersonnesEgal1EtNombreEgal2EtAutres(Mot* m);
// fixed word 1569, tense mask exactly 8, mode mask exactly 1, number mask exactly 1, person mask exactly 4
bool EstMotAvoirTemps8Personne4Singulier(Mot* m);
// tense mask exactly 8, mode mask exactly 1, person mask exactly 4, number mask exactly 1 (any verb)
bool EstTemps8Mode1Personne4Singulier(Mot* m);
// the word is present, (fixed word 1569 or 1553), Mot::CommenceParLettreA, Mot::EstCategorie151Ou206Filtre …
bool EstMotAvoirOuAllerEnASingulier(Mot* m);
// decided step by step in the body
bool EstFormeAiAieAientAiesAille(Mot* m);
// mode-mask bit 1, tense mask not exactly 2, and (tense-mask bit 1 clear, or number-mask bit 2 clear)
bool EstMode1HorsTemps2NiTemps1Pluriel(Mot* m);
// fixed word 39 or 305
bool EstMotBienAdjOuBienAdv(Mot* m);
// fixed word 39, 305 or 784
bool EstMotBienNOuBienAdvOuBienAdj(Mot* m);
// fixed word 787 with gender mask exactly 2
bool EstMotBienvenueFeminin(Mot* m);
// decided step by step in the body
bool EstSuiviDeMotAttenduApres(Mot* m);
// category 69
bool EstCategNombre69(Mot* m);
// category 70
bool EstCategNombre70(Mot* m);
// category 93
bool EstCategCodePostal(Mot* m);
// category 71 or 69
bool EstCategNumeralCardinalOuNombre69(Mot* m);
// (category 71 or 69) and numeric value not 1
bool EstNombreNonUnitaire(Mot* m);
// category 69 and numeric value from 1 to 31
bool EstNombre69Entre1Et31(Mot* m);
// category 69, Mot::EstDrapeau9, not Mot::EstLocution, and Mot::EstEnDebutDePhrase(false)
bool EstNombreDrapeau9EnDebutDePhrase(Mot* m);
// (category 45, inflection information 1717, not doubtful, percentage above 77), or category 184 …
bool EstNomInfo1717ProbableOuVirguleOuConjonction(Mot* m);
// (category 71 or 69) and the reading to the right passes EstNomInfo1717ProbableOuVirguleOuConjonction
bool EstNombreSuiviDeNom1717OuSeparateur(Mot* m);
// EstNombreSuiviDeNom1717OuSeparateur, or (trait 3737 and no reading to the right of category 45)
bool EstNombreSuiviDeSeparateurOuTrait3737SansNom(Mot* m);
// EstNombreSuiviDeNom1717OuSeparateur, or ((category 151 through Mot::EstCategorieVerbe …
bool EstNombreSuiviDeSeparateurOuVerbeMode16(Mot* m);
// decided step by step in the body
bool EstCategParmiMotsOutils(Mot* m);
