// The forms of the predicates that node searches and tests take. n is the
// node tested, o a second node, d a data pointer (as data first, the
// analysis context), r the relation of the link through which n was reached,
// v and w further values, f a flag. A predicate answers and changes nothing.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class CorrectionCandidateFR;
class Mot;
class PhraseImpl;
class SArbre;
class TypeDeDetectionFR;
struct Maman;
struct EtatFinsDePhrase;
#include "analyse/controles_liens.h"

using PredicatArbre = bool (*)(SArbre* n);
using PredicatArbres = bool (*)(SArbre* n, SArbre* o);
using PredicatArbreDonnee = bool (*)(SArbre* n, void* d);
using PredicatArbreRelation = bool (*)(SArbre* n, std::uint16_t r);
using PredicatArbreDonneeRelation = bool (*)(SArbre* n, void* d, std::uint16_t r);
using PredicatArbreDonneeRelationValeur = bool (*)(SArbre* n, void* d, std::uint16_t r, std::int32_t v);
using PredicatArbreDonneeRelationOption = bool (*)(SArbre* n, void* d, std::uint16_t r, bool f);
// i: the flags of the link through which n was reached.
using PredicatArbreDonneeRelationLien = bool (*)(SArbre* n, void* d, std::uint16_t r, std::uint32_t i);
using PredicatArbreDonneeValeur = bool (*)(SArbre* n, void* d, std::int32_t v);
using PredicatArbreDrapeau = bool (*)(SArbre* n, bool f);
using PredicatArbresRelation = bool (*)(SArbre* n, SArbre* o, std::uint16_t r);
using PredicatCtxArbre = bool (*)(ContexteAnalyse* d, SArbre* n);
using PredicatCtxArbreValeur = bool (*)(ContexteAnalyse* d, SArbre* n, std::int32_t v);
using PredicatCtxArbres = bool (*)(ContexteAnalyse* d, SArbre* n, SArbre* o);
using PredicatCtxArbresRelation = bool (*)(ContexteAnalyse* d, SArbre* n, SArbre* o, std::uint16_t r);
using PredicatCtxArbresValeur = bool (*)(ContexteAnalyse* d, SArbre* n, SArbre* o, std::int32_t v);
using PredicatCtxArbreValeurRelation = bool (*)(ContexteAnalyse* d, SArbre* n, std::int32_t v, std::uint16_t r);
using PredicatCtxArbreValeursRelation = bool (*)(ContexteAnalyse* d, SArbre* n, std::int32_t v, std::int32_t w,
                                                 std::uint16_t r);
using PredicatCtxArbresParent = bool (*)(ContexteAnalyse* d, SArbre* n, SArbre* o, SArbre* parent);
// A test on a head and one of its left dependants, with the link's relation.
using PredicatTeteDependant = bool (*)(SArbre* tete, SArbre* dependant, std::uint16_t r, void* d);

// Link flags that the link check of a new tree sets (besides those of
// sarbre.h).
inline constexpr std::uint32_t kLienMarque20 = 0x20;
inline constexpr std::uint32_t kLienMarque40 = 0x40;
inline constexpr std::uint32_t kLienMarque80 = 0x80;

// Callbacks of the node walks (the node visited, its walk record, ...).
using RappelVisiteTantQue = bool (*)(SArbre* n, Maman* m, void* v);
using RappelVisiteTantQueCtxDrapeau = bool (*)(SArbre* n, ContexteAnalyse* c, Maman* m, bool f);
using RappelVisiteTantQueDrapeauValeur = bool (*)(SArbre* n, Maman* m, bool f, void* v);
using RappelVisiteTantQueDrapeau = bool (*)(SArbre* n, Maman* m, bool f);
using RappelVisiteTantQueValeur = bool (*)(SArbre* n, void* v, Maman* m);
using RappelVisiteTantQueSimple = bool (*)(SArbre* n, Maman* m);
using RappelVisiteValeurs = void (*)(SArbre* n, void* v, Maman* m, bool f, void* w);
using RappelVisite = void (*)(SArbre* n, Maman* m, bool f, ContexteAnalyse* c);
using RappelVisiteSimple = void (*)(SArbre* n, Maman* m, bool f);
// The callback of the relation-code walks: (context, record of the link, head, dependant, flag, value).
using RappelLienDeCode = void (*)(ContexteAnalyse* c, Maman* m, SArbre* tete, SArbre* dependant, bool f,
                                  std::int32_t v);

// Which relation codes a tree holds: one byte per code 0-328; codes above
// the table answer absent.
struct TableRelationsPresentes {
  static constexpr int kTaille = 329;
  std::uint8_t octets[kTaille] = {};

  void Efface();
  void Marque(std::uint16_t relation) {
    if (relation < kTaille) octets[relation] = 1;
  }
  bool Contient(std::uint16_t relation) const { return relation < kTaille && octets[relation]; }
};
