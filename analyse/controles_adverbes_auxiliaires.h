// Word and node predicates of the adverb, negation, auxiliary and
// parenthetical rule tests. Read-only; any parser's thread.
#pragma once

#include <cstdint>

class Mot;
class SArbre;

// Every left dependent of the node (before its head word) has the relation.
bool DependantsGaucheTousDe(SArbre* n, std::uint16_t relation);
// A noun word (45) in a node of category 390, 406, 510, 513 or 436.
bool ArbreEstNomEnGroupeNominal(SArbre* n);
// A verb or participle reading (151, 205, 208) that is not doubtful. Not
// written yet: false.
bool EstVerbeProbableParticipe(Mot* m);
// The word before a subordinating «que» that lets a verb after it take its
// negation without further weight: «avant» or «moins» («avant que», «à moins
// que»).
bool EstMotAvantQue(Mot* m);

// An adjective (51) with trait 2015 whose gender has bit 2.
bool EstAdjectifFemininTrait2015(Mot* m);
// Category 148, «la» (1023), or a determiner (53) with trait 1066.
bool EstLeLaOuDeterminant1066(Mot* m);
// «se» (454) at the start of the sentence, not of origin 1 to 5.
bool EstMotSe(Mot* m);
// A parenthesis or bracket word (177 to 179) that does not stand immediately
// before the other node.
bool EstCrochetNonContigu(SArbre* n, SArbre* autre);
// A noun (45) with no reading at the same place that is neither noun nor
// adjective. Not written yet: false.
bool EstNomSansNomOuAdjectifIci(Mot* m);
// An adverbial expression (38) without a compatible form. Not written yet:
// false.
bool EstExpressionAdverbialeCompatible(Mot* m);
// A verb reading whose past participle is always invariable
// (Mot::AParticipePasseInvariable); false for other readings.
bool AParticipeInvariable(const Mot* m);
// The word start admits a feminine «toutes» before it as the quantifier:
// the word elides what precedes it (Mot::PermetElision).
bool EstInitialeAdmise(const Mot* m);
// A dependent of the verb (under that relation) that stands between the
// verb's word and its negative adverb («Il ne mange la soupe pas.»): no
// pronoun (113, the clitics), determiner group (122), quotation mark (176),
// adverb («Ne mange-t-il pas ?», «Il ne mange toujours pas.»), attribute of
// the subject (50), nor member of a coordinated verb.
bool EstDependantNegationAdmis(SArbre* verbe, SArbre* dependant, std::uint16_t relation, SArbre* negation);
// The word before «comme» reads as a determiner: category 53, a probable
// adjective (above 77), or a masculine singular word of trait 1064.
bool EstMotPrecedentDeterminant(Mot* m, bool a, bool b);
// The tests of a group after a coordinating conjunction (relation 30):
// the adverb is incompatible with that conjunction; a group 436 excluded
// there: a determined noun group («et avec son frère» is a coordinated
// member, not the conjunction's adverbial like «et pour cause»); the
// conjunction admits «même» after it («et», «ou», «mais», «voire»).
bool EstAdverbeAvecTete(SArbre* adverbe, SArbre* conjonction);
bool EstGroupe436Exclu(SArbre* groupe);
bool EstConjonctionAvecMeme(SArbre* conjonction);
