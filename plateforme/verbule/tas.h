// The framework's arena (Tas): a stack of memory blocks from which objects
// are handed out one after the other and given back all at once, either up
// to a mark (MarqueTas) or entirely (Raz).
//
// An arena keeps every block it has made until it is destroyed: after a
// roll-back or a Raz the same blocks serve again, so an arena reused across
// segments allocates nothing once it has grown to the largest segment. A
// roll-back to a mark restores exactly the state at the mark: the requests
// made after it get the same addresses again when they are repeated.
//
// Objects placed on an arena (ObjetSysto) are never deleted one by one; their
// destructors are run by their owner when needed, their memory goes with the
// arena. An arena belongs to one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Tas;

// A position in an arena: the block and the offset in it.
struct MarqueTas {
  std::size_t bloc = 0;
  std::size_t position = 0;

  static MarqueTas Prends(const Tas& tas);
};

class Tas {
 public:
  // Every request is rounded up to this alignment.
  static constexpr std::size_t kAlignement = 16;

  // The first block holds `premierBloc` bytes; each later block at least
  // `croissance` (more for a larger request).
  Tas(std::size_t premierBloc, std::size_t croissance);
  ~Tas();
  Tas(const Tas&) = delete;
  Tas& operator=(const Tas&) = delete;

  // n bytes aligned on kAlignement, valid until the arena is rolled back
  // before them, emptied or destroyed. Donne(0) returns a valid address.
  void* Donne(std::size_t n);
  // Gives back p, handed out by this arena, and everything handed out after
  // it (the release of a constructor that threw); does nothing for an
  // address that is not in use.
  void Rends(void* p);
  // Everything handed out after the mark is given back.
  void ReculeJusquaMarque(const MarqueTas& marque);
  // Everything is given back; the blocks are kept for reuse.
  void Raz();

  // Bytes handed out now, the most ever handed out at once, and the bytes of
  // all blocks held.
  std::size_t DonneTailleUtilisee() const;
  std::size_t DonnePic() const { return pic_; }
  std::size_t DonneTailleReservee() const;
  std::size_t DonneNbBlocs() const { return blocs_.size(); }

 private:
  friend struct MarqueTas;
  struct Bloc {
    std::byte* memoire;
    std::size_t taille;
  };
  void NoteUtilisation();

  std::vector<Bloc> blocs_;
  std::size_t croissance_;
  std::size_t courant_ = 0;   // block handing out memory
  std::size_t position_ = 0;  // offset of the free memory in it
  std::size_t avant_ = 0;     // bytes of the blocks before the current one
  std::size_t pic_ = 0;
};

// Base of the objects placed on an arena: `new (tas) T(...)`. When the
// constructor throws, the matching placement release gives the block back.
// Deleting such an object runs its destructor and frees nothing.
class ObjetSysto {
 public:
  static void* operator new(std::size_t taille, Tas* tas) { return tas->Donne(taille); }
  static void operator delete(void* p, Tas* tas) { tas->Rends(p); }
  static void operator delete(void*) {}

 protected:
  ObjetSysto() = default;
  ~ObjetSysto() = default;
};
