// Attachment checks that are plain functions over nodes, called by the rule
// tests (any parser's thread; they touch only that parser's context). True
// accepts; a check given the context may lower its weight or mark traits as
// its comment says.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;
class SArbre;

// The complement of the noun falls under one of the fixed exclusions.
bool EstComplementDeNomAdmis(SArbre* tete, SArbre* complement);

// ---- Commas (controles_virgules.cpp) -------------------------------------------------------
// N is a direct question: its interrogative adverb or pronoun, the subject
// after the verb («où dois-je aller», «que fais-tu»), or an infinitive that
// its question word opens («que faire»).
bool EstQuestionDirecte(SArbre* n);

// ---- Sentence-end punctuation (controles_ponctuation_finale.cpp) -------------------------
// The final sign P («?», «!» and doubled signs) is followed by an ordinary
// word, or by a closing quotation mark and a comma: the sentence goes on.
bool EstSuiviDeSuiteDePhrase(ContexteAnalyse* contexte, SArbre* p);
// The element N may end the sentence (codes 180, 230, 231).
bool EstFinDePhraseAdmise(ContexteAnalyse* contexte, SArbre* n);
// A title-like noun group (trait 1204 or 1367) with only title adjectives.
bool EstGroupeTitreAvecAdjectif(SArbre* n, bool avecVirgules);

// ---- List markers (controles_ponctuation_listes.cpp) -------------------------------------
// The marker D (enumerator, number, symbol, dash, quotation mark…) may not
// open the element H (relations 148, 270): true refuses.
bool RefuseMarqueDeListe(ContexteAnalyse* contexte, SArbre* h, SArbre* d);

// ---- Final signs and closing commas (controles_ponctuation_paires.cpp) -------------------
// A word of category 116 that also reads as category 19 (exclamative «qu'est-ce que»).
bool EstQuEstCeQueExclamatif(SArbre* n);

