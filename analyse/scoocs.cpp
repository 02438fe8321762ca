/*
 * Tracks which conditions of a CoocDico a head can still meet as relations are attached to it.
 * Each condition is one bit, either in the pending set or in the satisfied set, or in neither once
 * dropped; 16-bit masks hold the relation kinds found and still expected. Cree starts with every
 * tracked condition pending, the Ajoute methods move bits as kinds arrive, and the filters remove
 * them. A parallel array holds each condition's level and complement ranks, which CalculePoids
 * turns into a weight. VerifieAttachementCoocs tests one dependant against the pending conditions
 * and yields the state after attachment, or null.
 */
#include "analyse/scoocs.h"
#include "analyse/veto_cooc.h"

#include <bit>
#include <cstring>
#include <new>

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_relations_positions.h"
#include "analyse/sarbre.h"
#include "analyse/trace_vetos.h"

namespace {

// The index must stay below 64, the width of the sets; NbConditions gives that bound.
constexpr std::uint64_t Bit64(std::size_t i) { return std::uint64_t(1) << i; }
// Kinds wrap modulo 16, so 18 would give the same bit as 2.
constexpr std::uint16_t Bit16(int k) { return static_cast<std::uint16_t>(1u << (k & 15)); }

// Calls f(i) for every set bit of m, lowest first.
template <class F>
void PourChaqueBit(std::uint64_t m, F f) {
  // `m` is a copy of the caller's set, so `f` may clear or set bits in the field being walked
  // without disturbing the loop. `m & (m - 1)` drops the lowest bit: 1100 becomes 1000.
  while (m) {
    const int i = std::countr_zero(m);
    m &= m - 1;
    f(static_cast<std::size_t>(i));
  }
}

// Fixed-point product where 128 stands for one: 96 by 64 gives 6144 >> 7 = 48. It rounds down, so
// the order of several scalings can change the result.
std::uint8_t Echelle(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((unsigned(a) * b) >> 7); }


}  // namespace

// Conditions past the 64th have no bit and take no part. Zero comes back without a dictionary.
std::size_t SCoocs::NbConditions() const {
  if (!dico) return 0;
  const std::size_t n = dico->NbConditions();
  return n < 64 ? n : 64;
}

// A dictionary without conditions gives a valid state whose `etats` is null; a null result means
// that an allocation failed.
SCoocs* SCoocs::Cree(CoocDico* dico, Tas& tas) {
  void* p = tas.Alloue(sizeof(SCoocs));
  if (!p) return nullptr;
  auto* s = new (p) SCoocs;
  s->dico = dico;
  const std::size_t n = s->NbConditions();
  if (n == 0) return s;
  s->etats = static_cast<EtatConditionCooc*>(tas.Alloue(sizeof(EtatConditionCooc) * n));
  if (!s->etats) return nullptr;
  for (std::size_t i = 0; i < n; ++i) {
    s->conditionsEnAttente |= Bit64(i);
    s->relationsAttendues |= dico->MasqueRelations(static_cast<std::uint16_t>(i));
    const std::uint8_t niveau = dico->NiveauCondition(static_cast<std::uint16_t>(i));
    // The level starts at the dictionary's value and is only scaled down from there; `niveauMax`
    // keeps the highest one as the yardstick for CalculePoids.
    s->etats[i] = {0, niveau, 0};
    if (niveau > s->niveauMax) s->niveauMax = niveau;
  }
  return s;
}

// Null has two meanings here, nothing to copy or no memory. Callers therefore look at the source's
// `etats` first and treat null as a failure only when there was an array.
EtatConditionCooc* SCoocs::CopieEtatsConditions(Tas& tas) const {
  const std::size_t n = NbConditions();
  if (n == 0 || !etats) return nullptr;
  auto* copie = static_cast<EtatConditionCooc*>(tas.Alloue(sizeof(EtatConditionCooc) * n));
  if (copie) std::memcpy(copie, etats, sizeof(EtatConditionCooc) * n);
  return copie;
}

