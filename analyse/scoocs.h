// The co-occurrence state of a tree node (SCoocs): which conditions of its
// head word's co-occurrence dictionary (CoocDico) are still possible, which
// are met, which relation kinds were found among its dependents and which
// are still expected; and the check of a co-occurrence attachment against it
// (VerifieAttachementCoocs), which yields the state of the new tree.
//
// States live on the parser's arena with the nodes (plain memory, never
// freed one by one, gone with a roll-back) and are never changed once a tree
// holds them, except by the in-place check on a state its caller has just
// copied. The dictionary is not owned. One parser's thread only.
#pragma once

#include <cstdint>

#include "cooc/cooc_dico.h"
#include "verbule/tas.h"

class ContexteAnalyse;
class SArbre;
struct Maman;

class SCoocs {
 public:
  virtual ~SCoocs() = default;
  // The state this one was copied from by an agreement copy (SCoocsAccord);
  // the state itself otherwise.
  virtual SCoocs* DonneOrigine() { return this; }
  // From a word's dictionary (null: the empty state): every condition (the
  // first 64) pending, its level from the dictionary. Null when the arena
  // gives nothing.
  static SCoocs* Cree(CoocDico* dico, Tas& tas);
  // A copy with its own records, on the arena; null when the arena gives nothing.
  static SCoocs* Clone(const SCoocs* source, Tas& tas);
  // A fresh arena copy of the records.
  EtatConditionCooc* CopieEtatsConditions(Tas& tas) const;

  // ---- Relation kinds ----------------------------------------------------------------
  // Kind k found: conditions not expecting it are dropped (also shared ones
  // under kind 1 with `exclurePartagees`, and, with `verifier`, those whose
  // check fails); complete ones become met. Returns the kinds still expected.
  std::uint16_t AjouteRelation(ContexteAnalyse* contexte, int k, bool verifier, bool exclurePartagees);
  // Kind k found (cleared from the expected kinds): each pending condition
  // expecting it is checked with that code on the dependent and head (null
  // for an implicit one; `verifie` as the dictionary's check takes it) and
  // dropped when it fails, met when complete. Shared conditions under kind 1
  // are left pending with `exclurePartagees`. The other conditions and the
  // expected kinds are not recomputed.
  void AjouteRelationVerifiee(ContexteAnalyse* contexte, int k, std::uint16_t code, bool verifie, bool exclurePartagees,
                              SArbre* dependant, SArbre* tete);
  // The kinds found without any check.
  void AjouteRelationsSansVerification(std::uint16_t genres);
  // Drops the pending conditions that expect any of the kinds.
  std::uint16_t RetireConditionsDeMasque(std::uint16_t genres);
  void RecalculeAttentes();
  // Drops the pending conditions whose node test the node fails.
  void FiltreSelonArbre(SArbre* noeud);
  // Drops the pending conditions whose node-test code is 2576, 2577 or 3635.
  void FiltreConditionsExclues();
  // No met condition and no pending one that these kinds (with those found) complete.
  bool AucuneConditionPossible(std::uint16_t genres) const;
  // The verb's first condition, its subject alone, is still pending below the entry's full level: a verb
  // that does not stand without its object (the table writes that condition first).
  bool EmploiSeulReduit() const { return etats && (conditionsEnAttente & 1) && etats[0].niveau < niveauMax; }

  // ---- Weight ----------------------------------------------------------------------------
  // The weight of the best retained condition against niveauMax (see the .cpp).
  void CalculePoids(std::uint8_t& poids, bool garderSatisfaites);
  // A condition of the chosen set (0 every, 1 pending, else met) expects k
  // and admits the code (no context, no nodes).
  bool ACoocSelon(int k, std::uint16_t code, int quel, bool sansEquivalence, bool chercheSousListes,
                  bool stricte) const;
  // Same dictionary and masks (the code and the records are not compared).
  static bool Egal(const SCoocs* a, const SCoocs* b);

