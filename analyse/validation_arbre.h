// The error-list validation run on a candidate tree: each node seen through
// VueNoeud, the statistics of the sentence, the pre-tests of the validated
// error types, and the verdict on the findings of one word.
//
// The result makes one ValidationArbre per candidate, on the thread that
// analyses the sentence. It reads the tree, its words and the sentence,
// which must outlive it; it owns its views and statistics, made on the first
// word that carries a validated type (a candidate without one costs nothing).
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "analyse/validation_erreurs.h"

class Mot;
class PhraseImpl;
class SArbre;

// The findings of a word to validate, from both its detection lists: the
// lexical ones that have a registry name and those of the tree that carry
// their message, with their type, level and classes. Those without an error
// type are left out.
std::vector<ErreurAValider> ErreursAValiderDuMot(const Mot& mot);

// Accent and spacing mismatch of the node's word with the text as typed:
// 0 unless the word is marked (Mot::EstDrapeau3) without kMasqueTrait18;
// else the framework's comparison of its corrected text with the typed one,
// and when they agree 0x200000 for a blank count (other than 3) or a space
// kind after it that differs from the typed one. A coordination answers 0.
std::uint32_t EvalueErreursDiacr(const SArbre& noeud, const PhraseImpl* phrase);

// Pre-test of type 74 on node `x` reached by `relation`: its context makes the
// invariable sure (a proper noun with no other reading, an adjective of
// information 1547, some relations and categories, a word of origin 1 to 5).
bool EstContexteInvCertain(SArbre* x, std::uint16_t relation);
// Pre-test of type 147 on node `x` (word `w`) reached by `relation` under
// `tete` (null for the root): the participle-or-infinitive confusion is sure.
bool EstConfusionPPInfCertaine(SArbre* x, Mot* w, std::uint16_t relation, SArbre* tete);
// The set-phrase test of the participle decision lists (types 59 to 62 and
// 67); no rule defines it yet: false.
bool EstExpressionParticuliere(SArbre* x);

class ValidationArbre {
 public:
  // `ratio`: the candidate's weight ratio byte (128 = unchanged).
  ValidationArbre(SArbre* arbre, const PhraseImpl* phrase, std::uint8_t ratio);
  ~ValidationArbre();
  ValidationArbre(const ValidationArbre&) = delete;
  ValidationArbre& operator=(const ValidationArbre&) = delete;

  // Whether the findings of `mot` stand; a word that heads no node of the
  // tree keeps them.
  bool GardeErreurs(const Mot* mot, const std::vector<ErreurAValider>& erreurs);
  // The statistics (made on first use).
  const StatistiquesPhrase& Statistiques();

 private:
  class Vue;
  struct Noeud;
  void Prepare();
  void Liste(SArbre* n, SArbre* tete, std::uint16_t relation, std::uint16_t relationTete, int profondeur);
  const Vue* VueDe(const SArbre* n) const;
  bool PreTest(const Noeud& e, std::uint16_t type) const;

  SArbre* arbre_;
  const PhraseImpl* phrase_;
  std::uint8_t ratio_;
  bool prete_ = false;
  std::deque<Vue> vues_;
  std::vector<Noeud> noeuds_;
  StatistiquesPhrase statistiques_;
};
