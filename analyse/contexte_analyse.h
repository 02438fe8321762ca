// The analysis context of one parser (ContexteAnalyse): the first argument of
// every rule test, attachment check and most tree operations.
//
// The parser owns exactly one context; the context is used on that parser's
// thread only.
#pragma once

#include <cstdint>

#include "analyse/sarbre.h"

class Analyseur;
class ContextePerso;
class CtrlCorr;
class PhraseImpl;

class ContexteAnalyse {
 public:
  ContexteAnalyse(const ContextePerso* contexte, Analyseur* analyseur) : contextePerso(contexte), analyseur(analyseur) {}
  ContexteAnalyse(const ContexteAnalyse&) = delete;
  ContexteAnalyse& operator=(const ContexteAnalyse&) = delete;

  const ContextePerso* contextePerso;
  Analyseur* analyseur;
  std::uint8_t poids = 128;
  std::uint8_t arbreDeSecours = 0;  // the tree under evaluation is the fallback tree

  PhraseImpl* DonnePhrase() const { return nullptr; }
  CtrlCorr* DonneControle() const { return nullptr; }
  bool EstSegmentGenre2SousGenre5() const { return false; }

#include "analyse/contexte_analyse_evaluation.inc"
};
