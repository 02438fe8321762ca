// The thread's reserve of whole readings and lexemes. A reading handed back
// (Rends) is emptied and kept, its lexeme and its texts' buffers with it,
// instead of deleted; the next copy of a reading of its class (Mot::Clone),
// or of a lexeme of its lexeme's class (Lexie::Clone), takes it instead of
// making one, which saves the making and the freeing of each object and its
// texts' trips through the thread's reserve of texts.
//
// Kept are readings of the classes Mot, Mot_AvecMorpho and Mot_Verbe and
// lexemes of the classes Lexie, LexieMorpho and LexieVerbe (the exact class,
// not one derived from it), at most kGardees of each class; any other object,
// and any beyond the bound, is deleted. What the reserve hands out is as a
// new object of its class is, but for the capacity of its texts' buffers.
//
// Each thread has its own reserve; an object handed back on a thread joins
// that thread's reserve, and what it holds at the thread's exit is deleted.
// The objects handed out are the caller's. Under AddressSanitizer nothing is
// kept, so that a use after the hand-back still shows.
#pragma once

#include <cstddef>

class Mot;
class Mot_AvecMorpho;
class Mot_Verbe;
class Lexie;
class LexieMorpho;
class LexieVerbe;

class ReserveLectures {
 public:
  static constexpr std::size_t kGardees = 4096;

  // Takes `m` (null allowed) as `delete m` would: m is not to be used after.
  static void Rends(Mot* m) noexcept;
  // A kept reading of `source`'s class holding `source`'s ChampsMot, and
  // else as Mot's ChampsDe constructor leaves one (no lexeme, texts null and
  // empty, no detections, no neighbours, memo cleared); null when none is
  // kept.
  static Mot* PrendsPourCopie(const Mot& source) noexcept;
  // A kept reading or lexeme of exactly that class, as its default
  // constructor makes one, else a new one. Caller-owned.
  static Mot* NouveauMot();
  static Mot_AvecMorpho* NouveauMotAvecMorpho();
  static Mot_Verbe* NouveauMotVerbe();
  static Lexie* NouvelleLexie();
  static LexieMorpho* NouvelleLexieMorpho();
  static LexieVerbe* NouvelleLexieVerbe();

 private:
  struct Reserve;

 public:
  // While one lives, the thread's reserve hands out nothing: readings made
  // then, kept long (a cache's), are new ones (as kdt::HorsReserveDe). Nests;
  // a scoped object.
  class HorsReserve {
   public:
    HorsReserve() noexcept;
    ~HorsReserve();
    HorsReserve(const HorsReserve&) = delete;
    HorsReserve& operator=(const HorsReserve&) = delete;

   private:
    Reserve* r_;
  };

 private:
  // Frees what the destructors free (the lexeme goes to the reserve) and sets
  // the rest as a new object has it; the texts keep their buffers.
  static void VideLecture(Reserve& r, Mot& m) noexcept;
  static void VideLexie(Lexie& l) noexcept;
  static void RendsLexie(Reserve& r, Lexie* l) noexcept;
};
