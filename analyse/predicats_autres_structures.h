// Other lexical and structural predicates: node predicates and checks of the shared predicate
// library (plain functions of tree nodes, readings and the analysis context). The predicates have
// no effect; a check says what it changes. The parser's thread.
#pragma once

#include <cstdint>

#include "analyse/predicats_arbre.h"

class ContexteAnalyse;
class ContextePerso;
class Mot;
class SArbre;
struct Maman;
namespace kdt {
class ChaineN;
}
using PredicatMot = bool (*)(Mot*);

// the node's gender is exactly 2
bool ArbreEstGenreEgal2(SArbre* n);

// fixed word 262 or 382
bool ArbreEstMotPlusAdvComparOuMoinsAdvCompar(SArbre* n);
// fixed word 262
bool ArbreEstMotPlusAdvCompar(SArbre* n);
// fixed word 262, 382, 380, 145 or 181
bool ArbreEstMotComparatif(SArbre* n);
// node category 249, fixed word 262, dependents all of relation 249 (321/322 not skipped)
bool ArbreEstPlusIntroducteur(SArbre* n);
// node present, fixed word 271, and a left dependent 25 that is fixed word 387
bool ArbreEstMotPasAdvNegEtDependantGauche25EtMotNonAdv(SArbre* n);
// fixed word 859
bool ArbreEstMotCouleur(SArbre* n);
// fixed word 1094 or 1093
bool ArbreEstMotMinistreOuMinistere(SArbre* n);
// fixed word 150 with a determiner that has trait 1066
bool ArbreEstLeMoindre(SArbre* n);
// fixed word 1510, or another reading of the same span of category 80, 81 or 82 (CategDeterminantRelatif80 …
bool ArbreEstLequelOuDeterminantRelatif(SArbre* n);
// relation 94, fixed word 1576, node category 419
bool ArbreEstBoireRelation94(SArbre* n, std::uint16_t code);
// the verb present and fixed word 1620 or 1719; the noun has trait 3601 and a determiner of number exactly 1 with …
bool ArbreEstCourirOuMarcherAvecDeterminantSingulier(SArbre* n, SArbre* n2);
// the verb is fixed word 1774; the noun is fixed word 862 with number exactly 2 …
bool ArbrePrendreCoursPluriel(SArbre* n, SArbre* n2);
// fixed word 1569, node category 488, 491 or 490
bool ArbreEstAvoirNoeud488A491(SArbre* n);
// the form as written (Mot::DonneChaineTexte) ends with «er» (kdt::ChaineN::TerminePar in comparison mode 4) …
bool ArbreEstNomEnErApresDeterminantPluriel(SArbre* n);
// gender exactly 1 / exactly 2
bool ArbreEstGenreEgal1(SArbre* n);
// number bit 2
bool ArbreEstNombreBit2(SArbre* n);
// the word passes Mot::EstPronomNous or Mot::EstPronomVous
bool ArbreEstPropriete406Ou435(SArbre* n);
// node category 285 and the two nodes' genders share a bit
bool ArbreEstNoeud285MemeGenre(SArbre* n, SArbre* n2);
// node category 263, head type 35 (CategAdverbe35; the category its head had before an attachment changed the …
bool ArbreEstNoeud263Type35AvecDependant191(SArbre* n);
// node category 468 or 463, and relation 142 or syntactic trait 23
bool ArbreEstNoeud468Ou463Relation142OuTrait23(SArbre* n, std::uint16_t code);
// node category 510 or 406, and a word of category 45 with trait 1114, 1117 or 1118
bool ArbreEstNoeud510Ou406AvecNomDeTemps(SArbre* n);
// see below
bool ArbreEstVerbeAvecPronomNousVousPostpose(SArbre* n, SArbre* n2);
// the first argument is not looked at; the node's word is of category 51 …
bool EstCategAdjectif51EtTrait974EtDependantsTousParmiEtAutres(SArbre* n, SArbre* n2);
