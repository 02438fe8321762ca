// Storage that a thread's objects drop, kept for the next ones the thread
// makes: the containers of the readings and lexemes (their lists and texts),
// and the blocks of the dictionary form records (AllocateurGarde). An
// analyser that drops and builds them sentence after sentence then reuses
// them instead of asking the heap again.
//
// Each thread has its own reserve of at most kMaxStockagesGardes containers
// (or blocks) of each type; what another thread than the one that made it
// gives back joins the giver's reserve. What is given back once the thread's
// reserve is destroyed (objects of static or thread storage destroyed after
// it) is freed.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace kdt {

inline constexpr std::size_t kMaxStockagesGardes = 512;

// The calling thread's one R, made at its first request; null once it is
// destroyed at the thread's exit (it is marked closed before R's own
// destructor runs), so that late callers free instead of keeping.
template <typename R>
class ReserveDuFil {
 public:
  static R* Donne() noexcept {
    if (Fermee()) return nullptr;
    thread_local Garde garde;
    return &garde.reserve;
  }

 private:
  struct Garde {
    R reserve;
    ~Garde() { Fermee() = true; }
  };
  static bool& Fermee() noexcept {
    thread_local bool fermee = false;
    return fermee;
  }
};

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
  };
  static Reserve* LaReserve() noexcept { return ReserveDuFil<Reserve>::Donne(); }
};

// An allocator whose one-object blocks come from and go back to the thread's
// reserve of blocks of T (std::allocate_shared: the record and its counts in
// one block). Stateless: any two compare equal.
template <typename T>
class AllocateurGarde {
 public:
  using value_type = T;
  AllocateurGarde() = default;
  template <typename U>
  AllocateurGarde(const AllocateurGarde<U>&) noexcept {}  // NOLINT: rebinding

  T* allocate(std::size_t n) {
    if (n == 1)
      if (Reserve* r = LaReserve(); r && !r->blocs.empty()) {
        T* b = r->blocs.back();
        r->blocs.pop_back();
        return b;
      }
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n == 1)
      if (Reserve* r = LaReserve(); r && r->blocs.size() < kMaxStockagesGardes) try {
          r->blocs.push_back(p);
          return;
        } catch (...) {
          // No room to keep it: freed below.
        }
    std::allocator<T>().deallocate(p, n);
  }
  template <typename U>
  bool operator==(const AllocateurGarde<U>&) const noexcept {
    return true;
  }

 private:
  struct Reserve {
    std::vector<T*> blocs;
    ~Reserve() {
      for (T* b : blocs) std::allocator<T>().deallocate(b, 1);
    }
  };
  static Reserve* LaReserve() noexcept { return ReserveDuFil<Reserve>::Donne(); }
};

}  // namespace kdt
