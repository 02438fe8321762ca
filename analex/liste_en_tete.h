// Front insertion into a short reading list (the readings of one token), inline.
// The list is the caller's; no thread rule beyond the caller's.
#pragma once

#include <utility>
#include <vector>

// Puts `m` first in `liste`, the others after it in their order; the list
// grows as push_back grows it. The shift carries one pointer at a time:
// cheaper than the library's insert for the position info's and a collected
// list's few readings (not so for the lists by start and end).
template <class T>
inline void InsereEnTete(std::vector<T*>& liste, T* m) {
  for (T*& e : liste) std::swap(e, m);
  liste.push_back(m);
}
