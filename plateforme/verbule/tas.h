// The framework's arena (Tas): a stack of memory blocks from which objects
// are handed out one after the other and given back all at once, either up
// to a mark (MarqueTas), entirely (Raz) or with the arena.
//
// An arena keeps every block it has made until it is destroyed: after a
// roll-back or a Raz the same blocks serve again, so an arena reused across
// segments allocates nothing once it has grown to the largest segment. A
// roll-back to a mark restores exactly the state at the mark: the requests
// made after it get the same addresses again when they are repeated.
//
// Framework objects made on an arena (ObjetSysto, `new (tas) T(...)`) are
// registered and destroyed by the arena: when it goes, or when a roll-back or
// a Raz gives their memory back. Objects that need no destruction (the
// parser's tree nodes) take plain memory with Donne. An arena may have a
// limit: Alloue and the objects answer null beyond it. An arena belongs to
// one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class ObjetSysto;
class Tas;

// A position in an arena: the block and the offset in it.
struct MarqueTas {
  std::size_t bloc = 0;
  std::size_t position = 0;

  static MarqueTas Prends(const Tas& tas);
  bool operator<(const MarqueTas& m) const { return bloc != m.bloc ? bloc < m.bloc : position < m.position; }
};

class Tas {
 public:
  // Every request is rounded up to this alignment.
  static constexpr std::size_t kAlignement = 16;

  // Blocks of 64 KB; `limite`: the most bytes handed out (0: no limit).
  explicit Tas(std::size_t limite = 0);
  // The first block holds `premierBloc` bytes; each later block at least
  // `croissance` (more for a larger request). No limit.
  Tas(std::size_t premierBloc, std::size_t croissance);
  ~Tas();
  Tas(const Tas&) = delete;
  Tas& operator=(const Tas&) = delete;

  // n bytes aligned on kAlignement, valid until the arena is rolled back
  // before them, emptied or destroyed; raises std::bad_alloc beyond the limit.
  // Donne(0) returns a valid address.
  void* Donne(std::size_t n);
  // The same, or null when the limit would be passed.
  void* Alloue(std::size_t n);
  // Memory for a framework object, registered for destruction; null beyond
  // the limit. Oublie drops the record of one whose construction failed.
  void* AlloueObjet(std::size_t n);
  void Oublie(void* objet);
  // Gives back p, handed out by this arena, and everything handed out after
  // it (the release of a constructor that threw); does nothing for an
  // address that is not in use.
  void Rends(void* p);
  // Everything handed out after the mark is given back (the objects made
  // there are destroyed).
  void ReculeJusquaMarque(const MarqueTas& marque);
  // Everything is given back; the blocks are kept for reuse.
  void Raz();

  // Bytes handed out now (block tails left over count), the most ever
  // handed out at once, and the bytes of all blocks held.
  std::size_t DonneTailleUtilisee() const;
  std::size_t OctetsDonnes() const { return DonneTailleUtilisee(); }
  std::size_t DonnePic() const { return pic_; }
  std::size_t DonneTailleReservee() const;
  std::size_t DonneNbBlocs() const { return blocs_.size(); }

 private:
  friend struct MarqueTas;
  struct Bloc {
    std::byte* memoire;
    std::size_t taille;
  };
  struct Objet {
    ObjetSysto* objet;
    MarqueTas marque;  // where it was made
  };
  void NoteUtilisation();
  void DetruisObjetsDepuis(const MarqueTas& marque);

  std::vector<Bloc> blocs_;
  std::size_t croissance_;
  std::size_t limite_ = 0;
  std::size_t courant_ = 0;   // block handing out memory
  std::size_t position_ = 0;  // offset of the free memory in it
  std::size_t avant_ = 0;     // bytes of the blocks before the current one
  std::size_t pic_ = 0;
  std::vector<Objet> objets_;
};

// Base of the framework objects that may live on an arena. An object made
// with `new (tas) T(...)` is never deleted one by one: the arena runs its
// destructor and takes its memory back (null when the arena is full or
// absent). When the constructor throws, the matching placement release
// gives the block back. Objects may also live on the general heap.
class ObjetSysto {
 public:
  virtual ~ObjetSysto() = default;
  static void* operator new(std::size_t taille, Tas* tas) noexcept { return tas ? tas->AlloueObjet(taille) : nullptr; }
  static void operator delete(void* p, Tas* tas) noexcept {
    if (!tas) return;
    tas->Oublie(p);
    tas->Rends(p);
  }
  static void* operator new(std::size_t taille) { return ::operator new(taille); }
  static void operator delete(void* p) noexcept { ::operator delete(p); }
};