SCoocs* SCoocs::Clone(const SCoocs* source, Tas& tas) {
  if (!source) return nullptr;
  void* p = tas.Alloue(sizeof(SCoocs));
  if (!p) return nullptr;
  // The copy constructor duplicates the pointer only, so the array is replaced just below.
  // Otherwise lowering a level in the clone would lower it in the source.
  auto* s = new (p) SCoocs(*source);
  if (source->etats) {
    s->etats = source->CopieEtatsConditions(tas);
    if (!s->etats) return nullptr;
  }
  return s;
}

SCoocsAccord* SCoocsAccord::Cree(SCoocs* source, Tas& tas) {
  if (!source) return nullptr;
  void* p = tas.Alloue(sizeof(SCoocsAccord));
  if (!p) return nullptr;
  auto* s = new (p) SCoocsAccord;
  // Assigns just the SCoocs part; `origine` then keeps the address of the source itself, while the
  // levels get their own array.
  static_cast<SCoocs&>(*s) = *source;
  s->origine = source;
  if (source->etats) {
    s->etats = source->CopieEtatsConditions(tas);
    if (!s->etats) return nullptr;
  }
  return s;
}

// Expected kinds are those named by a pending condition and not yet found: pending masks {1,6} and
// {1,3} with 1 found leave {3,6}. Callers make sure of `dico` first, and call this after removing
// pending bits.
void SCoocs::RecalculeAttentes() {
  std::uint16_t a = 0;
  PourChaqueBit(conditionsEnAttente, [&](std::size_t i) { a |= dico->MasqueRelations(static_cast<std::uint16_t>(i)); });
  relationsAttendues = static_cast<std::uint16_t>(a & ~relationsTrouvees);
}

// Adds kind k and keeps only the conditions that agree with it. With 1 found and 6 added, a
// pending {1,6} becomes satisfied, {1,6,8} stays pending, {8} is dropped, and an already satisfied
// {1} is dropped too. Returns the kinds still expected.
std::uint16_t SCoocs::AjouteRelation(ContexteAnalyse* contexte, int k, bool verifier, bool exclurePartagees) {
  relationsTrouvees |= Bit16(k);
  relationsAjoutees |= Bit16(k);
  if (!dico) return relationsAttendues = 0;
  PourChaqueBit(conditionsSatisfaites, [&](std::size_t i) {
    // Equality, not inclusion: a condition met earlier must account for every relation found, the
    // new one included.
    if (dico->MasqueRelations(static_cast<std::uint16_t>(i)) != relationsTrouvees) conditionsSatisfaites &= ~Bit64(i);
  });
  PourChaqueBit(conditionsEnAttente, [&](std::size_t i) {
    const std::uint16_t m = dico->MasqueRelations(static_cast<std::uint16_t>(i));
    bool garde = (m & Bit16(k)) != 0;
    if (garde && exclurePartagees && k == 1 && dico->EstPartagee(i)) garde = false;
    if (garde && verifier &&
        !dico->VerifieCondition(contexte, i, k, 0, true, nullptr, nullptr, false, false, true, true))
      garde = false;
    // Clearing the bit before deciding leaves a condition in one set at most, whichever way the
    // callback ends.
    conditionsEnAttente &= ~Bit64(i);
    if (!garde) return;
    if ((m & relationsTrouvees) == m)
      conditionsSatisfaites |= Bit64(i);
    else
      conditionsEnAttente |= Bit64(i);
  });
  RecalculeAttentes();
  return relationsAttendues;
}

