// Node tests and attachment checks that the complement and apposition rule
// tests share (noun, pronoun, adverb and number complements, appositions).
// Each reads the trees it is given; a check given the context may lower the
// attachment's weight as its comment says. Any parser's thread; no state.
// Those whose decision is not written yet answer in
// controles_complements_a_ecrire.cpp as a check that accepts unchanged (a
// Refuse… check or a node test answers false).
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;
class SArbre;

// ---- Small node tests (controles_complements.cpp) ------------------------------------------

// Scales the weight by the byte value v of the node's dictionary trait read
// as a percentage (128 = 100 %): p = v × 100 / 128 truncated, then the
// factor of p. Nothing when v is 128 or the node lacks the trait. The only
// weight change that may raise the weight (v above 128).
void MultipliePoidsParValeurDeTrait(ContexteAnalyse* contexte, SArbre* noeud, std::int32_t trait);
// The weight factor of a trait's byte value read as a percentage (v or one
// less: 96 gives 96, 100 gives 99, 115 gives 113).
std::uint8_t FacteurDeValeurDeTrait(unsigned valeur);
// The reading right before the node is a determiner of trait 1066, or an
// indefinite determiner (63) with a masculine singular determiner of trait
// 1066 to its left.
bool EstPrecedeDeDeterminantDefini(SArbre* noeud);
// False for «début», «courant», «milieu» right after a determiner of gender
// bit 1 and for «fin», «fin de semaine» right after one of gender bit 2.
bool EstDebutOuFinSansDeterminant(SArbre* noeud);
// A simple preposition (category 4) or a coordinating conjunction of
// category 157 or 164.
bool EstPrepositionOuConjonctionOu(Mot* m);
// A noun of trait 1336 without a left dependent 215, not right after a
// number or a determiner of trait 1066, and not at the sentence start.
bool EstNomTrait1336NonDetermine(SArbre* noeud);
// The complement is a noun introduced by «en» (1445) whose dependents are
// all of relations 244 and 150, and the head is no proper noun.
bool EstComplementEnNomNu(SArbre* tete, SArbre* complement);
// The head of relation 93: trait 372 or 1410, not a title (1247, or 1127
// with 1177), without nominal trait 1128, no left dependent 317, no right
// dependent 94 of category 405; «partie» after the modifier only when the
// reading right before the modifier is not «faire».
bool EstQuantiteSansPartieFaire(SArbre* tete, SArbre* modifieur);
// The node's word is a number written with n characters.
bool EstNombreDeChiffres(SArbre* noeud, int n);

// ---- Proper-noun complements (controles_complements.cpp) ----------------------------------

// Halves when the proper noun lacks inflection information 1677 and 1645 and
// the complement 1511; × 96/128 when the complement is unmarked and the
// noun has a right dependent 225. Always true.
bool PenaliseComplementEnAApresNomPropre(ContexteAnalyse* contexte, SArbre* nom, SArbre* complement);
// The weights of a complement 436 of a proper noun (sentence position,
// paired marks, right dependent 225). Always true.
bool PenaliseComplement436DeNomPropre(ContexteAnalyse* contexte, SArbre* nom, SArbre* complement);
// The complement of a proper noun: weights by the noun's inflection
// information and its determiner; refuses a place noun (1783) whose
// complement is itself an admissible proper noun.
bool VerifieComplementDeNomPropre(ContexteAnalyse* contexte, SArbre* nom, SArbre* complement);
// The node may stand as a proper-noun complement (a name with its determiner
// of trait 1066 right before it, or a lone relation-209 dependent of
// category 300).
bool EstNomPropreComplementAdmis(SArbre* noeud, bool option);
// Relation 94 after a noun: nothing when the noun starts the segment or
// follows a comma; otherwise × 108/128 with syntactic trait 17, else × 89/128.
bool PenaliseComplement94(ContexteAnalyse* contexte, SArbre* nom, SArbre* complement);

// ---- Checks not written yet (controles_complements_a_ecrire.cpp) ----------------------------

