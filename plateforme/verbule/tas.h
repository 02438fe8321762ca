// The framework's arena: objects of one analysis are allocated on it and
// freed all at once with it (or back to a mark); nothing is freed one by one.
//
// A Tas belongs to one analysis and one thread. Allocation answers null when
// the arena's limit would be passed, never throws. Framework objects made on
// it (ObjetSysto) are destroyed together when the arena is.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class ObjetSysto;

class Tas {
 public:
  // `limite`: the most bytes the arena hands out (0: no limit).
  explicit Tas(std::size_t limite = 0) : limite_(limite) {}
  Tas(const Tas&) = delete;
  Tas& operator=(const Tas&) = delete;
  ~Tas();

  // `taille` bytes aligned for any object, or null when the limit is reached.
  void* Alloue(std::size_t taille);
  std::size_t OctetsDonnes() const { return donnes_; }
  // Memory for a framework object, destroyed with the arena; Oublie drops
  // the record of one whose construction failed.
  void* AlloueObjet(std::size_t taille);
  void Oublie(void* objet);

 private:
  static constexpr std::size_t kTailleBloc = 64 * 1024;
  std::vector<std::unique_ptr<std::byte[]>> blocs_;
  std::size_t libreDansBloc_ = 0;
  std::byte* suivant_ = nullptr;
  std::size_t donnes_ = 0;
  std::size_t limite_;
  std::vector<ObjetSysto*> objets_;
};

// Base of the framework objects that may live on an arena. An object made
// with `new (tas) T(...)` is never deleted one by one: the arena runs its
// destructor and takes its memory back when it goes.
class ObjetSysto {
 public:
  virtual ~ObjetSysto() = default;
  static void* operator new(std::size_t taille, Tas* tas) noexcept { return tas ? tas->AlloueObjet(taille) : nullptr; }
  static void operator delete(void* p, Tas* tas) noexcept {
    if (tas) tas->Oublie(p);
  }
  static void* operator new(std::size_t taille) { return ::operator new(taille); }
  static void operator delete(void* p) noexcept { ::operator delete(p); }
};
