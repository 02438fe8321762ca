/*
 * Requests advance position_ in block courant_, while avant_ carries the sizes of the blocks
 * before it, so the used size needs no loop. Objects are also recorded with the mark at which they
 * were made; a roll-back compares those marks with its own, destroys the objects concerned from
 * the newest, then moves the position back.
 */
#include "verbule/tas.h"

#include <algorithm>
#include <new>

namespace {

// Adding 15 and clearing the low four bits works because the alignment is a power of two: 20
// becomes 32, and 0 stays 0.
std::size_t Arrondi(std::size_t n) { return (n + Tas::kAlignement - 1) & ~(Tas::kAlignement - 1); }

std::byte* NouveauBloc(std::size_t taille) {
  return static_cast<std::byte*>(::operator new (taille, std::align_val_t{Tas::kAlignement}));
}

constexpr std::size_t kTailleBlocParDefaut = 64 * 1024;

}  // namespace

MarqueTas MarqueTas::Prends(const Tas& tas) { return {tas.courant_, tas.position_}; }

Tas::Tas(std::size_t limite) : Tas(kTailleBlocParDefaut, kTailleBlocParDefaut) { limite_ = limite; }

Tas::Tas(std::size_t premierBloc, std::size_t croissance) : croissance_(std::max<std::size_t>(croissance, 64)) {
  const std::size_t taille = Arrondi(std::max<std::size_t>(premierBloc, 64));
  // A first block exists from the start, so Alloue can read blocs_[courant_] without a test.
  blocs_.push_back({NouveauBloc(taille), taille});
}

Tas::~Tas() {
  DetruisObjetsDepuis({});
  for (const Bloc& b : blocs_) ::operator delete (b.memoire, std::align_val_t{kAlignement});
}

void* Tas::Donne(std::size_t n) {
  void* p = Alloue(n);
  if (!p) throw std::bad_alloc();
  return p;
}

void* Tas::Alloue(std::size_t n) {
  n = Arrondi(n);
  if (limite_ && DonneTailleUtilisee() + n > limite_) return nullptr;
  while (position_ + n > blocs_[courant_].taille) {
    // The unused tail is skipped and counted as used. With 64-byte blocks, 48 then 32 bytes leaves
    // avant_ at 64 and position_ at 32: 96 used for 80 requested.
    avant_ += blocs_[courant_].taille;
    ++courant_;
    position_ = 0;
    if (courant_ == blocs_.size() || blocs_[courant_].taille < n) {
      // A kept block too small for this request stays after the new one.
      const std::size_t taille = Arrondi(std::max(n, croissance_));
      // Inserting here shifts only later blocks, so marks already taken in earlier ones keep their
      // meaning.
      blocs_.insert(blocs_.begin() + static_cast<std::ptrdiff_t>(courant_), Bloc{NouveauBloc(taille), taille});
    }
  }
  void* p = blocs_[courant_].memoire + position_;
  position_ += n;
  NoteUtilisation();
  return p;
}

void* Tas::AlloueObjet(std::size_t n) {
  // The mark is taken before the allocation, so rolling back to this same point also destroys the
  // object, even if it lands in the next block.
  const MarqueTas marque = MarqueTas::Prends(*this);
  void* p = Alloue(n);
  // The raw address is recorded as an ObjetSysto, so that base must lie at the very start of the
  // object.
  if (p) objets_.push_back({static_cast<ObjetSysto*>(p), marque});
  return p;
}

void Tas::Oublie(void* objet) {
  auto i = std::find_if(objets_.rbegin(), objets_.rend(), [objet](const Objet& o) { return o.objet == objet; });
  // A reverse iterator's base() is one element further on, hence the std::next to erase the record
  // found.
  if (i != objets_.rend()) objets_.erase(std::next(i).base());
}

// For an object whose constructor threw, Oublie must run first, or the roll-back could call the
// destructor of something never built.
void Tas::Rends(void* p) {
  const auto* octet = static_cast<const std::byte*>(p);
  for (std::size_t b = 0; b <= courant_; ++b) {
    const Bloc& bloc = blocs_[b];
    // Earlier blocks count as used to their end, the current one only up to position_.
    const std::size_t fin = b == courant_ ? position_ : bloc.taille;
    if (octet >= bloc.memoire && octet < bloc.memoire + fin) {
      ReculeJusquaMarque({b, static_cast<std::size_t>(octet - bloc.memoire)});
      return;
    }
  }
}

void Tas::DetruisObjetsDepuis(const MarqueTas& marque) {
  while (!objets_.empty() && !(objets_.back().marque < marque)) {
    ObjetSysto* o = objets_.back().objet;
    // The record goes before the destructor runs, so each object is destroyed once.
    objets_.pop_back();
    o->~ObjetSysto();
  }
}

void Tas::ReculeJusquaMarque(const MarqueTas& marque) {
  // A mark ahead of the current position is ignored, as rolling back never moves forward.
  if (MarqueTas::Prends(*this) < marque) return;
  DetruisObjetsDepuis(marque);
  // Only the blocks left are taken off the bytes before the current one.
  while (courant_ > marque.bloc) avant_ -= blocs_[--courant_].taille;
  position_ = marque.position;
}

void Tas::Raz() {
  DetruisObjetsDepuis({});
  courant_ = 0;
  position_ = 0;
  avant_ = 0;
}

void Tas::NoteUtilisation() { pic_ = std::max(pic_, avant_ + position_); }

std::size_t Tas::DonneTailleUtilisee() const { return avant_ + position_; }

std::size_t Tas::DonneTailleReservee() const {
  std::size_t n = 0;
  for (const Bloc& b : blocs_) n += b.taille;
  return n;
}