// ---- Verb pairs (controles_verbe.cpp) ----------------------------------------------------
// A verbal head in a personal mode (or mode 8, or with co-occurrence flag 1)
// takes a complement only as a complete group: at the start of the segment
// or after a separator, or in one of the fixed constructions; marks trait
// 77 of the head on the new node when it accepts so without flag 1.
bool VerifiePaireAvecVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// A dependant with syntactic trait 4 needs the subject check of the head
// and passes trait 4 of the head on.
bool VerifiePaireEtMarque(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// The pair check of complements before or after a verb group; with
// `penalise` it may halve the weight (a coordinated head at the sentence's
// edges) and lower it through VerifieComplementDeVerbe.
bool VerifiePaireCommune(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant, bool penalise);
// The verb group still takes a complement: a coordination without an open
// member, or only dependants of relation 174 on its right; or a left
// dependant 10; or a participle 205 with a right dependant 14.
bool EstVerbeSuiviDeComplement(SArbre* noeud);
// A verbal node with dictionary trait 2681 and no co-occurrence flag 2.
bool EstVerbeTrait2681SansCooc2(SArbre* noeud);
// The node (when its word is a preposition of category 4, else its
// introducer) is «contre» or «pour» with a left dependant 25 that passes
// EstPrepositionModifieeIsolee (controles_prepositions.h).
bool EstIntroduitParDependant25(SArbre* noeud);
// The pair check of a quantity complement: the context accepts the node as
// one and no number comes right before it.
bool VerifiePaireSelonContexte(ContexteAnalyse* contexte, SArbre* noeud, bool drapeau);
// A time expression (SArbre::EstHeure) that is an independent statement.
bool EstHeureAutonome(ContexteAnalyse* contexte, SArbre* noeud);

// ---- Node predicates of the rule tests (controles_noeuds.cpp) ------------------------------
// «là» (370) read with an origin code 1 to 5.
bool EstAdverbeLa(SArbre* noeud);
// «fois» (962) with dependants only of 122 and 249, its determiner plural
// with trait 1066.
bool EstFoisQuantifie(SArbre* noeud);
// A noun head with construction trait 2529 (an «à» + infinitive complement).
bool ArbreEstNomTrait2529Plein(SArbre* noeud);
// No syntactic trait 53; a left dependant 249 at the node's start right
// before a trait-1066 determiner that is plural without a left dependant
// 215, or autonymous or of trait 1069.
bool ADependants249Et122Accordes(SArbre* noeud);
// Dictionary trait 981, 982 or 990.
bool ATrait981Ou982Ou990(SArbre* noeud);
// Search predicates (node, other): a comparative or correlative (36, 37)
// without trait 1040 ending with its word, before an unmarked other; an
// admitted trait-375 comparative before an other without trait 1046.
bool EstAdverbeComparatifFinal(SArbre* noeud, SArbre* autre);
bool EstComparatifTrait375Admis(SArbre* noeud, SArbre* autre);
// The node starts at token 0, or at the first token of its word's segment
// when that segment is of kind 4.
bool EstEnDebutDePhrase(SArbre* noeud);
// The word may open a clause on its left: a comma defers to the word on its
// left; a verb (151, 206) does; a noun, adjective, proper noun or participle
// (45, 51, 68, 208) when its category is a conjunction's; any other word at
// the sentence start, else when its category is a conjunction's.
bool EstDebutDePropositionAGauche(Mot* mot);

// A right dependant of a presenting head that bars the
// presented nucleus `noyau` (true blocks): trait 1058 while the nucleus has
// no right dependant 150; «aussi» right after «être» or «avoir». Nothing
// else bars it.
bool EstDependantVerbalAdmis(SArbre* dependant, SArbre* noyau);
// A conjunction inside the sentence before its final clause; `*virgule`
// tells whether a comma precedes it (controles_groupes_relatives.cpp).
bool VerifieConjonctionEnTete(ContexteAnalyse* contexte, SArbre* conjonction, SArbre* proposition, bool* virgule);
// A linking adverb admitted alone before its clause (controles_reprises.cpp).
bool EstAdverbeTrait1053Isole(SArbre* verbe, SArbre* adverbe);

// ---- Not written yet (controles_rattachements_a_ecrire.cpp): refuse nothing -----------------
// Two adverbs of traits 1018/1014 and 3597 without own dependants.
bool SontAdverbesTrait3597(SArbre* adverbe, SArbre* autre);
// The introducer of a locution is refused; true refuses.
bool RefuseIntroducteurDeLocution(ContexteAnalyse* contexte, SArbre* tete, SArbre* introducteur);
// The circumstantial introducer is refused (relation 102); true refuses.
bool RefuseIntroducteurDeProposition(ContexteAnalyse* contexte, SArbre* verbe, SArbre* introducteur);
// Detached epithets (relation 152): the verb takes one; the head may not
// (true refuses); the adjective's qualifying traits admit it; a right
// dependant stands right after the object (true refuses).
bool EstEpitheteDetacheeVerbale(ContexteAnalyse* contexte, SArbre* verbe, SArbre* epithete);
bool EstTeteDEpitheteDetacheeExclue(ContexteAnalyse* contexte, SArbre* tete, SArbre* epithete);
bool EstAdjectifDeTraitsQualifiants(ContexteAnalyse* contexte, SArbre* adjectif);
bool EstComplement81Adjacent(SArbre* noeud, SArbre* objet, std::uint16_t relation);

// ---- Groups closed by a comma, presented elements (controles_listes.cpp) -----------------
// The comma after a noun group or pronoun (relation 323) is refused: a comma
// that ends the sentence, categories 119, 69 and 112 or group 641 (but a
// bare person-4 pronoun), 133 unless masculine singular, a right dependant
// 210 or 211 below, information 1674; true refuses.
bool RefuseVirguleApresGroupe(ContexteAnalyse* contexte, SArbre* tete, SArbre* virgule);
// The presented element is an open group (relations 15, 59): its qualifier
// 151 also reads as an adverb of trait 1058, an adjective group with a
// right dependant 89 or 91, an epithet 150 that does not end with its
// word; true refuses.
bool RefuseElementPresente(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);

// ---- Commas (controles_virgules.cpp) ------------------------------------------------------
// A numeric complement of a proper noun: category 297, a hyphenated word
// that never reads as «année» (100), a cardinal other than one (69), or a
// hyphenated «numéro» (89) or identifier (84). The second node is not looked at.
bool EstComplementDeNomPropreNumerique(SArbre* noeud, SArbre* autre);

// ---- Not written yet (controles_a_ecrire.cpp): false, 0 ----------------------------------
// The noun may not be detached in apposition (true refuses).
bool EstNomNonDetachable(ContexteAnalyse* contexte, SArbre* nom);
// The presentative word may not introduce the clause (true refuses).
bool RefuseConjonctionDeProposition(ContexteAnalyse* contexte, SArbre* proposition, SArbre* conjonction);
// The adjective group's dictionary traits let it qualify (stand-in: true).
bool EstAdjectifDeTraitsQualifiants(SArbre* adjectif);
bool VerifieDependantNonPonctue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
bool EstDeterminePluriel1068(SArbre* noeud, SArbre* autre);
// The node of the conjugated verb of a verb group: the node itself for a
// verb (151), an auxiliary (206) or a past participle (208); else, under a
// node of category 333, its right dependent 271 when it has one; else its
// auxiliary (relation 52) when it has one; else the node itself. Null for a
// null node.
SArbre* DonneNoeudVerbeConjugue(SArbre* noeud);
bool EstAdjectifSingulierJuste(SArbre* noeud);
// Whether the node's word has a distinct form of the other gender (A) or of
// the other number (B); false for a coordinated verb group whose word is
// neither a participle (208) nor of category 205.
bool TesteMotHorsParticipeA(SArbre* noeud);
bool TesteMotHorsParticipeB(SArbre* noeud);
// The number of a word that varies in number; 0 under syntactic trait 36 or
// for a word without number.
std::uint8_t DonneNombreMotVariable(SArbre* noeud);
bool ArbreEstInfoFlexionGroupe582Filtree(SArbre* noeud, bool option);
bool EstLaSansMorpho4(SArbre* noeud);
bool EstAdverbeIncidentEnTete(SArbre* noeud);
// «plus», «moins», a word of trait 1009, or «loin» right after «pas».
bool EstComparatifDeQuantite(SArbre* noeud);
int DonneProprieteVerbale(Mot* mot);
bool EstDontFiable(Mot* mot);
bool EstRelatifIntroducteur(Mot* mot);
bool EstAdverbeTrait375(Mot* mot);