// Unlike AjouteRelation, pending conditions that don't name k stay as they are, satisfied ones are
// not reconsidered, and the expected mask loses k alone instead of being recomputed. A shared
// condition skipped for kind 1 also remains pending.
void SCoocs::AjouteRelationVerifiee(ContexteAnalyse* contexte, int k, std::uint16_t code, bool verifie,
                                    bool exclurePartagees, SArbre* dependant, SArbre* tete) {
  relationsTrouvees |= Bit16(k);
  relationsAjoutees |= Bit16(k);
  relationsAttendues &= static_cast<std::uint16_t>(~Bit16(k));
  if (!dico) return;
  PourChaqueBit(conditionsEnAttente, [&](std::size_t i) {
    const std::uint16_t m = dico->MasqueRelations(static_cast<std::uint16_t>(i));
    if (!(m & Bit16(k))) return;
    if (exclurePartagees && k == 1 && dico->EstPartagee(i)) return;
    conditionsEnAttente &= ~Bit64(i);
    if (!dico->VerifieCondition(contexte, i, k, code, verifie, dependant, tete, false, false, false, true)) return;
    if ((m & relationsTrouvees) == m)
      conditionsSatisfaites |= Bit64(i);
    else
      conditionsEnAttente |= Bit64(i);
  });
}

// Code 0 means the condition has no node test and stays. The node is read without a null check as
// soon as one pending condition carries a code.
void SCoocs::FiltreSelonArbre(SArbre* noeud) {
  if (!dico) return;
  PourChaqueBit(conditionsEnAttente, [&](std::size_t i) {
    const std::uint16_t code = dico->CodeTestNoeud(i);
    if (code && !noeud->VerifieConditionCoocSansLien(code)) conditionsEnAttente &= ~Bit64(i);
  });
  RecalculeAttentes();
}

// Here the code alone decides: no node is consulted, and the expected kinds are recomputed because
// the dropped conditions may have been the only ones naming them.
void SCoocs::FiltreConditionsExclues() {
  if (!dico) return;
  PourChaqueBit(conditionsEnAttente, [&](std::size_t i) {
    const std::uint16_t code = dico->CodeTestNoeud(i);
    if (EstCodeCooc2576Ou2577Ou3635(code)) conditionsEnAttente &= ~Bit64(i);
  });
  RecalculeAttentes();
}

bool SCoocs::AConditionEnAttente3953() const {
  if (!dico) return false;
  bool trouve = false;
  // The bit walk has no early exit, so `trouve ||` skips the remaining lookups once one has
  // matched.
  PourChaqueBit(conditionsEnAttente, [&](std::size_t i) { trouve = trouve || dico->CodeTestNoeud(i) == 3953; });
  return trouve;
}

// Only satisfied bits go, so the expected kinds, which depend on the pending set, need no
// recomputing.
void SCoocs::FiltreConditionsSatisfaites(Maman* relation) {
  if (!dico || !relation || !relation->noeud) return;
  PourChaqueBit(conditionsSatisfaites, [&](std::size_t i) {
    const std::uint16_t code = dico->CodeTestNoeud(i);
    if (code && !relation->noeud->VerifieConditionCoocSansLien(code)) conditionsSatisfaites &= ~Bit64(i);
  });
}

void SCoocs::AppliqueConditionsSatisfaites(ContexteAnalyse* contexte, Maman* relation) {
  if (!dico || !relation || !relation->noeud) return;
  Mot* mot = relation->noeud->mot;
  // Asked once per relation and before the loop, so it runs even when no condition is satisfied.
  dico->EvalueAlertesRegime(contexte, relation, mot);
  PourChaqueBit(conditionsSatisfaites,
                [&](std::size_t i) { dico->EvalueAlertesCooc(contexte, i, relation, mot, etats[i]); });
}

void SCoocs::EvalueSatisfaites(ContexteAnalyse* contexte, Maman* relation) {
  if (!dico) return;
  PourChaqueBit(conditionsSatisfaites, [&](std::size_t i) {
    ResultatCooc r;
    dico->AppliqueCondition(contexte, i, relation, &r, 1, etats[i], relationsAjoutees);
    // A secondary weight under 128 lowers the stored level for good: level 100 with weight 64
    // becomes 50. CalculePoids sees this only if it runs afterwards.
    if (r.poidsSecondaire < 128) etats[i].niveau = Echelle(etats[i].niveau, r.poidsSecondaire);
  });
}

