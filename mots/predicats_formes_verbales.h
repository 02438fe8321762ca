// Verb form predicates: word predicates of the shared predicate library (plain functions of a
// reading, handed to the word searches or called directly). None has an effect; any thread that
// owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 151
bool EstVerbe(Mot* m);
// category 151, else 206
bool EstVerbeOuAuxiliaire206(Mot* m);
// category 151, 206, 205 or 207
bool EstFormeVerbale(Mot* m);
// category 151, 208 or 205
bool EstVerbeOuParticipePasse(Mot* m);
// category 151, 206, 170 or 175
bool EstVerbeOuAuxiliaire206OuConjonction170Ou175(Mot* m);
// filtered verb
bool EstVerbeFiltre(Mot* m);
// filtered verb, or category 205
bool EstVerbeFiltreOuCategParticipePasse205(Mot* m);
// category 151 and dictionary trait 2681
bool EstCategVerbeEtTrait2681(Mot* m);
// category 151 and dictionary traits 2662, 2637 and 2663
bool EstCategVerbeEtTraits2662Et2637Et2663(Mot* m);
// category 151, dictionary trait 1277, and fixed word 1630 «demander», 1812 «savoir» or 1606 «connaître»
bool EstVerbeTrait1277DemanderSavoirConnaitre(Mot* m);
// category 151 and first-group verb
bool EstVerbePremierGroupe(Mot* m);
// category 151, person mask 1, number mask 2
bool EstVerbeEtPersonnesEgal1EtNombreEgal2(Mot* m);
// category 151, person mask 2, number mask 2
bool EstVerbeEtPersonnesEgal2EtNombreEgal2(Mot* m);
// category 151, person mask 2, number mask 1
bool EstVerbeEtPersonnesEgal2EtNombreEgal1(Mot* m);
// category 151 and person bit 4
bool EstVerbeEtPersonnesBit4(Mot* m);
// category 151, person bit 4, Mot::EstLexieDrapeau3 false, probable
bool EstVerbeEtPersonnesBit4Probable(Mot* m);
// category 151, number mask 1, person mask 4, tense mask 1, mode mask 1
bool EstVerbeEtNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1(Mot* m);
// filtered verb with person bit 4
bool EstVerbeFiltreEtPersonnesBit4(Mot* m);
// filtered verb, number mask not 2, person mask 2
bool EstVerbeFiltreDeuxiemePersonneSingulier(Mot* m);
// filtered verb, and: number mask not 2; or person mask 4 with tense mask not 4
bool EstVerbeFiltreEtAutres(Mot* m);
// filtered verb that is first-person plural (number mask 2, person mask 1) …
bool EstVerbeFiltreFormePremierePersonnePluriel(Mot* m);
// the same with person 2, number 2
bool EstVerbeFiltreFormeDeuxiemePersonnePluriel(Mot* m);
// the previous test holds; else, when the word is a clitic pronoun or of category 20 (CategAdverbeNegatifNe) …
bool EstVerbeDeuxiemePersonnePlurielApresClitiques(Mot* m);
// (person bit 4 or person bit 2), number bit 1, tense bit 1 and mode bit 1
bool EstPresentSingulier2Ou3(Mot* m);
// a verb (151) of the indicative in the third person singular (other persons and moods may share the form)
bool EstVerbeIndicatifTroisiemeSingulier(Mot* m);
// mode mask 2, person mask 4, number mask 2
bool EstSubjonctifTroisiemePluriel(Mot* m);
// EstVerbeEtPersonnesBit4Probable; else a filtered verb, Mot::EstLexieDrapeau3 false, probable …
bool EstVerbeTroisiemePersonneProbable(Mot* m);
// (category 151 or 206) and mode bit 8
bool EstVerbeOuAuxiliaire206EtModesBit8(Mot* m);
// (category 151 or 206) and mode bit 16 (an infinitive)
bool EstVerbeOuAuxiliaireModeTempsBit16(Mot* m);
// (category 151 or 206), mode bit 16, not origin 1-5
bool EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5(Mot* m);
// (category 151 or 206), mode bit 16 and origin 1-5
bool EstVerbeOuAuxiliaire206EtModesBit16EtOrigine1A5(Mot* m);
// (category 151 or 206), mode bit 16, probable
bool EstVerbeMode16Probable(Mot* m);
// (category 151 or 206), mode bit 16, category 151 and first-group verb
bool EstInfinitifPremierGroupe(Mot* m);
// EstInfinitifPremierGroupe and not origin 1-5
bool EstInfinitifPremierGroupeSaufOrigine1A5(Mot* m);
// (category 151 or 206) and mode bit 32
bool EstVerbeOuAuxiliaire206EtModesBit32(Mot* m);
// filtered verb, verb class code 1, mode bit 1, tense bit 1, number mask 1
bool EstVerbeFiltreClasse1EtModesBit1EtTempsBit1EtSingulier(Mot* m);
// category 151, first-group verb, tense mask 1, mode bit 1, number mask 1, and person mask 2 or person bit 4
bool EstVerbePremierGroupePresentSingulier2Ou3(Mot* m);
// filtered verb, mode bit 8, not origin 1-5, percentage above 77, Mot::EstLexieDrapeau3 false …
bool EstVerbeFiltreModesBit8SaufOrigine1A5Probable(Mot* m);
// category 151, 205 or 208, and probable
bool EstParticipeOuVerbeProbable(Mot* m);
// EstParticipeOuVerbeProbable and not origin 1-5 or attribute
bool EstParticipeOuVerbeProbableSaufOrigine1A5(Mot* m);
// EstParticipeOuVerbeProbable, not origin 1-5 or attribute, filtered verb, person mask 4
bool EstParticipeOuVerbeProbableTroisiemePersonne(Mot* m);
// category 206, else EstParticipeOuVerbeProbable
bool EstCategAuxiliaire206OuParticipeOuVerbeProbable(Mot* m);
// filtered verb, not origin 1-6 or attribute, no other reading of the same span that is fixed word 262 …
bool EstVerbeFiltreProbable(Mot* m);
// a filtered verb reading passing a further test
bool EstLectureVerbaleFiltree(Mot* m);
// filtered verb, not origin 1-6 or attribute, no other reading of the same span that is fixed word 262 «plus»
bool EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe(Mot* m);
// filtered verb and Mot::EstDrapeau25
bool EstVerbeFiltreEtDrapeau25(Mot* m);
// filtered verb whose form does not begin with a capital letter
bool EstVerbeFiltreSansMajuscule(Mot* m);
// filtered verb with origin code 0, not fixed word 1588 «choisir» nor 1869 «voter» …
bool EstVerbeFiltreDuDictionnaireApresClitique(Mot* m);
// decided step by step in the body
bool EstVerbeTrait2681PresentSingulierAmbigu(Mot* m);
// filtered verb for which EstVerbeTrait2681PresentSingulierAmbigu is false
bool EstVerbeFiltreSaufAmbiguiteTrait2681(Mot* m);
// EstParticipeOuVerbeProbable, not origin 1-6 or attribute, and a condition with code 2529 of kind 1, 3, 7, 8 or 2
bool EstParticipeOuVerbeProbableAvecCooc2529(Mot* m);
// EstParticipeOuVerbeProbable, not origin 1-6 or attribute, and code 2532 with kind 1, 4, 7, 8 or 2
bool EstParticipeOuVerbeProbableAvecCooc2532(Mot* m);
// not origin 1-6 or attribute, and code 2532 with kind 1 or 7
bool EstMotAvecCooc2532Type1Ou7(Mot* m);
// not origin 1-6 or attribute, and code 2536 with kind 1, 4, 8, 2 or 6
bool EstMotAvecCooc2536(Mot* m);
// not origin 1-6 or attribute, and code 2537 with kind 1, 4, 8, 2 or 6
bool EstMotAvecCooc2537(Mot* m);
// not origin 1-6 or attribute, no condition with code 2612 of kind 1 or 9, and code 2525 with kind 1, 10, 7 or 8
bool EstMotAvecCooc2525Sans2612(Mot* m);
// category 151 and a positive combination score (Mot::EstCombinaisonConnueDe) between a fresh copy of the fixed …
bool EstVerbeCombinableAvecPart(Mot* m);
// a reading to the right passes EstVerbeEtPersonnesEgal2EtNombreEgal2 …
bool EstSuiviVerbeDeuxiemePluriel(Mot* m);
// the same with EstVerbeEtPersonnesEgal1EtNombreEgal2
bool EstSuiviVerbePremierPluriel(Mot* m);
// category 184 (CategVirgule) and a reading to the left that passes EstVerbeFiltreEtAutres
bool EstCategVirguleApresVerbe(Mot* m);
// the uncertain «avoir» (verb or auxiliary, origin 3) that a sequence rule proposed over a typed «à»
bool EstAvoirProposePourA(Mot* m);
// A trait of ours, given by the lexicon sources: a verb whose direct object is the subject of the
// infinitive that follows («voir les enfants jouer»); its value 1 files a verb of perception
// («voir», «écouter»), 2 another one («laisser», «faire», «envoyer»); bit 4 one whose object is
// then a person («envoyer les enfants jouer»).
inline constexpr std::uint16_t kTraitVerbeObjetPuisInfinitif = 4975;
// a verb of perception: trait 4975 of value 1
bool EstVerbeDePerception(const Mot* m);
// a verb whose object is the subject of the infinitive that follows: trait 4975
bool EstVerbeObjetPuisInfinitif(const Mot* m);
// such a verb whose object is then a person: trait 4975 with bit 4
bool EstVerbeObjetPersonnePuisInfinitif(const Mot* m);
// a participle reading in the feminine or the plural that agrees with the determiner after it:
// the attribute of the object it goes before («J'ai laissé ouverte la fenêtre»)
bool EstParticipeMarqueAccordeAuDeterminant(const Mot* participe, const Mot* determinant);
// a verb that calls for an infinitive, so that a participle after it is rather a confused one:
// «aller», «arrêter», «devoir», «faillir», «faire», «manquer», and «pouvoir» unless a reading of
// its span is «puis» or «peu», and the locution «avoir beau»
bool EstVerbeAppelantInfinitif(Mot* m);
// an infinitive reading as typed (origin 0), as a callback of the other readings of a span
bool EstInfinitifTape(Mot* m, void*);
