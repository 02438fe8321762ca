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
  CopieLectures() : liste_(Prends()) {}
  explicit CopieLectures(const ListeMots& source) : liste_(Prends()) { liste_->assign(source.begin(), source.end()); }
  ~CopieLectures() {
    liste_->clear();
    --pile_.enCours;
  }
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
  // The thread's buffers, in the order copies take them; those below
  // `enCours` are taken. Plain data read inline (a copy is made at every
  // position of every pass); the lists belong to a thread object of the
  // source file, which makes them.
  struct Pile {
    ListeMots* const* listes = nullptr;
    std::size_t nb = 0;
    std::size_t enCours = 0;
  };
  static ListeMots* Prends() { return pile_.enCours < pile_.nb ? pile_.listes[pile_.enCours++] : PrendsNouvelle(); }
  // A new buffer on top of the thread's.
  static ListeMots* PrendsNouvelle();
  static thread_local Pile pile_;

  ListeMots* liste_;
};
