// The answers of ContexteAnalyse::EvalueVerbeEtSujet(n, false, strict) kept
// for the span of one rule test, which asks the same node several times
// (directly and through EstVerbeIncisePossible and RefuseIncident646).
//
// The evaluation reads the node's subtree, its words and its neighbours in
// the lattice, none of which a rule test writes, and nothing of the rule
// state. Its only writes are two traits removed (11, 12) and one raised (5),
// into the rule state. A kept answer records which of them the evaluation
// made, and giving it back makes them again: the rule state ends as if the
// evaluation had run each time. Asked with `propage` (which may raise trait
// 49), the evaluation is never kept.
//
// The scope open on a parse context is its current one
// (ContexteAnalyse::reponsesVerbeEtSujet); a scope opened inside another
// hides it and gives it back when it closes. The record holds no pointer it
// owns.
#pragma once

#include <cstdint>

#include "analyse/sarbre.h"

class ContexteAnalyse;

class ReponsesVerbeEtSujet {
 public:
  struct Reponse {
    const SArbre* noeud = nullptr;
    bool strict = false;
    bool valeur = false;
    bool enleve = false;    // traits 11 and 12 removed
    bool propage5 = false;  // trait 5 raised: the answer is PropageTrait's
  };

  // Opens the scope on c for its lifetime.
  explicit ReponsesVerbeEtSujet(ContexteAnalyse* c);
  ~ReponsesVerbeEtSujet();
  ReponsesVerbeEtSujet(const ReponsesVerbeEtSujet&) = delete;
  ReponsesVerbeEtSujet& operator=(const ReponsesVerbeEtSujet&) = delete;

  // The kept answer for the node and mode, or null.
  const Reponse* Trouve(const SArbre* n, bool strict) const {
    for (int i = 0; i < nb_; ++i)
      if (reponses_[i].noeud == n && reponses_[i].strict == strict) return &reponses_[i];
    return nullptr;
  }
  // Keeps r while there is room (a test asks of one or two nodes).
  void Garde(const Reponse& r) {
    if (nb_ < kMax) reponses_[nb_++] = r;
  }

  // Makes the writes r records into c's rule state; returns valeur, or
  // PropageTrait's answer when trait 5 is raised.
  static bool Applique(ContexteAnalyse* c, SArbre* n, const Reponse& r, bool valeur);

 private:
  static constexpr int kMax = 4;
  ContexteAnalyse* contexte_;
  ReponsesVerbeEtSujet* precedentes_;
  Reponse reponses_[kMax];
  int nb_ = 0;
};

// The answers of EvalueVerbeEtSujet(n, false, strict) kept across the rule
// trials of a parse (ContexteAnalyse::reponsesDuNoeud): each tree meets many
// neighbours, each asking the same of it. What the evaluation reads (the tree, its subtree, its words and
// the lattice) holds still while the window of the lattice answers does
// (ReponsesTreillis): an answer is kept under the window's series, which
// every change of the readings and every evaluation of a tree renews, and
// under the fields of the node that may still change (its traits, links
// and co-occurrence state). A coordination, whose word and traits follow
// the member being visited, is never kept.
struct ReponsesDuNoeud {
  std::uint64_t serie = 0;
  const SArbre* noeud = nullptr;
  std::int32_t numero = 0;
  const Mot* mot = nullptr;
  const SCoocs* coocs = nullptr;
  TraitsLexicaux traits;
  std::uint8_t nbLiens = 0;
  std::uint8_t connues = 0;  // bit 0: the plain answer, bit 1: the strict one
  ReponsesVerbeEtSujet::Reponse reponses[2];

  bool EstDe(std::uint64_t s, const SArbre* n) const {
    return serie == s && noeud == n && numero == n->numero && mot == n->mot && coocs == n->coocs &&
           traits == n->traits && nbLiens == n->nbLiens;
  }
};
