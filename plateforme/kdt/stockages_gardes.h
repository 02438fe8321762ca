// Storage that a thread's objects drop, kept for the next ones the thread
// makes: the containers of the readings and lexemes (their lists and texts),
// the blocks of the dictionary form records (AllocateurGarde), and the blocks
// of the readings and lexemes themselves (BlocsGardes). An analyser that drops
// and builds them sentence after sentence then reuses them instead of asking
// the heap again.
//
// Each thread has its own reserve of at most kMaxStockagesGardes containers
// of each type, and of at most kOctetsBlocsGardes bytes of blocks of each
// type or class family; what another thread than the one that made it gives
// back joins the giver's reserve. What is given back once the thread's
// reserve is destroyed (objects of static or thread storage destroyed after
// it) is freed.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define KDT_BLOCS_POISONNES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KDT_BLOCS_POISONNES 1
#endif
#endif
#ifdef KDT_BLOCS_POISONNES
#include <sanitizer/asan_interface.h>
#endif

namespace kdt {

// Enough for what one long segment (a couple of thousand tokens, several
// readings each) gives back at its end: with fewer, the rest went back to the
// heap and the next segment asked for it again, from a heap it had fragmented.
inline constexpr std::size_t kMaxStockagesGardes = 16384;
// Blocks are bounded in bytes, so that after one huge text a thread keeps at
// most this much of each kind, whatever the size of its blocks (16 MiB: some
// 20,000 readings).
inline constexpr std::size_t kOctetsBlocsGardes = std::size_t{16} << 20;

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

// While one lives, the calling thread's reserve R (one with a count
// `horsReserve`) serves no request: objects made then, kept long (a cache's),
// take their storage from the heap and leave the reserve to the short-lived
// ones, which then find there as much as before the cache filled. What they
// give back joins the reserve as any other. Nests; a scoped object.
template <typename R>
class HorsReserveDe {
 public:
  HorsReserveDe() noexcept : r_(ReserveDuFil<R>::Donne()) {
    if (r_) ++r_->horsReserve;
  }
  ~HorsReserveDe() {
    if (r_) --r_->horsReserve;
  }
  HorsReserveDe(const HorsReserveDe&) = delete;
  HorsReserveDe& operator=(const HorsReserveDe&) = delete;

 private:
  R* r_;
};

// T: a std::vector or std::basic_string. The kept containers are filed by
// size class (class k: capacities from 2^k to 2^(k+1) - 1), so that a request
// by size finds one in constant time whatever the number kept.
template <typename T>
class StockagesGardes {
 public:
  // Empties `c` and keeps its storage, when it has any beyond an empty T's.
  static void Garde(T& c) noexcept {
    if (c.capacity() > T().capacity()) Range(c);
  }
  // `c`, when it has no storage of its own, takes a kept one (empty): one of
  // the class last kept in, else of the largest class kept.
  static void Reprends(T& c) noexcept {
    if (c.capacity() > T().capacity()) return;
    Reserve* r = LaReserve();
    if (!r || r->occupees == 0 || r->horsReserve) return;
    const unsigned k = (r->occupees & Bit(r->derniere)) ? r->derniere
                                                        : static_cast<unsigned>(std::bit_width(r->occupees)) - 1;
    r->RetireDans(k, c);
  }
  // `c`, when its storage holds fewer than `minimum` elements, trades it for
  // a kept one that holds them: the last kept of `minimum`'s class when it is
  // large enough, else one of the smallest larger class kept (a short request
  // leaves the long ones to the long requests); `c`'s contents are dropped and
  // its storage, if any, is kept. When none holds them, `c` grows (contents
  // kept) to the top of `minimum`'s class, up to kClasseArrondie: kept in turn,
  // it then serves any request of its class, so that the reserve settles once
  // it holds as many of a class as the thread uses at a time, instead of its
  // short requests taking the long ones and the long ones allocating again.
  static void Reprends(T& c, std::size_t minimum) noexcept {
    if (c.capacity() >= minimum) return;
    Reserve* r = LaReserve();
    if (!r || r->horsReserve) return;
    unsigned k = Classe(minimum);
    if (!(r->occupees & Bit(k)) || r->classes[k].back().capacity() < minimum) {
      const std::uint64_t plusGrandes = k + 1 < kClasses ? r->occupees & (~std::uint64_t{0} << (k + 1)) : 0;
      if (plusGrandes == 0) {
        if (k <= kClasseArrondie) try {
            c.reserve((std::size_t{2} << k) - 1);
          } catch (...) {
            // Unchanged: the caller's growth allocates.
          }
        return;
      }
      k = static_cast<unsigned>(std::countr_zero(plusGrandes));
    }
    T ancien = std::move(c);
    r->RetireDans(k, c);
    Garde(ancien);
  }

