// The framework's parser interface: what it calls on the parser that a
// language module makes for one correction request.
//
// A parser belongs to its creator and serves one thread at a time; the
// results it returns belong to the caller.
#pragma once

class ContextePerso;
class CtrlCorr;
class ResAnalyseSegment;
class Segment;

class AnalyseurAbs {
 public:
  virtual ~AnalyseurAbs() = default;
  // Analyses one segment of a sentence; the result is the caller's (null
  // when the parser cannot analyse it).
  virtual ResAnalyseSegment* Analyse(CtrlCorr* ctrl, Segment* segment) = 0;
  // Ends the work on a segment; what the result reads of the parser (its
  // trees) stays valid until then.
  virtual void TermineSegment() {}
};
