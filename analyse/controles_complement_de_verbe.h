// Word and node tests of the verb-complement checks (controles_complement_de_verbe.cpp) that no other
// check reads. Each only reads; any thread may call them on the trees of its own parse.
#pragma once

class ContexteAnalyse;
class Mot;
class SArbre;

// Verbal, trait 2681, and no co-occurrence flag 2.
bool EstVerbeTrait2681SansCooc2(SArbre* n);
// A «que» reading of a conjunction group (category 174) before a plural verb.
bool EstConjonctionQueLecture(Mot* m);
// The complement of category 279 is one the verb governs.
bool EstComplementDeVerbe279(ContexteAnalyse* contexte, SArbre* verbe, SArbre* complement);
// A word before the category-279 complement that refuses it.
bool EstMotAvant279(Mot* m);
// A proper noun or a noun of trait 1183/1184, or a comma before such a word.
bool EstNomPropreOuCommeTelAvecVirgule(Mot* m);
