// A copy of a list of readings in a buffer its thread keeps: the passes walk
// a position's readings as they stood while they add or take some, and make
// such a copy at every position. Once the buffers have grown, a copy
// allocates nothing.
//
// Copies nest (a pass run from another's walk takes the next buffer) and end
// in the reverse order of their making, as scoped objects do. A copy belongs
// to the thread that made it; the readings stay the caller's.
#pragma once

#include <cstddef>

#include "mots/relais_analex.h"

class CopieLectures {
 public:
  // An empty list (to be filled through Liste()).
  CopieLectures();
  explicit CopieLectures(const ListeMots& source);
  ~CopieLectures();
  CopieLectures(const CopieLectures&) = delete;
  CopieLectures& operator=(const CopieLectures&) = delete;

  // The copy; the caller may change it while this object lives.
  ListeMots& Liste() { return *liste_; }
  const ListeMots& Liste() const { return *liste_; }
  operator const ListeMots&() const { return *liste_; }  // NOLINT: read as the list it copies
  ListeMots::const_iterator begin() const { return liste_->cbegin(); }
  ListeMots::const_iterator end() const { return liste_->cend(); }
  std::size_t size() const { return liste_->size(); }
  bool empty() const { return liste_->empty(); }
  Mot* operator[](std::size_t i) const { return (*liste_)[i]; }

 private:
  ListeMots* liste_;
};
