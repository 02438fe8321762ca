// Sub-tests of the sequence-rule word tests on capitals, pronouns and verb
// forms («soi» / «soit», «da» / «la», «luis» / «lui», «mon marie», «an» /
// «en»…). Plain functions on readings of one analyser; its thread.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;

// A masculine singular article of trait 1066, or a sure preposition of category 4.
bool EstDeterminantMasculinSingulierOuPreposition4(Mot* mot);
// A determiner or an ordinal numeral.
bool EstDeterminantOuOrdinal(Mot* mot);
// A proper noun, a lexeme of flag 3, or a word that takes a capital initial.
bool EstNomPropreOuMajusculeRequise(Mot* mot);
// Lower case (or a capital at the sentence start) with no name or capitalised word on either side.
bool EstCasseNomPropreIsole(Mot* mot);
// «de» not built from a split token.
bool EstDeHorsOrigine10Ou11(Mot* mot);
// An adjective, a past participle 208, a noun, a determiner or a cardinal numeral.
bool EstAdjectifParticipeNomOuDeterminant(Mot* mot);
// A sure noun or adjective (category exactly 45 or 51), feminine singular.
bool EstNomOuAdjectifFemininSingulier(Mot* mot);
// A probable noun other than «traducteur» or an abbreviation, with no origin or no compatible neighbour.
bool EstNomProbableHorsTraducteur(Mot* mot);
// A sure reading that is neither a noun nor an adjective.
bool EstHorsNomAdjectifSur(Mot* mot);
// «mettre» or «traduire».
bool EstMettreOuTraduire(Mot* mot);
// A filtered verb other than an auxiliary, with no compatible neighbour, or else a noun reading and no participle one.
bool EstVerbeHorsAuxiliaireSansNom(Mot* mot);
// A verb, a participle or a probable verb co-occurring with code 2539 (or free), or «en» before one.
bool EstVerbeAvecCooccurrence2539(Mot* mot);
// What may stand before «lui»: a subject pronoun, «ne», «le», «qui», trait 2042, a preposition.
bool EstPronomOuPrepositionAvantLui(Mot* mot);
// A determiner or a number in figures.
bool EstDeterminantOuNombre(Mot* mot);
// A probable noun without a compatible neighbour, not of origin 1-6.
bool EstNomProbableSurHorsVoisin(Mot* mot);
// A subject or object pronoun with no determiner, or a quotation mark of trait 1332 after «y».
bool EstPrecedeDePronomOuGuillemetY(Mot* mot);
// A past participle 205.
bool EstCategorie205(Mot* mot);
// «me», or «ne» before «me»; «te», or «ne» before «te».
bool EstMeOuNegationSuivieDeMe(Mot* mot);
bool EstTeOuNegationSuivieDeTe(Mot* mot);
// A personal pronoun «le» of masculine singular.
bool EstLeMasculinSingulier(Mot* mot);
// An object pronoun other than «en» and «y».
bool EstPronomComplementHorsEnY(Mot* mot);
// «bouillir» in the third person singular of the present indicative.
bool EstBouillirIndPres3Sg(Mot* mot);
// A subject pronoun 113, or «ne».
bool EstPronom113OuNe(Mot* mot);
// «vous» / «vs», or «vous-même» / «vs-même»; the same or «toi» after a coordination.
bool EstVousOuVousMeme(Mot* mot);
bool EstVousOuCoordonneAVous(Mot* mot);
// A sure «avoir»: the verb or the auxiliary not built by merging, or «en» before «avoir».
bool EstAvoirSur(Mot* mot);
// A past participle 205 or auxiliary 207, or a negation 21 before one.
bool EstParticipeOuNegationAvantParticipe(Mot* mot);
// A restrictive adverb (category 32).
bool EstAdverbeRestrictif(Mot* mot);
// A subject pronoun 113 without flag M4.
bool EstPronom113NonElide(Mot* mot);
// Trait 1354.
bool EstTrait1354(Mot* mot);
// A participle of «être» built by the analyser, or of «faire» feminine, or with no sure verb reading beside it.
bool EstParticipeAuxiliaireEtre(Mot* mot);
// A filtered verb of the second (first) person plural with no «vous» (no «nous») or pronoun 109 before it.
bool EstVerbe2PlSansPronom(Mot* mot);
bool EstVerbe1PlSansPronom(Mot* mot);
// A masculine singular determiner after «dans», or «unique» / «seul» after one.
bool EstUniqueSeulDans(Mot* mot);
// «de» before an infinitive, possibly through one or two object pronouns.
bool EstDeSuiviDInfinitif(Mot* mot);
// An adjective or participle that combines after «but» and comes before «de» + infinitive; or that «de».
bool EstAdjectifAvantDeInfinitifOuDeInfinitif(Mot* mot);
// A verb 151 not of origin 1-6.
bool EstVerbeSur(Mot* mot);
// An adverb of category 35, 21, 36 or 37.
bool EstAdverbeNegatifOuComparatif(Mot* mot);
// A noun of class 1862.
bool EstNomClasse1862(Mot* mot);
// «plus» or «moins» after «avoir».
bool EstPlusMoinsApresAvoir(Mot* mot);
// What continues a number after «deux» («trois», «cent», «mille», «ou plus»…).
bool EstSuiteDeNombre(Mot* mot);
// What makes «deux» follow «un» («un, deux», «les deux»…).
bool EstSuiteDUn(Mot* mot);
// A position where a noun phrase may stand (sentence start, determiner, preposition, verb or noun before).
bool EstContexteNominal(Mot* mot);
// A determiner or an indefinite determiner.
bool EstDeterminantOuIndefini(Mot* mot);
// A preposition «de» (6) or «à» (5), or of category 4 with trait 3604; or a probable feminine adjective.
bool EstPrepositionDeAOuTrait3604(Mot* mot);
bool EstPrepositionDeAOuAdjectifFeminin(Mot* mot);
// «en ligne».
bool EstMotEnLigne(Mot* mot);
// Inflection information 1664, or the semantic class 1711.
bool AInfo1664OuClasse1711(Mot* mot);
// A noun of information 1664 or class 1711, or an adverb of information 1862.
bool EstNomOuAdverbe1862(Mot* mot);
// What may follow «dès» + determiner: trait 1114, class 1862, a number or an ordinal, an adjective before one.
bool EstContexteDesQue(Mot* mot);
// What follows a form of «aller» that cannot stand for «avoir» (a participle of trait 2665, a preposition,
// an infinitive…).
bool EstContexteNonAvoirApresAller(Mot* mot);
// Writes the certainty and confidence of the «compléter» rows from the reading's person and tense.
void EstContexteCompleter(Mot* mot, std::uint8_t* certitude, std::uint8_t* confiance);
// «ne» or «jamais»; «à» or «avec»; a probable participle, adjective or adverb.
bool EstNeOuJamais(Mot* mot);
bool EstAOuAvec(Mot* mot);
bool EstAdjectifOuAdverbeProbable(Mot* mot);
// Searches of the word after (before) «plu»: the candidate, the tested «plu», and the record of its
// certainty and confidence, which they write.
bool EstAccordPlairePlus(Mot* candidat, void* mot, void* valeurs);
bool EstAccordPlairePlusAGauche(Mot* candidat, void* mot, void* valeurs);
// (context, word) «ne», a third-person verb, or a clitic before one (EstVerbeCompletApresNeOuClitiques with
// its option set).
bool EstNeOuVerbeSuiviDeVerbeAvecOption(ContexteAnalyse* contexte, Mot* mot);
// (context, word, out conjunction) The word opens a clause after a conjunction of category 17 (written to
// `conjonction`, or null), after «ce», or before a trusted third-person verb.
bool EstDebutDePropositionApresConjonction(ContexteAnalyse* contexte, Mot* mot, Mot** conjonction);
// The word belongs to a compound or set expression («ce livre-ci», «celui-ci», «ci-joint», «comme ci comme ça»).
bool EstMotDansExpressionComposee(Mot* mot);
