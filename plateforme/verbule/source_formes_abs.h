// The framework's handle on a dictionary search's form source: the
// dictionary's interface for a word's record and a form's spellings derives
// from it, and only that one. A context finds it once, when a search is
// installed, so the form records read it as a plain pointer instead of
// casting the search on every call.
//
// No state and no method of its own; owned by the search that derives from it.
#pragma once

namespace rdico {

class SourceFormesAbs {
 public:
  virtual ~SourceFormesAbs() = default;

 protected:
  SourceFormesAbs() = default;
  SourceFormesAbs(const SourceFormesAbs&) = default;
  SourceFormesAbs& operator=(const SourceFormesAbs&) = default;
};

}  // namespace rdico
