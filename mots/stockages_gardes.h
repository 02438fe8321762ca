// The storage of the containers a thread's readings and lexemes drop (their
// lists and texts), kept for the next ones the thread fills: an analyser that
// drops and builds its readings sentence after sentence then reuses them
// instead of asking the heap again.
//
// Each thread has its own reserve of at most kMaxStockagesGardes containers
// of each type; a container given back by another thread than the one that
// filled it joins the giver's reserve. Containers given back once the
// thread's reserve is destroyed (objects of static or thread storage
// destroyed after it) are freed.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace mots {

inline constexpr std::size_t kMaxStockagesGardes = 512;

// T: a std::vector or std::basic_string.
template <typename T>
class StockagesGardes {
 public:
  // Empties `c` and keeps its storage, when it has any beyond an empty T's.
  static void Garde(T& c) noexcept {
    if (c.capacity() <= T().capacity()) return;
    Reserve* r = LaReserve();
    if (!r || r->gardes.size() >= kMaxStockagesGardes) return;
    c.clear();
    try {
      r->gardes.push_back(std::move(c));
    } catch (...) {
      // No room to keep it: freed with its owner.
    }
  }
  // `c`, when it has no storage of its own, takes a kept one (empty).
  static void Reprends(T& c) noexcept {
    if (c.capacity() > T().capacity()) return;
    Reserve* r = LaReserve();
    if (!r || r->gardes.empty()) return;
    c = std::move(r->gardes.back());
    r->gardes.pop_back();
  }

 private:
  struct Reserve {
    std::vector<T> gardes;
    ~Reserve() { Fermee() = true; }
  };
  static bool& Fermee() noexcept {
    thread_local bool fermee = false;
    return fermee;
  }
  static Reserve* LaReserve() noexcept {
    if (Fermee()) return nullptr;
    thread_local Reserve reserve;
    return &reserve;
  }
};

}  // namespace mots