// Relation 94: the infinitive or clause complement of the noun is refused
// (true refuses).
bool RefuseComplement94(ContexteAnalyse* contexte, SArbre* nom, SArbre* complement);
// Relations 93 and 151: the right dependents of the amount are only of
// relations 92, 150 and 40; × 96/128 when the 92 link is not fixed.
bool PenaliseComplementNonFige(ContexteAnalyse* contexte, SArbre* nom);
// Relation 95: the verb takes no complement detached before it (true
// refuses).
bool EstVerbeSansComplementDetache(ContexteAnalyse* contexte, SArbre* verbe, SArbre* complement);
// Relation 96: the complement follows the object of the verb closely.
bool EstComplementContigu(SArbre* verbe, SArbre* objet, SArbre* complement);
// The noun phrase is a fixed nominal phrase.
bool EstLocutionNominaleFigee(SArbre* noeud);

// ---- Complements of numbers and adverbs -------------------------------------------------------
// «un à un», «deux par deux»: the complement repeats the head's cardinal
// (other than zero, at most 10), introduced by «par» (category 436) or bare
// with only a 245 dependent (category 390); the head has no link.
bool EstMemeNombreRepete(SArbre* tete, SArbre* complement);
// A right dependent of relation 49, 117, 271 or 43 (without the option also
// 159 or 147), or a right dependent 98 of group 636.
bool AComplementDroitBloquant(SArbre* noeud, bool option);
// The adverb (or the adverb of relation 27 of a group 286) governs its
// complement by a construction trait of its word chosen by the complement's
// category and introducer (2537 «de», 2539 «à», 2543 «avec», 2565 «pour»,
// 2567 «sur»); false refuses. With the flag, sets the result category and
// scales the weight by the trait's byte value.
bool VerifieComplementDAdverbe(ContexteAnalyse* contexte, SArbre* adverbe, SArbre* complement, bool option);
// The weights of an introduced complement of a noun or number (introducer
// trait 1363, «tout», a right group 601 at any depth…); false refuses.
bool PenaliseComplementDeNom(ContexteAnalyse* contexte, SArbre* nom, SArbre* complement);

// ---- Complements of interjections, measures and heads 285 -----------------------------------------
// × 96/128 unless the complement ends the sentence, precedes a comma or a
// coordinating conjunction 157/167; then refuses (true) unless the
// interjection starts the sentence or follows a separator and the
// complement is unmarked, no lone month, and (category 406) neither a
// quantified «fois» nor a time complement.
bool RefuseComplementDInterjection(ContexteAnalyse* contexte, SArbre* interjection, SArbre* complement);
// A cardinal number, a singular node of trait 1064, or a node of trait 1074.
bool EstCardinalOuSingulier1064(SArbre* noeud);
// Halves when the head's determiner has trait 1072 and the complement is no
// independent clause, or the head is a past participle while the retained
// co-occurrence kinds hold bit 0x40 (0x50 with the flag); × 96/128 when the
// complement is unmarked and the head has a right dependent 225.
void PenaliseComplementDeGroupe285(ContexteAnalyse* contexte, SArbre* tete, SArbre* complement, bool groupe635);
// Not written yet (false): the complement of a head 285 is refused.
bool RefuseComplement98(ContexteAnalyse* contexte, SArbre* tete, SArbre* complement, bool groupe635);
// Not written yet (false): «deux fois l'an», «trois fois la semaine».
bool EstFoisParAn(SArbre* tete, SArbre* complement);
// Two simple quantified groups between commas («deux litres, trois kilos»):
// scaled by 108/128.
bool VerifieGroupesQuantifiesEntreVirgules(ContexteAnalyse* contexte, SArbre* quantite, SArbre* autre);

