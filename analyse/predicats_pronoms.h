// Pronoun predicates: node predicates and checks of the shared predicate library (plain functions
// of tree nodes, readings and the analysis context). The predicates have no effect; a check says
// what it changes. The parser's thread.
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

// node word of category 146
bool ArbreEstCategPronomPersonnelEn(SArbre* n);
// node word of category 148
bool ArbreEstCategPronomPersonnelLe(SArbre* n);
// node word of category 149
bool ArbreEstCategPronomPersonnelLui(SArbre* n);
// node word of category 150
bool ArbreEstCategPronomPersonnelY(SArbre* n);
// node present word of category 108
bool ArbreEstPronomPersonnel108(SArbre* n);
// node word of category 131
bool ArbreEstCategPronomIndefini131(SArbre* n);
// node word of category 133
bool ArbreEstCategPronomIndefini133(SArbre* n);
// node word of category 136
bool ArbreEstCategPronomRelatifDont(SArbre* n);
// node word of category 136 and Mot::EstOrigineEntre1Et5(true) false
bool ArbreEstPronomRelatifDontSaufOrigine1A5(SArbre* n);
// node word of category 142, 138 or 140
bool ArbreEstPronomRelatifLequelDuquelAuquel(SArbre* n);
// node word of category 122 with Mot::EstOrigineEntre1Et5(true) false, or fixed word 1497, or word of category 119
bool ArbreEstPronomDemonstratifNeutre(SArbre* n);
// node word passes Mot::EstCategorie108Ou146A150 and is not of category 150
bool ArbreEstPronomConjointSaufY(SArbre* n);
// 452, 453
bool ArbreEstMotNousPronPers452OuNsPronPers453(SArbre* n);
// 457, 458
bool ArbreEstMotVousPronPers457OuVsPronPers458(SArbre* n);
// 459, 447
bool ArbreEstMotYOuEnPronPers(SArbre* n);
// 1397, 1399
bool ArbreEstMotNousPronPers1397OuNsPronPers1399(SArbre* n);
// 1398, 1400
bool ArbreEstMotNousMemeOuNsMeme(SArbre* n);
// 1404, 1406
bool ArbreEstMotVousPronPers1404OuVsPronPers1406(SArbre* n);
// 1405, 1407
bool ArbreEstMotVousMemeOuVsMeme(SArbre* n);
// 1395, 1396
bool ArbreEstMotMoiOuMoiMeme(SArbre* n);
// 1402, 1403
bool ArbreEstMotToiOuToiMeme(SArbre* n);
// 1411, 1412
bool ArbreEstMotNousPronPers1411OuNsPronPers1412(SArbre* n);
// 1415, 1416
bool ArbreEstMotVousPronPers1415OuVsPronPers1416(SArbre* n);
// 1413, 1410
bool ArbreEstMotOnOuLOn(SArbre* n);
// node present word of category 148, number 1, gender not 2
bool ArbreEstCategPronomPersonnelLeEtNombreEgal1SaufGenreEgal2(SArbre* n);
// node present word of category 148, number 1
bool ArbreEstCategPronomPersonnelLeSingulier(SArbre* n);
// node the node's own category (not the word's) is 108 and person 4
bool ArbreEstCategNoeudPronomPersonnel108EtPersonneEgal4(SArbre* n);
// node word passes Mot::EstCategorie108Ou146A150, is of category 108, and person 2
bool ArbreEstPronom108DeuxiemePersonne(SArbre* n);
// node word passes Mot::EstCategorie108Ou146A150 and SArbre::MotADrapeauMorpho4(false) holds
bool ArbreEstPronomConjointAvecDrapeauMorpho4(SArbre* n);
// node SArbre::ACategorieFlechie and person bit 1 (resp. bit 2)
bool ArbreEstFlechiPersonne1(SArbre* n);
// SArbre::ACategorieFlechie and person bit 2
bool ArbreEstFlechiPersonne2(SArbre* n);
// node fixed word 1408, gender 1 and number 1
bool ArbreEstIlMasculinSingulier(SArbre* n);
// node present fixed word 1408; or word of category 112 with person 4 and gender other than 1
bool ArbreEstIlOuPronom112Personne4NonMasculin(SArbre* n);
// node fixed word 1394 whose span also has a reading of category 149 (Mot::AAutreLectureDeCategorie(149)) …
bool ArbreEstPronomLuiNousVous109(SArbre* n);
// relation not 287, node present, word of category 108, number bit 1
bool ArbreEstPronom108SingulierHorsRelation287(SArbre* n, std::uint16_t relation);
// node present, and word of category 148 or 149, or word of category 108 with relation other than 287
bool ArbreEstPronomComplement(SArbre* n, std::uint16_t relation);
// as ArbreEstPronomComplement, and number bit 2
bool ArbreEstPronomComplementPluriel(SArbre* n, std::uint16_t relation);
// word of category 150 and relation 286
bool ArbreEstYRelation286(SArbre* n, std::uint16_t relation);
// word of category 131 or 132 and relation 50, 81 or 297
bool ArbreEstPronomIndefini131Ou132Complement(SArbre* n, std::uint16_t relation);
// the category code given by the caller is 470, the word is of category 133 or fixed word 1502 …
bool ArbreEstChacunAvecComplement120(std::uint16_t code, SArbre* n);
// word of category 131, node category 436, an introducer …
bool ArbreEstPronomIndefini131IntroduitParPour(SArbre* n);
// node category 436, word of category 129, and the node ends with its word (SArbre::FinitAvecSonMot(false))
bool ArbreEstPronomIndefini129FinissantAvecSonMot(SArbre* n);
// «nous» in any of its forms; with the option also an imperative
// first-person verb node
bool ArbreEstPronomNous(SArbre* n, bool option);
