// Word predicates of the neural homophone proposals (the «ce» / «se», «ou» /
// «où» and «et» / «est» classes): plain functions of a reading, handed to the
// word searches. None has an effect; any thread that owns the readings.
#pragma once

class ContexteAnalyse;
class Mot;

// origin code 4 (a neural proposal)
bool EstValeur325Egal4(Mot* m);
// fixed word 1393 «ce», 454 «se», or 487 «ce» / 501 «son» with number mask 2
bool EstMotCeSeOuCesSes(Mot* m);
// fixed word 289 «alors», 305 «bien» or 345 «encore»
bool EstMotAlorsBienEncore(Mot* m);
// category 75 or 171, or dictionary trait 345
bool EstCategNumeralOrdinalOuSiOuAcronyme(Mot* m);
// «être» with «ce» (fixed word 1393) right after it
bool EstEtreSuiviDePronomDemonstratifCe(Mot* m);
// fixed word 391 or 1515 «où» with origin code 2
bool EstOuAdverbeOuPronomOrigine2(Mot* m);
// category 205 with dictionary trait 2671, 4402, 2026 or 2025
bool EstCategParticipePasse205EtTrait2671Ou4402Ou2026Ou2025(Mot* m);
// the written text is «ai», «aie», «aient», «aies» or «aille» (comparison mode 4)
bool EstXEtConditionOuXEtConditionEtAutres4(Mot* m);
// category 205 of «avoir» or «être»
bool EstParticipePasseDAvoirOuEtre(Mot* m);
// «je» with Mot::TesteDrapeauMorpho4
bool EstJeAvecSlot83(Mot* m);

// A plural determiner (category 53, number mask 2) with another reading at
// its start that is the plural «ce» or «son» determiner: that reading goes to
// o (o is left as it is when the word is no plural determiner). For a «ces»
// reading (fixed word 487), false when «dernier» without a noun follows, or
// when a noun with an adverbial particle («-ci», «-là») follows within 3.
bool EstDeterminantPlurielAvecLectureCeSon(Mot* w, Mot*& o);

// The reading stands alone between sentence bounds or signs on both sides
// («, ses .», a cited «« ces »»): no context to judge a proposal by.
bool EstEntreDeuxDelimiteurs(Mot* m);
// The «que» of a cleft «c'est … que» whose focus is a prepositional phrase
// or «là», «ici», «alors», «ainsi» («C'est là que s'est joué le match»):
// the subject may follow the verb, so a «se» after it is sound. A «que»
// right after «être» («Le problème est que c'est fini») is not one.
bool EstQueApresEtre(Mot* m);
// To the right of a «ce» proposal: a form of an essentially pronominal verb
// (trait 2671), or «être» before one («s'est évanoui»): only «se» fits.
bool EstContexteVetoCe(ContexteAnalyse* contexte, Mot* m);
// To the right of a «ces» / «ses» proposal: a word that no determiner
// takes before it, a determiner, proper noun or personal pronoun with no
// noun, adjective or numeral reading over the same span («ses les», «ces
// Paul», «ses il»); «quelques», «deux», «autres» are not such words.
bool EstDeterminantOuNomPropreEtAutres(Mot* m);

// A typed reading of the «et» / «est» class: «et» (fixed word 466) or a
// reading of «avoir», «être» or «aller» (the forms «ai», «es», «aille»… the
// lexicon or its proposals give), not itself a neural proposal (origin 4).
bool EstFormeConfondueEtEst(Mot* m);
// A subjunctive may follow: the reading is a subordinating «que» (category 170).
bool EstContexteSubjonctif(Mot* m);