// ---- Participial clauses, juxtapositions and distributives ---------------------------------------
// «chacun» (1502) with no own dependent, as an independent statement, or
// with a right dependent 120 «tour» (1320) of category 510 or 390; × 85 %
// when «de» follows it.
bool EstChacunDetache(ContexteAnalyse* contexte, SArbre* noeud);
// The noun's dependents are all of relations 209 and 45; the 209 one passes
// the place-name check and has no left 263, the 45 one is a number (69).
bool VerifieMentionPostale(ContexteAnalyse* contexte, SArbre* nom);
// A marked clause passes; an unmarked one right after an indefinite pronoun
// 129 of traits 1434 and 1436 is refused when that pronoun has a comma to its
// left or opens the sentence, else × 75 %.
bool PenaliseApresPronomIndefini(ContexteAnalyse* contexte, SArbre* participiale);
// The exclamative before the verb is refused (true): «ce que» without a
// pronoun 146 on the verb's left and with a right 97 or a rightmost «de
// plus»; a verb of syntactic trait 11, 12 or 14 or without a personal mode;
// an exclamative readable as «comme» before a verb of the traits 1272 whose
// inverted subject has inflection information 1645 or 1466; «être» with an
// exclamative «que» (EstEtreAvecQueExclamatif).
bool RefuseExclamatifDeVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* exclamatif);
// «être» in the indicative or conditional, singular, whose subject is a noun
// without determiner, with `exclamatif` (the exclamative «que» or a
// conjunction «que») before it.
bool EstEtreAvecQueExclamatif(SArbre* verbe, SArbre* exclamatif, bool option);
// Not written yet (false): a coordination whose subject lies outside its members.
bool EstCoordinationAvecSujetLibre(SArbre* noeud);
// The weight of a complement whose head word also reads as a preposition,
// a conjunction or an adjective (always true).
bool PenaliseTeteAmbigue(ContexteAnalyse* contexte, SArbre* participiale, SArbre* tete);
// Not written yet (accept unchanged).
bool PenaliseVerbeAvecPronomLe(ContexteAnalyse* contexte, SArbre* participiale, SArbre* tete);
// The weights of a juxtaposed element (controles_adverbes_poids.cpp).
void PenaliseGroupeAdverbial(ContexteAnalyse* contexte, SArbre* tete, SArbre* element);

// The weights and refusals of a noun of trait 2532 (its byte value, «temps»
// with its determiner, a relative after it); false refuses.
bool EvalueNomTrait2532EtTemps(ContexteAnalyse* contexte, SArbre* nom, SArbre* autre, bool option);

// ---- Apostrophes and appositions ---------------------------------------------------------------------
// A personal pronoun (109) without an introducer 245 that does not end with
// its word, its right dependents all of relations 192 («seul»), 45 and 214.
bool EstPronomSeulApposable(SArbre* noeud);
// Not written yet (accept): the pronoun takes up the subject of the verb;
// the apostrophe agrees with a verb that has no subject.
bool VerifieSujetRepris(ContexteAnalyse* contexte, SArbre* verbe, SArbre* pronom, bool applique);
bool VerifieApostropheEtSujet(ContexteAnalyse* contexte, SArbre* verbe, SArbre* pronom, bool applique);
// The vocative checks of relation 39 (controles_apostrophes.cpp): false
// refuses; PenaliseApostrophe may scale the weight. Not written yet: the
// exclusion tests (false) and the end-of-phrase test of the word after it
// (false).
bool VerifieApostrophe(ContexteAnalyse* contexte, SArbre* tete, SArbre* vocatif, bool drapeau);
// A common noun that names no human being (class 1645 or one below it):
// it addresses nobody, so it is no vocative, unless a calling interjection
// heads it and makes it a person («Ô temps, suspends ton vol !»).
bool EstNomCommunHorsPersonne(SArbre* tete, SArbre* vocatif);
bool VerifieCategorieApostrophe(ContexteAnalyse* contexte, SArbre* tete, SArbre* vocatif);
bool PenaliseApostrophe(ContexteAnalyse* contexte, SArbre* tete, SArbre* vocatif, bool strict, bool drapeau);
bool EstApostropheExclue(ContexteAnalyse* contexte, SArbre* tete, SArbre* vocatif, bool drapeau);
bool EstLuireDevantNom(SArbre* tete, SArbre* vocatif);
bool EstFinDeSyntagme(SArbre* noeud);
// Not written yet (false): the juxtaposed noun reads as a complement of the head.
bool VerifieJuxtaposition(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant, bool drapeau);
// The node is a quantity of money or a measure (a sum, a measure, a
// determined quantity noun); the other node is not read.
bool EstQuantiteMonetaireOuMesure(SArbre* noeud, SArbre* autre);