  // A pending condition has the node-test code 3953.
  bool AConditionEnAttente3953() const;
  // Drops the met conditions whose node test the record's node fails.
  void FiltreConditionsSatisfaites(Maman* relation);
  // The co-occurrence conditions met on the node reached by the record, applied.
  void AppliqueConditionsSatisfaites(ContexteAnalyse* contexte, Maman* relation);
  // Each met condition applied again on the record's node (the kinds it
  // already accepted skipped); a secondary weight below 128 scales its level.
  void EvalueSatisfaites(ContexteAnalyse* contexte, Maman* relation);
  // The first met condition applied on the record's node in the government
  // mode, for what it sets on the nodes; no level changes. Nothing when none is met.
  void EvaluePremiereSatisfaite(ContexteAnalyse* contexte, Maman* relation);
  // The first met condition (pending ones when none is met) expecting kind k
  // that accepts `dependant` under the record's node: its weight in `poids`
  // and true; false when none does.
  bool DonnePoidsSelonRelation(ContexteAnalyse* contexte, int k, Maman* relation, SArbre* dependant,
                               std::uint8_t& poids) const;
  std::size_t NbConditions() const;

  CoocDico* dico = nullptr;
  std::uint64_t conditionsEnAttente = 0;
  std::uint64_t conditionsSatisfaites = 0;
  std::uint16_t relationsAttendues = 0;
  std::uint16_t relationsTrouvees = 0;
  std::uint16_t relationsAjoutees = 0;
  std::uint16_t codeRelation = 0;
  std::uint8_t niveauMax = 0;
  EtatConditionCooc* etats = nullptr;
};

// A copy of a node's state made before a tree is evaluated, which keeps
// the state it was copied from so that the node can be given it back.
class SCoocsAccord : public SCoocs {
 public:
  // Null when the arena gives nothing.
  static SCoocsAccord* Cree(SCoocs* source, Tas& tas);
  SCoocs* DonneOrigine() override { return origine; }

  SCoocs* origine = nullptr;
};

// The co-occurrence attachment check: the state of the tree in which
// `dependant` fills kind `genre` of `tete` (whose state is `etat`), or null
// when refused. `mode` 0 runs the pair vetoes; `surPlace` changes `etat`
// itself; `reference` holds the records the members of a coordination must
// match (null otherwise).
SCoocs* VerifieAttachementCoocs(SCoocs* etat, ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant, int genre,
                                std::uint16_t categorieDependant, bool teteAGauche, std::uint16_t codeRegle, Tas& tas,
                                bool surPlace, int mode, const EtatConditionCooc* reference);

// The check above in its vetoes' mode refuses kind `genre` whatever the
// rule state a rule's test may leave (the state is put back): the head's
// state or the word's own relation list leaves it out. Kind 8 is never
// answered here (the list reads the result category for it).
bool AttachementCoocRefuse(const SCoocs* etat, ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant, int genre,
                           std::uint16_t codeRegle);

// The node related to `noeud` (reached by `maman`) by a co-occurrence kind,
// never `noeud` itself: for the subject (and, under syntactic trait 1, kinds
// 1 and 14) the record's subject or the participle's noun; for a complement
// place its `occurrence`-th dependant of relations 57-60; else the dependant
// of the kind's relation. *genreTrouve receives the kind. Null when none.
SArbre* TrouveNoeudSelonRelationCooc(SArbre* noeud, ContexteAnalyse* contexte, int genre, Maman* maman,
                                     int* genreTrouve, int occurrence, int mode);

// Installs the node-side services of the co-occurrence checks (once, before analyses).
void InstalleServicesCoocAnalyse();
// After a co-occurrence attachment of that kind: a weight of at least 96
// marks the kind in the context (kinds 6, 12, 13 as bit 6), and in its
// fixed-structure marks when the fixed-structure flag is set.
void MarqueGenreCooc(ContexteAnalyse* contexte, unsigned genre);
