// What the pre-checks use of the co-occurrence state, the shared predicates
// and the checks of later steps (per-relation pre-checks, co-occurrence
// completeness), and the per-trait checks that are not written yet.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;
class SArbre;
class SCoocs;
struct Maman;

// Co-occurrence state of a node.
bool CoocsASatisfaites(SCoocs* coocs);
// The weight on the 128 scale of the met conditions re-evaluated against the
// record (the state itself unchanged).
std::uint8_t CoocsPoidsReevalue(SCoocs* coocs, ContexteAnalyse* contexte, Maman* relation);

// Unmet co-occurrence expectations of a node (walk callback); false rejects.
bool VerifieCoocsDuNoeud(SArbre* noeud, ContexteAnalyse* contexte, Maman* relation, bool drapeau);
// A coordination of two members headed by «être», of kind 512, whose first
// and last simple members have different subjects of one word number and
// whose right dependants are all of relation 238 or 138.
bool EstCoordinationEtreAuxSujetsEgaux(SArbre* noeud);

// Shared predicates.
bool CommenceLaPhrase(SArbre* noeud);
// «plus de», «moins de»: a determiner that counts for a comparison.
bool EstDeterminantComparatif(SArbre* determinant);
// A noun counted by a comparative, with the determiner «plus de» or after «plus» read alone («plus de gâteaux»).
bool EstNomCompteParComparatif(SArbre* nom);
// The dependent has syntactic trait 26 (the other node is not read).
bool DependantATrait26(SArbre* dependant, SArbre* autre);
// The node starts at token 0, or at the first token of a segment of kind 4.
bool EstEnDebutDePhrase(SArbre* noeud, ContexteAnalyse* contexte);
// The node ends at the sentence's last token, or at the last token of a segment of kind 4.
bool EstEnFinDePhrase(SArbre* noeud, ContexteAnalyse* contexte);
// The object pronoun differs from the subject in person, then in semantic
// number («je te vois»); false for a third-person pronoun, true when either
// node is missing. A pronoun's person is its lexical one (attribute 442) when
// its reading has it. The option is not read.
bool PronomConjointDiscordeDuSujet(ContexteAnalyse* contexte, SArbre* pronom, SArbre* sujet, bool option);
// «il» (fixed word 1408) of gender 1.
bool ArbreEstMotIlEtGenreEgal1(SArbre* noeud);
bool ArbreADeterminantPlurielOuNombre(SArbre* noeud);

// A negative word: a negative adverb, «rien», «personne», «aucun», «nul».
bool EstLectureNegative(Mot* mot);
// A bare negative pronoun («rien», «personne», «aucun»).
bool EstIndefiniNegatifNu(SArbre* noeud);

// Per-trait checks (record of the node; false rejects).
// A «ne» (the node's left dependent 203) without a second negative word.
bool PreVerifNeSeul(ContexteAnalyse* contexte, Maman* relation, SArbre* noeud, SArbre* ne);
bool PreVerifSujetImpersonnel(ContexteAnalyse* contexte, Maman* relation);
bool PreVerifNegation(ContexteAnalyse* contexte, Maman* relation);
bool PreVerifInterrogative(ContexteAnalyse* contexte, Maman* relation);
bool PreVerifSujetPronom(ContexteAnalyse* contexte, Maman* relation);
bool PreVerifTrait84(ContexteAnalyse* contexte, Maman* relation);
bool VerifieSujetCompatibleAvecPron(ContexteAnalyse* contexte, Maman* relation);
bool PreVerifSiTantEst(ContexteAnalyse* contexte, Maman* relation);
// The determiner path of the obligatory-determiner check, and its decision.
bool PrendCheminDeterminant(ContexteAnalyse* contexte, Maman* relation);
bool VerifieDetObl(ContexteAnalyse* contexte, Maman* relation);

// Shared predicates read by the per-relation pre-checks.
// A reading that starts a chain of clitic pronouns before its verb.
bool EstChaineClitique(Mot* mot);
// A verb reading that is, or can be conjugated as, second person plural.
bool EstVerbeDeuxiemePluriel(Mot* mot);
// The same, or a negative word.
bool EstVerbeDeuxiemePlurielOuNegation(Mot* mot);
// Low byte 1 for the relative-clause node categories (394, 395, 409, 410, 437,
// 438, 452–455, 480, 481, 483, 485–493); 0 otherwise.
std::uint16_t ArbreDonneClasseNoeud(SArbre* noeud);
// A determiner with trait 1066 of gender bit 1, and the further conditions of that test.
bool ArbreEstTrait1066EtGenreBit1EtAutres(SArbre* noeud);
