// Word and node predicates of the address and second-member rule tests
// (regles_tests_adresses_membres.cpp). They only read; any thread may call
// them on the trees and readings of the sentence it parses.
#pragma once

class ContexteAnalyse;
class Mot;
class SArbre;

// Dictionary trait 1344.
bool ATrait1344(SArbre* noeud);
// The two nodes have the same 10-bit category.
bool EstMemeCategorie(SArbre* x, SArbre* y);
// The word is a clitic pronoun (108, 146 to 150), «ne» (20) or an auxiliary (206).
bool EstPronomOuAuxiliaire(SArbre* noeud);
// A postal code, or a proper noun with inflection information 1811.
bool EstCodePostalOuLieu1811(Mot* m);
// A postal code, or a comma before one.
bool EstCodePostalOuVirguleCodePostal(Mot* m);
// A one-word opening parenthesis before a proper noun of trait 1415, or a
// comma before such a parenthesis.
bool EstParentheseDevantLieu(Mot* m);
// A postal code; a comma before a proper noun of trait 1415 or of
// information 1524; a parenthesis before a place; a proper noun of 1524.
bool EstCodePostalOuLieu(Mot* m);
// A question closing the sentence whose subject is «qui» and whose third
// person plural verb has no form of its own.
bool EstQuestionQuiSansForme(ContexteAnalyse* c, SArbre* clause, SArbre* autre);
