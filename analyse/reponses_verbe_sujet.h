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
// Threads: one scope per thread at a time is the current one (Courantes());
// a scope opened inside another hides it and gives it back when it closes.
// The record holds no pointer it owns.
#pragma once

class ContexteAnalyse;
class SArbre;

class ReponsesVerbeEtSujet {
 public:
  struct Reponse {
    const SArbre* noeud = nullptr;
    bool strict = false;
    bool valeur = false;
    bool enleve = false;    // traits 11 and 12 removed
    bool propage5 = false;  // trait 5 raised: the answer is PropageTrait's
  };

  // Opens the scope on this thread for its lifetime.
  ReponsesVerbeEtSujet() : precedentes_(courantes_) { courantes_ = this; }
  ~ReponsesVerbeEtSujet() { courantes_ = precedentes_; }
  ReponsesVerbeEtSujet(const ReponsesVerbeEtSujet&) = delete;
  ReponsesVerbeEtSujet& operator=(const ReponsesVerbeEtSujet&) = delete;

  // The scope open on this thread, or null.
  static ReponsesVerbeEtSujet* Courantes() { return courantes_; }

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
  static thread_local ReponsesVerbeEtSujet* courantes_;

  ReponsesVerbeEtSujet* precedentes_;
  Reponse reponses_[kMax];
  int nb_ = 0;
};
