// Sub-tests of the sequence-rule word tests on nouns, numerals and a few
// verbs («ma mer», «le mois», «deux heur», «il st»…). Plain functions on
// readings of one analyser; its thread.
#pragma once

class Mot;

// A preposition of category 4 with inflection information 1677, trait 1340 or 3536.
bool EstPreposition4Info1677OuTrait(Mot* mot);
// A possessive determiner (trait 1072) with no such preposition before it.
bool EstDeterminantTrait1072SansPrepositionInfo1677(Mot* mot);
// «si» or «que», not elided.
bool EstSiOuQueNonElide(Mot* mot);
// (candidate, reference): the candidate's lexeme lists relation 269 for the reference's word.
bool EstLieParTrait269(Mot* candidat, Mot* reference);
// A singular determiner after «de», or a «de» that the word is tied to by relation 269.
bool EstDeterminantSingulierApresDeOuDeLie(Mot* mot);
// The words that make a «mois» of the word before them («le mois dernier», «chaque mois», «début de mois»).
bool EstContexteMois(Mot* mot);
// An adverbial particle, or «de» before a month or before «de temps»…, or a participle or adjective of trait 3606.
bool EstParticuleOuDeSuiviDeNom1711(Mot* mot);
// A singular determiner other than a sure masculine singular demonstrative.
bool EstDeterminantSingulierSaufTrait1068MasculinSur(Mot* mot);
// A sure masculine singular demonstrative determiner.
bool EstDeterminantTrait1068MasculinSingulierSur(Mot* mot);
// A quotation mark of flag 58, a determiner, a proper noun, a noun or a pronoun of category 109.
bool EstGuillemetDeterminantNomOuPronom(Mot* mot);
// A noun without a compatible neighbouring form, or a probable noun.
bool EstNomOuNomProbable(Mot* mot);
// A sure masculine singular determiner.
bool EstDeterminantMasculinSingulierSur(Mot* mot);
// Singular, and no determiner or «de» before it (or a sentence start or a comma).
bool EstSingulierSansDeterminantAGauche(Mot* mot);
// A masculine determiner, a cardinal, a word of list A, a simple preposition or a comma.
bool EstDeterminantNumeralListeAPrepositionOuVirgule(Mot* mot);
// A plural article, demonstrative or indefinite.
bool EstDeterminantPluriel1066Ou1068Ou1064(Mot* mot);
// A third-person singular subject pronoun, or an elided pronoun, «ce» or «ne».
bool EstPronomPersonnel3OuElide(Mot* mot);
// A masculine determiner or a simple preposition.
bool EstDeterminantMasculinOuPreposition(Mot* mot);
// A complement pronoun before an infinitive.
bool EstPronomComplementAvantInfinitif(Mot* mot);
// A complement pronoun before an infinitive (or before another such pronoun), «pour» or «sur».
bool EstPronomAvantInfinitifOuPourSur(Mot* mot);
// A complement pronoun other than a third-person «le» and «lui».
bool EstPronomComplementHorsPersonne3EtLui(Mot* mot);
// An auxiliary (or «avoir», «être»), or a negation or comparative adverb right after one.
bool EstNegationApresAuxiliaireOuAuxiliaire(Mot* mot);
// Trait 1340, 3536 or 1257.
bool EstTrait1340Ou3536Ou1257(Mot* mot);

// ---- Sub-tests of the following-word tests (sequences_tests_mots_suivants.cpp) ----
// «avoir» in the indicative present, third person plural.
bool EstAvoirIndPres3Pl(Mot* mot);
// A pronoun of category 109, a proper noun that must keep its capital, or a
// determiner that is not also «de».
bool EstPronom109NomPropreOuDeterminant(Mot* mot);
// «quelqu'un» or «quelque chose».
bool EstQuelquUnOuQuelqueChose(Mot* mot);
// «toi», «nous» or «vous».
bool EstToiNousVous(Mot* mot);

// ---- Sub-tests of «sans», «sen», «tant» for «s'en», «t'en» -----------------------------------
// An auxiliary (or «avoir», «être»), or a verb that is not a doubtful reading.
bool EstAuxiliaireOuVerbeSur(Mot* mot);
// The infinitive «dire».
bool EstDireInfinitif(Mot* mot);
// A preposition of EstCategPreposition11EtPourcentageSup77EtAutres other than «pour» and «contre».
bool EstPreposition11HorsPourContre(Mot* mot);

// ---- «aillons», «montrant», «plu», «s'en» ------------------------------------------------------
// An adjective or determiner before a noun, masculine and singular.
bool EstAdjectifOuDeterminantMasculinSingulier(Mot* mot);
// «de» after an indefinite pronoun of category 131 («rien de plu»).
bool EstPrecedeDeDeQuiSuitPronomIndefini(Mot* mot);
// «être» as an auxiliary or a verb.
bool EstAuxiliaireEtre(Mot* mot);
// «aller», singular (or third person outside the future), after «il»
// (directly or through «est»), or an adverb after such a verb.
bool EstAllerSingulierApresIl(Mot* mot);
// The infinitive «dire» before «que».
bool EstDireInfinitifSuiviDeQue(Mot* mot);
// The word is an argument of a «sans» before it.
bool EstLieASans(Mot* mot);

// ---- «pa», «qu'y» --------------------------------------------------------------------------------
// A past participle, a singular indefinite, an infinitive or a word of trait 2049.
bool EstParticipeOuSingulierOuInfinitif(Mot* mot);
// «y» before «être».
bool EstYSuiviDeEtre(Mot* mot);
