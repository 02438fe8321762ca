// Trait, inflection and category predicates: node predicates and checks of the shared predicate
// library (plain functions of tree nodes, readings and the analysis context). The predicates have
// no effect; a check says what it changes. The parser's thread.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "analyse/predicats_arbre.h"
#include "mots/lexie.h"

class ContexteAnalyse;
class ContextePerso;
class Mot;
class SArbre;
struct Maman;
namespace kdt {
class ChaineN;
}
using PredicatMot = bool (*)(Mot*);

// A list of trait codes written in the code (at most 12, none of them 0),
// with its mask of the lexeme's trait filter, both made at compile time.
class TraitsParmi {
 public:
  static constexpr int kMax = 12;
  consteval TraitsParmi(std::initializer_list<typTrait> codes) : masque_(Lexie::MasqueTraits(codes)) {
    if (codes.size() > kMax) throw "trop de traits";
    for (const typTrait c : codes) {
      if (c == 0) throw "trait 0";
      codes_[nb_++] = c;
    }
  }
  const typTrait* begin() const { return codes_; }
  const typTrait* end() const { return codes_ + nb_; }
  const std::array<std::uint64_t, 2>& Masque() const { return masque_; }

 private:
  std::array<std::uint64_t, 2> masque_;
  typTrait codes_[kMax] = {};
  int nb_ = 0;
};

// The node (may be null) has one of the codes (SArbre::ATrait of each):
// its structure's attributes, then its word's lexeme, each read once (the
// lexeme's filter first refuses every code at once).
bool NoeudATraitParmi(SArbre* n, const TraitsParmi& traits);

// trait 1053 or 1010
bool ArbreEstTrait1053OuTrait1010(SArbre* n);
// trait 997, 1000, 1005 or 1003
bool ArbreATrait997Ou1000Ou1005Ou1003(SArbre* n);
// trait 372
bool ArbreATrait372(SArbre* n);
// SArbre::EstTrait3966OuTrait1279EtAutres3, or trait 1277, 1278, 1272 or 2057
bool ArbreATraitParmi1272(SArbre* n);
// trait 2529 or 2474
bool ArbreEstTrait2529OuTrait2474(SArbre* n);
// trait 2532 or 2467
bool ArbreEstTrait2532OuTrait2467(SArbre* n);
// trait 1002 or 3836
bool ArbreEstTrait1002OuTrait3836(SArbre* n);
// trait 4094 or 1120
bool ArbreEstTrait4094OuTrait1120(SArbre* n);
// node has every one of the infos 1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645 and 1511 (SArbre::AInfoFlexion …
bool ArbreAToutesInfosFlexion1532a1511(SArbre* n);
// word category 45 (CategNom45) and node trait 1105
bool ArbreEstNomTrait1105(SArbre* n);
// r is 50, node category 51 (CategAdjectif51) and trait 2528
bool ArbreEstArg1Egal50EtCategNoeudAdjectif51EtTrait2528(SArbre* n, std::uint16_t r);
// word category 51 with trait 1005 or 1000; otherwise EstNumeralOrdinal
bool ArbreEstConditionOuCategAdjectif51EtTrait1000OuCategAdjectif51EtTrait1005(SArbre* n);
// node category 45 or in category group 631; not ArbreEstLectureDouteuse; trait 2529 with byte value 128
bool ArbreEstNomOuAdjectifTrait2529Plein(SArbre* n);
// node category 268
bool EstCategNoeud268(SArbre* n);
// not SArbre::EstSansMarquesAppariees
bool ArbreEstPasCondition(SArbre* n);
// for a coordination: at least one member (nested included) passes this predicate; otherwise trait 3466
bool ArbreATrait3466OuMembres(SArbre* n);
// decided step by step in the body
bool ArbreATraitParmi1268(SArbre* n);
// node present and (ArbreATraitParmi1268, or trait 2107, or, for a coordination …
bool ArbreATraitParmi1268Ou2107(SArbre* n);
// the node's head word has another reading at the same start position that SontFormesCompatibles accepts with the …
bool ArbreAVoisinCompatible(SArbre* n);
// the negation of ArbreAVoisinCompatible
bool ArbreSansVoisinCompatible(SArbre* n);
