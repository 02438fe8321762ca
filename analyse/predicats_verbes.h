// Verb predicates: node predicates and checks of the shared predicate library (plain functions of
// tree nodes, readings and the analysis context). The predicates have no effect; a check says what
// it changes. The parser's thread.
#pragma once

#include <cstdint>

#include "analyse/predicats_arbre.h"

class ContexteAnalyse;
class ContextePerso;
class Mot;
class SArbre;
struct Maman;
// The node's number shares a bit with the word's number mask and the node's
// person with the word's person mask.
bool EstAccordableEnNombreEtPersonneAvec(Mot* m, SArbre* n);

namespace kdt {
class ChaineN;
}
using PredicatMot = bool (*)(Mot*);

// A verb whose object an infinitive may follow («je vois le chat manger»);
// true when unknown. With the object given, not a verb that takes a person
// there («envoyer les enfants jouer») when the object is a common noun of
// no person («les documents»).
bool PrendObjetPuisInfinitif(const SArbre* verbe, const SArbre* objet = nullptr);
// The auxiliary of a participle in the passive with «être» («est loué», «a
// été loué»: the «avoir» of «été»), or null.
SArbre* AuxiliaireDuPassif(SArbre* participe);
// A bare infinitive before the auxiliary of the passive participle: the
// place of its subject («Tricher est puni»).
bool EstInfinitifSujetDuPassif(SArbre* participe, SArbre* infinitif);
// A participle in the passive with «être» whose direct object may be «de» +
// infinitive («interdire de fumer»): a bare infinitive before its auxiliary
// is its subject («Fumer est interdit», «Fumer a été interdit»).
bool AdmetSujetInfinitifAuPassif(SArbre* participe, SArbre* infinitif);
// 1679
bool ArbreEstMotFaireV(SArbre* n);
// A verb of no person: only impersonal (syntactic trait 4: «il pleut»), or
// «il fait» with a word of the weather after it (trait 4979: «il fait
// froid», «il fait nuit»). Its «il» is the subject of nothing else.
bool EstVerbeSansPersonne(SArbre* n);
// 1679, 1790
bool ArbreEstMotFaireVOuRefaire(SArbre* n);
// verbal and mode exactly 16
bool ArbreEstVerbeEtTraitsVerbauxEgal16(SArbre* n);
// verbal, mode exactly 16, and Mot::EstOrigineEntre1Et6(true) false
bool ArbreEstInfinitifSaufOrigine1A6(SArbre* n);
// node present, verbal, and node category 455, 463, 468 or 493, or mode exactly 16
bool ArbreEstVerbalInfinitifOuCategVerbale(SArbre* n);
// «voir» (imperative, first person plural) or «tenir» (second person
// singular) without subject after the dependant of trait 1301 that may read
// as a proper noun.
bool ArbreEstVoyonsOuTiensAvantComplement(SArbre* verbe, SArbre* dependant);
// see below
bool ArbreEstIlYAInverse(SArbre* n, SArbre* n2);
// see below
bool ArbreEstSemblerOuParaitreAvecIl(ContexteAnalyse* c, SArbre* n, SArbre* n2, bool option);
// see below
bool ArbreEstFalloirOuVaFalloir(SArbre* n, SArbre* n2, Maman* maman);
// see below
bool ArbreEstSavoirAvecPronomSujet(ContexteAnalyse* c, SArbre* n);
// see below
bool ArbreEstDireDeuxiemePersonneAutonome(ContexteAnalyse* c, SArbre* n);
// fixed word 1643, mode bit 8, person bit 2; dependents all among {84, 104, 75, 148} …
bool ArbreEstDisMoi(ContexteAnalyse* c, SArbre* n);
// see below
bool ArbreEstEtreAuBoutDesModaux(SArbre* n);
// The dependent lacks syntactic traits 20 and 21 and the verb has a direct-object pronoun «le» (relation
// 81, category 148) on its left, right before it.
bool ArbreAPronomObjetAvantVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* dependant);
// The node's verb reading governs the word (the verb's word lists of kinds 1 and 8); false for another reading.
bool VerifieRegimeDuMot(SArbre* noeud, ContexteAnalyse* c, Mot* mot, bool option);
