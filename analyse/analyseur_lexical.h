// A parser side that stops after the lexical analysis: for each segment the
// readings handed over on complete paths are taken from left to right (at
// each position the likeliest, then the longest), and the detections of the
// readings taken become the findings of the segment's result. It stands for
// the chart parser where only the lexical stage runs.
//
// One per correction request and thread, like the parser; the results it
// returns are the caller's and stay readable after the next segment.
#pragma once

#include <memory>

#include "verbule/analyseur_abs.h"

class Analex;
class ContextePerso;
class RelaisAnalyseurSimple;

class AnalyseurLexical : public AnalyseurAbs {
 public:
  explicit AnalyseurLexical(const ContextePerso& contexte);
  ~AnalyseurLexical() override;

  ResAnalyseSegment* Analyse(CtrlCorr* ctrl, Segment* segment) override;
  void TermineSegment() override;

 private:
  const ContextePerso& contexte_;
  std::unique_ptr<RelaisAnalyseurSimple> relais_;
  std::unique_ptr<Analex> analex_;
};