// Only the lowest-numbered satisfied condition is applied, and its result is discarded: no level
// is scaled from it here.
void SCoocs::EvaluePremiereSatisfaite(ContexteAnalyse* contexte, Maman* relation) {
  if (!dico || !conditionsSatisfaites) return;
  const auto i = static_cast<std::size_t>(std::countr_zero(conditionsSatisfaites));
  ResultatCooc r;
  dico->AppliqueCondition(contexte, i, relation, &r, 2, etats[i], relationsAjoutees);
}

// Pending conditions are consulted only when none is satisfied. The first condition naming k whose
// dependant check passes supplies the weight; on false, `poids` keeps the caller's value.
bool SCoocs::DonnePoidsSelonRelation(ContexteAnalyse* contexte, int k, Maman* relation, SArbre* dependant,
                                     std::uint8_t& poids) const {
  if (!dico) return false;
  bool trouve = false;
  PourChaqueBit(conditionsSatisfaites ? conditionsSatisfaites : conditionsEnAttente, [&](std::size_t i) {
    if (trouve || !(dico->MasqueRelations(static_cast<std::uint16_t>(i)) & Bit16(k))) return;
    ResultatCooc r;
    if (dico->VerifieDependantCondition(contexte, i, k, dependant, relation, &r)) {
      poids = r.poids;
      trouve = true;
    }
  });
  return trouve;
}

// Takes several kinds at once on trust, without asking the dictionary about any dependant. With 1
// found, adding {6} satisfies a pending {1,6}; conditions still lacking a kind stay pending.
void SCoocs::AjouteRelationsSansVerification(std::uint16_t genres) {
  relationsTrouvees |= genres;
  relationsAjoutees |= genres;
  relationsAttendues &= static_cast<std::uint16_t>(~genres);
  if (!dico) return;
  PourChaqueBit(conditionsEnAttente, [&](std::size_t i) {
    const std::uint16_t m = dico->MasqueRelations(static_cast<std::uint16_t>(i));
    if ((m & relationsTrouvees) == m) {
      conditionsEnAttente &= ~Bit64(i);
      conditionsSatisfaites |= Bit64(i);
    }
  });
}

// Drops every pending condition that needs at least one of these kinds, even if it needs others
// too. Satisfied conditions are untouched.
std::uint16_t SCoocs::RetireConditionsDeMasque(std::uint16_t genres) {
  if (!dico) return relationsAttendues;
  PourChaqueBit(conditionsEnAttente, [&](std::size_t i) {
    if (dico->MasqueRelations(static_cast<std::uint16_t>(i)) & genres) conditionsEnAttente &= ~Bit64(i);
  });
  RecalculeAttentes();
  return relationsAttendues;
}

// Asks, without changing the state, whether adding all of `genres` would still complete nothing.
// With 1 found and {6} offered, a pending {1,6} answers false and a lone {1,8} answers true. An
// empty state answers true.
bool SCoocs::AucuneConditionPossible(std::uint16_t genres) const {
  if (conditionsSatisfaites) return false;
  const std::uint16_t t = genres | relationsTrouvees;
  bool aucune = true;
  PourChaqueBit(conditionsEnAttente, [&](std::size_t i) {
    const std::uint16_t m = dico->MasqueRelations(static_cast<std::uint16_t>(i));
    if ((m & t) == m) aucune = false;
  });
  return aucune;
}