// ---- Noun after noun (not written yet) -----------------------------------------------------------
// The word has readings for the analyser's lookup (false).
bool MotALecturesPour(Mot* mot);
// A head of trait 3716 with a coordinated dependent and a measure or time
// complement (false).
bool EstPeriodeQuantifieeAvantCoordination(SArbre* tete, SArbre* dependant);
// The pair is an apposition by the extended trait 274 (false).
bool EstAppositionParTrait274(SArbre* tete, SArbre* dependant);
// «anti-»/«pro-» noun after «manifestant», «manifestation», «militant» (false).
bool EstNomPrefixeAntiOuPro(SArbre* tete, SArbre* dependant);
// An adjective that is no qualifying one (false).
bool EstAdjectifAttributExclu(SArbre* adjectif);
// The refusals of a noun apposition (true refuses; may scale the weight by
// 83/128). `qualifiant` is set on entry for a bare common noun and cleared
// when the pair is admitted as a noun-noun compound; `verbal` tells that the
// noun agrees in number with the head and stands right after it; `resultat`
// is set for a fixed pairing (controles_appositions_nominales.cpp).
bool EstAppositionNominaleRefusee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant, bool* qualifiant,
                                  bool verbal, bool* resultat);
// The head takes no noun apposition (true; may halve the weight).
bool EstTeteAppositionExclue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// A capitalised apposition accepted at once (true); false leaves the decision
// to the rule (controles_appositions_nominales.cpp).
bool EstAppositionDeNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// A determined apposition admitted (true): X of trait 1137 (or after a head of
// trait 3957) with only its determiner, or a cardinal one; «an» + «N mois».
bool EstAppositionNumeraleAdmise(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);

// ---- Proper noun apposed to a noun (controles_appositions_noms_propres.cpp) --------------------------
// The apposition of `appose` to `nom` is blocked (true): by the head's traits and dependants (`parTete`
// adds the head's capital and abbreviation tests), else by EstNomPropreNonApposable.
bool EstAppositionDeNomPropreBloquee(ContexteAnalyse* contexte, SArbre* nom, SArbre* appose, bool pondere,
                                     bool parTete);
// The head's part of the blocking (true blocks); `parTete` as above.
bool BloqueAppositionDeNomPropre(SArbre* nom, SArbre* appose, bool parTete);
// The apposed word may not be apposed to the noun (true blocks); with `pondere` it may scale ×102.
bool EstNomPropreNonApposable(ContexteAnalyse* contexte, SArbre* appose, SArbre* nom, bool pondere);
// The common end of the apposition checks: a few refusals, then PenaliseApposition.
bool AdmetNomPropreApresNom(ContexteAnalyse* contexte, SArbre* nom, SArbre* appose, bool pondere);
// The apposition's weighting (with `pondere`) and its refusals when words stand between the two.
bool PenaliseApposition(ContexteAnalyse* contexte, SArbre* nom, SArbre* appose, bool pondere);
// The weight of an apposable adjective reading (unchanged).
void FavorisePaireInfoFlexion1547(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// The juxtaposed noun B of A is an apposition by the pair's traits (a
// title, a measure, a colour, a noun of people…); *valeur is set to 1 for a
// qualifying apposition. False leaves the pair to the other apposition tests
// (controles_appositions_juxtaposees.cpp).
bool VerifieNomsJuxtaposes(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant, std::uint8_t* valeur);
// «grandeur nature», «imitation cuir», «couleur …»: an apposition of size or
// material; may scale by 108/128.
bool EstAppositionDeTaille(ContexteAnalyse* contexte, SArbre* n);
// The qualifying apposition B of A: accepted when their genders meet, refused
// when B is a doubtful reading, else accepted at 38/128 but for a lexeme of
// flag 2, a right 40 of morphological flag 4 or a colour (controles_appositions_juxtaposees.cpp).
bool PenaliseGenreDiscordant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// A has trait 998 and B inflection information 1547 or is «couleur».
bool EstTrait998AvecCouleur(SArbre* a, SArbre* b);
// The weight of an apposition that is not contiguous (unchanged).
void PenaliseGroupeApposeANom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// The direct apposition of the noun is admitted: a fixed complement or
// epithet of the noun, an autonym, a symbol or an abbreviation, «an» with a
// «mois» group, a numeric expression; false lets the rule run its own tests.
bool EstAppositionNominaleAdmise(SArbre* tete, SArbre* dependant);
