// What the lattice of the segment being parsed says of a position, kept while
// the readings hold still.
//
// The rule trials ask the same few questions of the lattice for every tree
// (does a boundary reading end where the tree starts, does its first word
// start the sentence, ...). The answer depends on the position and on the
// readings only: their states, which ones the recovery stage counts, and facts
// of the readings that the trials never write. The parser opens a window
// (FenetreTreillis) over its trials and suspends it (SuspensionTreillis)
// around whatever changes the readings: a reading entered, an evaluation
// (which writes the words, then puts them back), a recovery stage. Every
// suspension forgets the answers kept so far.
//
// Outside a window, during a suspension, or for a word of another lattice or
// segment, the callers compute the answer as before.
//
// Threads: one record per thread, the window of the parse running on it
// (Courantes()); a window restores the previous one when it closes, so a parse
// run inside another keeps its own answers. A window opened for a parse
// context is also its ContexteAnalyse::reponsesTreillis, which the trials
// read rather than the thread's (DuContexte). The record holds no pointer it
// owns.
#pragma once

#include <atomic>
#include <cstdint>

#include "analyse/analyseur.h"

class Mot;
class PhraseImpl;
class RelaisAnalex;
class Segment;

class ReponsesTreillis {
 public:
  enum Question : std::uint8_t {
    kDebutDePhraseDuMot,     // Mot::EstEnDebutDePhrase(false) of a reading starting there
    kFinDePhraseDuMot,       // Mot::EstEnFinDePhrase of a reading ending there
    kFrontiereAvant,         // an active reading ending there passes EstMotFrontiere
    kFrontiereEtendueAvant,  // the same with EstMotFrontiereEtendue
    kSeparateurApres,        // the first active reading starting there is a memorised separator
    kGuillemetOuvrantAvant,  // a reading ending there, doubtful ones left out, opens a quotation
    kGuillemetFermantApres,  // a reading starting there, doubtful ones left out, closes a quotation
    kNbQuestions
  };

  // The window of this thread's parse, or null.
  static ReponsesTreillis* Courantes() { return courantes_; }
  // The window of c's parse, or the thread's without a context.
  static ReponsesTreillis* DuContexte(const ContexteAnalyse* c) { return c ? c->reponsesTreillis : courantes_; }

  // Whether the answers of this lattice are kept now (questions of a
  // position alone).
  bool GardeTreillis(const RelaisAnalex* analex) const { return suspensions_ == 0 && analex && analex == analex_; }
  // The same for a question about a reading, which reads its segment too:
  // a reading of this lattice and segment, its lattice open to it.
  bool GardeMot(const Mot* m) const;

  // A number that no other state of any window of the process had: it
  // changes whenever the answers are forgotten, so that answers about the
  // parse's trees may be kept under it (ContexteAnalyse::EvalueVerbeEtSujet).
  std::uint64_t DonneSerie() const { return serie_; }

  // The answer to q at the position, computed by calcul() unless it is kept.
  // The caller has checked GardeTreillis() or GardeMot().
  template <class Calcul>
  bool Donne(Question q, int position, Calcul&& calcul) {
    if (position < 0 || position > kMaxPositionsAnalyse) return calcul();
    Entree& e = entrees_[q][static_cast<std::size_t>(position)];
    if (e.version != version_) {
      e.valeur = calcul();
      e.version = version_;
    }
    return e.valeur;
  }

 private:
  friend class FenetreTreillis;
  friend class SuspensionTreillis;

  struct Entree {
    std::uint32_t version = 0;
    bool valeur = false;
  };

  void Oublie() {
    phraseLue_ = false;
    serie_ = prochaineSerie_.fetch_add(1, std::memory_order_relaxed);
    if (++version_ == 0) {
      for (auto& ligne : entrees_)
        for (Entree& e : ligne) e.version = 0;
      version_ = 1;
    }
  }

  static thread_local ReponsesTreillis* courantes_;
  static std::atomic<std::uint64_t> prochaineSerie_;

  const RelaisAnalex* analex_ = nullptr;
  const Segment* segment_ = nullptr;
  int suspensions_ = 0;
  // analex_'s sentence, read by the first GardeMot since the answers were
  // last forgotten (the readings hold still until then).
  mutable const PhraseImpl* phrase_ = nullptr;
  mutable bool phraseLue_ = false;
  std::uint32_t version_ = 1;
  std::uint64_t serie_ = 0;  // 0 until the first window: no answer is kept under it
  Entree entrees_[kNbQuestions][kMaxPositionsAnalyse + 1];
};

// Opens the window of a parse on this thread, and on its context if given,
// for its lifetime: the answers of the lattice and segment given are kept in
// `reponses`. A window opened inside another (the same record or not) gives
// the outer one back as it was when it closes, its answers forgotten.
class FenetreTreillis {
 public:
  FenetreTreillis(ReponsesTreillis& reponses, const RelaisAnalex* analex, const Segment* segment,
                  ContexteAnalyse* contexte = nullptr)
      : reponses_(reponses),
        precedentes_(ReponsesTreillis::courantes_),
        contexte_(contexte),
        precedentesDuContexte_(contexte ? contexte->reponsesTreillis : nullptr),
        analex_(reponses.analex_),
        segment_(reponses.segment_),
        suspensions_(reponses.suspensions_) {
    reponses_.Oublie();
    reponses_.analex_ = analex;
    reponses_.segment_ = segment;
    reponses_.suspensions_ = 0;
    ReponsesTreillis::courantes_ = &reponses_;
    if (contexte_) contexte_->reponsesTreillis = &reponses_;
  }
  ~FenetreTreillis() {
    reponses_.Oublie();
    reponses_.analex_ = analex_;
    reponses_.segment_ = segment_;
    reponses_.suspensions_ = suspensions_;
    ReponsesTreillis::courantes_ = precedentes_;
    if (contexte_) contexte_->reponsesTreillis = precedentesDuContexte_;
  }
  FenetreTreillis(const FenetreTreillis&) = delete;
  FenetreTreillis& operator=(const FenetreTreillis&) = delete;

 private:
  ReponsesTreillis& reponses_;
  ReponsesTreillis* precedentes_;
  ContexteAnalyse* contexte_;
  ReponsesTreillis* precedentesDuContexte_;
  const RelaisAnalex* analex_;
  const Segment* segment_;
  int suspensions_;
};

// Suspends this thread's window, if any, for its lifetime, forgetting its
// answers: the readings may change meanwhile.
class SuspensionTreillis {
 public:
  SuspensionTreillis() : reponses_(ReponsesTreillis::courantes_) {
    if (reponses_) {
      reponses_->Oublie();
      ++reponses_->suspensions_;
    }
  }
  ~SuspensionTreillis() {
    if (reponses_) --reponses_->suspensions_;
  }
  SuspensionTreillis(const SuspensionTreillis&) = delete;
  SuspensionTreillis& operator=(const SuspensionTreillis&) = delete;

 private:
  ReponsesTreillis* reponses_;
};

// The cached forms of the lattice questions of the trials (the same answers
// as the plain calls they stand for).
// c, when known, is the parse context asking (ReponsesTreillis::DuContexte).
bool EstMotEnDebutDePhrase(Mot* m, ContexteAnalyse* c = nullptr);  // m->EstEnDebutDePhrase(false)
bool EstMotEnFinDePhrase(Mot* m, ContexteAnalyse* c);              // m->EstEnFinDePhrase(c)
bool EstMotEntreGuillemets(Mot* m, ContexteAnalyse* c = nullptr);  // m->EstEntreGuillemets()