// Scans the met conditions (and the pending ones unless garderSatisfaites)
// in order with a running maximum m: a condition whose level is at least m is
// retained and raises m. The weight is 128 when m reaches niveauMax, else
// m × 128 / niveauMax, and niveauMax becomes m so that a loss is charged once
// along a chain of trees.
void SCoocs::CalculePoids(std::uint8_t& poids, bool garderSatisfaites) {
  // Pending conditions join the scan only when `garderSatisfaites` is false, and in that case the
  // satisfied set is left as it was.
  const std::uint64_t ensemble = conditionsSatisfaites | (garderSatisfaites ? 0 : conditionsEnAttente);
  std::uint64_t retenues = 0;
  std::uint8_t m = 0;
  PourChaqueBit(ensemble, [&](std::size_t i) {
    if (etats[i].niveau >= m) {
      retenues |= Bit64(i);
      m = etats[i].niveau;
    }
  });
  // Levels 50, 40, 60 keep the first and third conditions: 40 is under the running maximum, while
  // 50 was retained before 60 came.
  if (garderSatisfaites) conditionsSatisfaites = retenues;
  // Also covers `niveauMax` 0, since m is at least 0, so the division below never has a zero
  // divisor.
  if (m >= niveauMax) {
    poids = 128;
    return;
  }
  // With `niveauMax` 120 and m 90 the weight is 96, and 90 becomes the new yardstick; a second
  // call on unchanged levels gives 128.
  poids = static_cast<std::uint8_t>(unsigned(m) * 128 / niveauMax);
  niveauMax = m;
}

// `quel` picks the set: 0 for both, 1 for pending, anything else for satisfied. The dictionary is
// asked with no context, dependant or head, so the answer rests on the kind and code alone.
bool SCoocs::ACoocSelon(int k, std::uint16_t code, int quel, bool sansEquivalence, bool chercheSousListes,
                        bool stricte) const {
  if (!dico) return false;
  const std::uint64_t ensemble = quel == 0   ? conditionsEnAttente | conditionsSatisfaites
                                 : quel == 1 ? conditionsEnAttente
                                             : conditionsSatisfaites;
  bool trouve = false;
  PourChaqueBit(ensemble, [&](std::size_t i) {
    if (trouve || !(dico->MasqueRelations(static_cast<std::uint16_t>(i)) & Bit16(k))) return;
    trouve = dico->VerifieCondition(nullptr, i, k, code, true, nullptr, nullptr, sansEquivalence, chercheSousListes,
                                    false, stricte);
  });
  return trouve;
}

// Levels, ranks, added relations and the relation code are not compared, so two equal states may
// still yield different weights.
bool SCoocs::Egal(const SCoocs* a, const SCoocs* b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->dico == b->dico && a->conditionsEnAttente == b->conditionsEnAttente &&
         a->conditionsSatisfaites == b->conditionsSatisfaites && a->relationsAttendues == b->relationsAttendues &&
         a->relationsTrouvees == b->relationsTrouvees;
}

// ---- The attachment check ----------------------------------------------------------------

namespace {

// The word's relation list asked once: its outputs, and the rule state it
// met and the one it left.
struct ReponseListeDuMot {
  std::uint16_t c1 = 0, c2 = 0;
  ResultatCooc resultat;
  EtatContexteAnalyse avant, apres;
};

// Steps 1 and 4 of the check below, asked of the rule state as it stands
// and put back after: the attachment is refused by the order of the
// complement places or by the word's own relation list. The list's answer
// reads of the rule state only the result category, and only for kind 8;
// in the vetoes' mode it changes no tree. An admission asked with `reponse`
// is kept there.
bool EstRefuseParLaListeDuMot(const SCoocs* etat, ContexteAnalyse* ctx, SArbre* tete, SArbre* dependant, int genre,
                              std::uint16_t codeRegle, ReponseListeDuMot* reponse = nullptr) {
  if (!etat || !etat->dico || !etat->conditionsEnAttente) return true;
  // The complement places fill in the order 6, 12, 13: each needs the one before it among the
  // relations found.
  if (genre == 12 && !(etat->relationsTrouvees & Bit16(6))) return true;
  if (genre == 13 && !(etat->relationsTrouvees & Bit16(12))) return true;
  // The relation list knows the three complement places under the single kind 6, so both the asked
  // and the effective kind are folded into it.
  const int d = genre == 12 || genre == 13 ? 6 : genre;
  int e = ctx->DonneGenreRelationCooc(tete, dependant, genre);
  if (e == 12 || e == 13) e = 6;
  EtatContexteAnalyse avant;
  ctx->SauveEtat(&avant);
  ResultatCooc r;
  std::uint16_t c1 = 0, c2 = 0;
  const bool admis = etat->dico->VerifieRelationMot(ctx, d, e, dependant, tete, codeRegle, &c1, &c2, &r);
  if (admis && reponse) {
    *reponse = {c1, c2, r, avant, {}};
    // Must be saved before the restore below erases it; the caller can then reinstate this state
    // instead of asking the list again.
    ctx->SauveEtat(&reponse->apres);
  }
  ctx->RestaureEtat(avant);
  return !admis;
}

}  // namespace