 private:
  static constexpr unsigned kClasses = 64;
  // The largest class whose new storage Reprends rounds up (up to 2^16 - 1
  // elements): beyond, rounding would double a huge text for little reuse.
  static constexpr unsigned kClasseArrondie = 15;
  struct Reserve {
    std::vector<T> classes[kClasses];
    std::uint64_t occupees = 0;  // bit k: class k holds some
    std::size_t nombre = 0;
    unsigned derniere = 0;  // the class last kept in
    unsigned horsReserve = 0;  // HorsReserve objects alive
    // The last kept of class k moved into `c`, which has no storage of its own.
    void RetireDans(unsigned k, T& c) noexcept {
      std::vector<T>& g = classes[k];
      c = std::move(g.back());
      g.pop_back();
      --nombre;
      if (g.empty()) occupees &= ~Bit(k);
    }
  };
  // Garde's filing, out of line so that its early refusal inlines everywhere.
  [[gnu::noinline]] static void Range(T& c) noexcept {
    Reserve* r = LaReserve();
    if (!r || r->nombre >= kMaxStockagesGardes) return;
    const unsigned k = Classe(c.capacity());
    c.clear();
    std::vector<T>& g = r->classes[k];
    try {
      // A class's list takes room for the whole reserve at once, then never
      // grows: a burst given back once the thread has settled (a cache's
      // generation dropped) asks the heap for nothing. Its storage is left
      // untouched until filled.
      if (g.size() == g.capacity()) g.reserve(kMaxStockagesGardes);
      g.push_back(std::move(c));
    } catch (...) {
      return;  // No room to keep it: freed with its owner.
    }
    ++r->nombre;
    r->occupees |= Bit(k);
    r->derniere = k;
  }
  static constexpr std::uint64_t Bit(unsigned k) noexcept { return std::uint64_t{1} << k; }
  static unsigned Classe(std::size_t n) noexcept { return static_cast<unsigned>(std::bit_width(n)) - 1; }
  static Reserve* LaReserve() noexcept { return ReserveDuFil<Reserve>::Donne(); }

 public:
  // Requests made while one lives take no kept container (HorsReserveDe).
  using HorsReserve = HorsReserveDe<Reserve>;
};

namespace detail {
// The count that the HorsReserve of every AllocateurGarde shares.
struct HorsReserveAllocateursGardes {
  unsigned horsReserve = 0;
};
}  // namespace detail

// An allocator whose one-object blocks come from and go back to the thread's
// reserve of blocks of T (std::allocate_shared: the record and its counts in
// one block). Stateless: any two compare equal. Objects kept long (a cache's)
// are made under a HorsReserve, so that they leave the kept blocks to the
// short-lived ones.
template <typename T>
class AllocateurGarde {
 public:
  using value_type = T;
  AllocateurGarde() = default;
  template <typename U>
  AllocateurGarde(const AllocateurGarde<U>&) noexcept {}  // NOLINT: rebinding

  T* allocate(std::size_t n) {
    if (n == 1)
      if (Reserve* r = LaReserve(); r && !r->blocs.empty() && !HorsReserveVivant()) {
        T* b = r->blocs.back();
        r->blocs.pop_back();
        return b;
      }
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n == 1)
      if (Reserve* r = LaReserve(); r && r->blocs.size() < kOctetsBlocsGardes / sizeof(T)) try {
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
  static bool HorsReserveVivant() noexcept {
    const detail::HorsReserveAllocateursGardes* h = ReserveDuFil<detail::HorsReserveAllocateursGardes>::Donne();
    return h && h->horsReserve;
  }

 public:
  // Blocks allocated while one lives come from the heap, for every T
  // (HorsReserveDe): std::allocate_shared allocates through a rebound type.
  using HorsReserve = HorsReserveDe<detail::HorsReserveAllocateursGardes>;
};

// The raw blocks of a family of classes (F: its base, whose operator new and
// delete call Donne and Rends), kept by size: a block given back serves the
// thread's next object of the same size. Blocks of at most kTaillesGardees
// sizes, kOctetsBlocsGardes bytes in all, are kept; others are freed. Under
// AddressSanitizer a kept block is poisoned until it serves again, so that a
// use after delete still shows.
template <typename F>
class BlocsGardes {
 public:
  static constexpr std::size_t kTaillesGardees = 8;

  static void* Donne(std::size_t taille) {
    if (Reserve* r = LaReserve(); r && r->horsReserve == 0)
      if (Pile* p = r->Cherche(taille, false); p && !p->blocs.empty()) {
        void* b = p->blocs.back();
        p->blocs.pop_back();
        r->octets -= taille;
        Marque(b, taille, false);
        return b;
      }
    return ::operator new(taille);
  }
  static void Rends(void* b, std::size_t taille) noexcept {
    if (!b) return;
    if (Reserve* r = LaReserve())
      if (Pile* p = r->Cherche(taille, true); p && r->octets + taille <= kOctetsBlocsGardes) try {
          p->blocs.push_back(b);
          r->octets += taille;
          Marque(b, taille, true);
          return;
        } catch (...) {
          // No room to keep it: freed below.
        }
    ::operator delete(b);
  }

 private:
  struct Pile {
    std::size_t taille = 0;  // 0: not yet given a size
    std::vector<void*> blocs;
  };
  struct Reserve {
    Pile piles[kTaillesGardees];
    std::size_t octets = 0;  // of the blocks of every pile
    unsigned horsReserve = 0;  // HorsReserve objects alive
    // The pile of that size; with `cree`, the first free pile takes it.
    Pile* Cherche(std::size_t taille, bool cree) noexcept {
      for (Pile& p : piles) {
        if (p.taille == taille) return &p;
        if (p.taille == 0) {
          if (!cree) return nullptr;
          p.taille = taille;
          return &p;
        }
      }
      return nullptr;
    }
    ~Reserve() {
      for (Pile& p : piles)
        for (void* b : p.blocs) {
          Marque(b, p.taille, false);
          ::operator delete(b);
        }
    }
  };
  static void Marque([[maybe_unused]] void* b, [[maybe_unused]] std::size_t taille,
                     [[maybe_unused]] bool garde) noexcept {
#ifdef KDT_BLOCS_POISONNES
    if (garde)
      ASAN_POISON_MEMORY_REGION(b, taille);
    else
      ASAN_UNPOISON_MEMORY_REGION(b, taille);
#endif
  }
  static Reserve* LaReserve() noexcept { return ReserveDuFil<Reserve>::Donne(); }

 public:
  // Objects made while one lives take their blocks from the heap
  // (HorsReserveDe).
  using HorsReserve = HorsReserveDe<Reserve>;
};

}  // namespace kdt
