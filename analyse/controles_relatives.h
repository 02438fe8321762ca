// Checks of a relative clause or clause complement (relation 271) against
// its antecedent: a noun group, a pronoun or a proper noun. Each takes the
// parser's context, the antecedent and the clause; a check answers true for
// an acceptable pair (those named Refuse… answer true to refuse) and may
// lower the context's `poids`. Read-only on the trees; the parser's thread.
// The checks not written yet have least bodies in
// controles_relatives_a_ecrire.cpp.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;
class SArbre;

// Every rule of 271: the pair of the antecedent and a simple clause. Refused
// for a numbered antecedent with a left dependent 257 or 316 before a clause
// without paired marks, right complements the antecedent refuses, an
// incomplete clause, or a clause 494/495 that is not independent.
bool VerifiePaireSimple(ContexteAnalyse* contexte, SArbre* antecedent, SArbre* proposition);

// The clause P may complete the noun N (relation 271); a clause 488-492 right
// after «pour» + N costs 51/128.
bool AdmetPropositionApresNom(ContexteAnalyse* contexte, SArbre* n, SArbre* p);

// The word a head's rightmost head may not be before a clause 488-492: «selon».
bool EstMotSelonCategorie(Mot* m);
// ---- Not written yet (controles_relatives_a_ecrire.cpp): refuse nothing, accept unchanged ----
// Clauses 454, 480, 488, 698, 476, 479 of a noun (true refuses).
bool RefuseRelativeDeNom(ContexteAnalyse* contexte, SArbre* antecedent, SArbre* proposition);
// Clauses 453 (true refuses).
bool RefuseRelative453(ContexteAnalyse* contexte, SArbre* antecedent, SArbre* proposition);
// Clauses 483, 484, 495, 497 («duquel»): the refusals (true refuses) and the weighing.
bool RefuseRelativeDuquel(ContexteAnalyse* contexte, SArbre* antecedent, SArbre* proposition);
bool VerifieRelativeDuquel(ContexteAnalyse* contexte, SArbre* antecedent, SArbre* proposition);
// Clauses 485, 494, 496 (true refuses).
bool RefuseRelative485(ContexteAnalyse* contexte, SArbre* antecedent, SArbre* proposition);
// A demonstrative antecedent (category 120) of a relative clause.
bool VerifieDemonstratifAvecRelative(ContexteAnalyse* contexte, SArbre* antecedent, SArbre* proposition);
// Pronoun antecedents (615, 121, 109): the refusals (true refuses), the
// weighing (always true); the check of the clause is
// ContexteAnalyse::VerifieDemonstratifAvecProposition.
bool RefuseRelativeDePronom(ContexteAnalyse* contexte, SArbre* antecedent, SArbre* proposition);
bool PenaliseRelativeDePronom(ContexteAnalyse* contexte, SArbre* antecedent, SArbre* proposition);
// A place node (information 1645, 1692, 1532 or 1774) after a preposition of place.
bool EstLieuApresPreposition(SArbre* noeud);
// A noun of the lemma list whose «que» clause is in the subjunctive, bare or
// after «quel» («dommage», «quel dommage», «quelle chance»).
bool EstNomExclamatifDuSubjonctif(SArbre* nom);
// Heuristic of ours: the clause P after such a noun is its completive, never
// a clause whose «que» is the attribute of «être» («Quel dommage que tu n'es
// pas là» is no «l'idiot que tu es»).
bool EstAttributQueApresNomExclamatif(SArbre* nom, SArbre* p);

// ---- Proper-noun antecedents ------------------------------------------------------------------
// The node's word is a proper noun (68) with place information 1524, 1647 or 1811.
bool EstNomPropreAvecInfoLieu(SArbre* noeud);
// False without inflection information 1645; otherwise true, lowering the
// weight to 85 % (108/128) without information 1783.
bool PenaliseNomPropreSansInfo1783(ContexteAnalyse* contexte, SArbre* noeud);

// ---- Relative pronouns completing a group of the verb --------------------------------------------
// A dependant of the verb by `relation` that a relative pronoun (`autre`) may
// complete: a noun group, a quantity or a number, not determined by a
// demonstrative or by a possessive of a doubtful reading; as an attribute
// (50, 51), a noun or an adjective taking «de».
bool EstDependantQuantifie(SArbre* noeud, SArbre* autre, std::uint16_t relation);