// Flattened: the check below makes one frame with it.
[[gnu::flatten]] bool AttachementCoocRefuse(const SCoocs* etat, ContexteAnalyse* contexte, SArbre* tete,
                                            SArbre* dependant, int genre, std::uint16_t codeRegle) {
  // Kind 8 is never refused here, because its list answer depends on the result category held in
  // the rule state, which may differ by the time of the full check.
  return genre != 8 && EstRefuseParLaListeDuMot(etat, contexte, tete, dependant, genre, codeRegle);
}

// Mode 0 runs the pair check and the vetoes; other modes go straight to the relation list and the
// conditions. With `surPlace` the given state is updated and returned, otherwise a new one comes
// from `tas` and `etat` is left alone. Null means refusal or lack of memory.
SCoocs* VerifieAttachementCoocs(SCoocs* etat, ContexteAnalyse* ctx, SArbre* tete, SArbre* dependant, int genre,
                                std::uint16_t categorieDependant, bool teteAGauche, std::uint16_t codeRegle, Tas& tas,
                                bool surPlace, int mode, const EtatConditionCooc* reference) {
  if (!etat || !etat->dico || !etat->conditionsEnAttente) return nullptr;
  // 1. The complement places are taken in order.
  if (genre == 12 && !(etat->relationsTrouvees & Bit16(6))) return nullptr;
  if (genre == 13 && !(etat->relationsTrouvees & Bit16(12))) return nullptr;
  const int d = genre == 12 || genre == 13 ? 6 : genre;
  CoocDico* dico = etat->dico;
  // The word's relation list (step 4) refuses most dependants, where the
  // pair check passes nearly all: it is asked first. The pair check writes
  // only the weight and the result category; an acceptance goes on with the
  // steps in their order, which keeps the weight's roundings.
  ReponseListeDuMot liste;
  if (mode == 0 && EstRefuseParLaListeDuMot(etat, ctx, tete, dependant, genre, codeRegle, &liste)) return nullptr;
  // 2. The grammar's pair check.
  if (mode == 0 && !ctx->VerifieAttacheCooc(static_cast<std::uint16_t>(d), tete, dependant)) return nullptr;
  // 3. The effective kind.
  int e = ctx->DonneGenreRelationCooc(tete, dependant, genre);
  if (e == 12 || e == 13) e = 6;
  // 4. The dependent against the word's own relation list.
  // Asked again with the same arguments: the answer above, and the state it
  // left, stand when the pair check left the rule state as the list met it.
  ResultatCooc relation;
  std::uint16_t r1 = 0, r2 = 0;
  EtatContexteAnalyse maintenant;
  if (mode == 0) ctx->SauveEtat(&maintenant);
  // In other modes nothing was asked earlier, so the list gets its first question in the branch
  // below.
  if (mode == 0 && maintenant == liste.avant) {
    ctx->RestaureEtat(liste.apres);
    r1 = liste.c1;
    r2 = liste.c2;
    relation = liste.resultat;
  } else if (!dico->VerifieRelationMot(ctx, d, e, dependant, tete, codeRegle, &r1, &r2, &relation)) {
    return nullptr;
  }
  // 5. The per-category veto test of the rule's dependent category and side.
  if (mode == 0)
    if (TestVetoCooc veto = DonneTestVetoCooc(categorieDependant, teteAGauche);
        veto && !veto(ctx, tete, dependant, static_cast<std::uint16_t>(d))) {
      if (TraceVetos* trace = TraceVetos::Courante())
        trace->NoteCooc(DonneNomTestVetoCooc(categorieDependant, teteAGauche), codeRegle, categorieDependant, d,
                        teteAGauche, tete, dependant);
      return nullptr;
    }
  // 6. Set-up.
  std::uint8_t figeAvant = ctx->fige;
  // Where the asked and effective kinds differ, both count as found, so masks naming either can be
  // completed.
  const std::uint16_t trouvees = etat->relationsTrouvees | Bit16(genre) | Bit16(e);
  EtatContexteAnalyse sauve;
  ctx->SauveEtat(&sauve);
  // In place, the entries are written directly, but only after a condition has been accepted, so a
  // refusal leaves the caller's array unchanged.
  EtatConditionCooc* travail = surPlace ? etat->etats : etat->CopieEtatsConditions(tas);
  if (!travail) return nullptr;
  std::uint64_t attente = 0, satisfaites = 0;
  std::uint16_t attendues = 0, codeAttente = 0, codeSatisfaite = 0;
  bool accepte = false;
  // 7. Each pending condition.
  PourChaqueBit(etat->conditionsEnAttente, [&](std::size_t i) {
    // Each condition starts from the same rule state; otherwise what one check wrote would
    // influence the next.
    ctx->RestaureEtat(sauve);
    EtatConditionCooc& w = travail[i];
    std::uint16_t offerts = 0;
    if (d == 6) {
      for (int place : {6, 12, 13}) {
        const int dec = DecalageRangCooc(place);
        // `rangs` packs a two-bit rank per complement place, 0 meaning free. A taken place is not
        // offered again, and with `reference` only the places filled there are offered.
        if ((w.rangs >> dec) & 3) continue;
        if (reference && !((reference[i].rangs >> dec) & 3)) continue;
        offerts |= Bit16(place);
      }
    } else {
      offerts = Bit16(e);
    }
    const std::uint16_t masque = dico->MasqueRelations(static_cast<std::uint16_t>(i));
    // Leaving the callback early puts the condition in neither new set: a condition that cannot
    // use this dependant is dropped, not kept pending.
    if (!(offerts & masque)) return;
    ResultatCooc condition;
    int trouve = 0;
    std::uint16_t codeCondition = 0;
    if (!dico->VerifieConditionAttache(ctx, i, d, offerts, &trouve, r1, dependant, tete, codeRegle, &codeCondition,
                                       &condition))
      return;
    if (trouve == 0 && tete->ATraitSyntaxique(1) && dico->CodeTestNoeud(i) == 2575) return;
    // A dependant of category 301 counts only if the condition's check has left `fige` set.
    if (dependant->DonneCategorie() == 301 && !ctx->fige) return;
    accepte = true;
    // Gathered in a local because the rule state is restored between conditions; one condition
    // setting it is enough for the whole attachment.
    figeAvant |= ctx->fige;
    if (d == 6) {
      const int dec = DecalageRangCooc(trouve);
      // Ranks number the complements in order. When `teteAGauche` is false the newcomer takes rank
      // 1 and the others move up, stopping at 3, the most two bits hold: 6 at rank 1 becomes 2
      // when 12 arrives. Otherwise the newcomer goes last, so 12 would get 2. A negative offset
      // means there is no rank to write.
      if (!teteAGauche) {
        for (int place : {6, 12, 13}) {
          const int p = DecalageRangCooc(place);
          const int r = (w.rangs >> p) & 3;
          if (r && r < 3) w.rangs = static_cast<std::uint8_t>((w.rangs & ~(3 << p)) | ((r + 1) << p));
        }
        if (dec >= 0) w.rangs = static_cast<std::uint8_t>((w.rangs & ~(3 << dec)) | (1 << dec));
      } else if (dec >= 0) {
        int n = 0;
        for (int place : {6, 12, 13})
          if ((w.rangs >> DecalageRangCooc(place)) & 3) ++n;
        w.rangs = static_cast<std::uint8_t>((w.rangs & ~(3 << dec)) | (((n + 1) & 3) << dec));
      }
    }
    // Every kind the condition names has now been found. For each set the code kept is the first
    // non-zero one, in condition order.
    if ((masque & trouvees) == masque) {
      satisfaites |= Bit64(i);
      if (!codeSatisfaite) codeSatisfaite = codeCondition;
    } else {
      attente |= Bit64(i);
      attendues |= masque;
      if (!codeAttente) codeAttente = codeCondition;
    }
    const bool neutre =
        (relation.drapeau || condition.drapeau) && relation.poidsSecondaire >= 128 && condition.poidsSecondaire >= 128;
    // The accepted kind is recorded unless one of the two answers is flagged and both secondary
    // weights are at least 128.
    if (!neutre) w.relationsAcceptees |= Bit16(trouve);
    std::uint8_t b = condition.poids;
    // A lowered context weight applies when `fige` is off, or when another weight is lowered or
    // the dependant's trait test passes. Context 96, condition 128 and relation 64 give 96, then
    // 48, and a level of 100 falls to 37.
    if (ctx->poids < 128 && (!ctx->fige || relation.poids < 128 || condition.poids < 128 ||
                             dependant->ATraitSyntaxique45Ou117OuModifieur(tete, static_cast<std::uint16_t>(genre))))
      b = Echelle(ctx->poids, b);
    if (relation.poids < 128) b = Echelle(b, relation.poids);
    if (b < 128) w.niveau = Echelle(w.niveau, b);
  });
  // 8.
  ctx->RestaureEtat(sauve);
  if (!accepte) return nullptr;
  // Set after the restore, so that the restore cannot overwrite the gathered value.
  ctx->fige = figeAvant;
  // Order of preference: a satisfied condition's code; r2 if conditions are satisfied but gave no
  // code; with none satisfied, a pending condition's code, then r2.
  std::uint16_t code = codeSatisfaite ? codeSatisfaite : r2;
  if (!satisfaites && codeAttente) code = codeAttente;
  attendues = static_cast<std::uint16_t>(attendues & ~trouvees);
  // 9.
  if (surPlace) {
    // The levels and ranks are already in place, since `travail` is the state's own array.
    // `relationsAjoutees` and `niveauMax` keep their values.
    etat->conditionsEnAttente = attente;
    etat->conditionsSatisfaites = satisfaites;
    etat->relationsAttendues = attendues;
    etat->relationsTrouvees = trouvees;
    etat->codeRelation = code;
    return etat;
  }
  void* p = tas.Alloue(sizeof(SCoocs));
  if (!p) return nullptr;
  auto* s = new (p) SCoocs;
  s->dico = dico;
  s->conditionsEnAttente = attente;
  s->conditionsSatisfaites = satisfaites;
  s->relationsAttendues = attendues;
  s->relationsTrouvees = trouvees;
  s->relationsAjoutees = etat->relationsAjoutees;
  s->codeRelation = code;
  // The former maximum is carried over, not recomputed from the lowered levels, so that
  // CalculePoids can still measure the loss of this attachment.
  s->niveauMax = etat->niveauMax;
  // The working copy becomes the new state's array, so `etat` and the result share no levels.
  s->etats = travail;
  return s;
}
