/*
 * Recycles readings and lexemes through per-thread lists, one for each exact class. Rends empties
 * a reading with VideLecture, which passes the lexeme to RendsLexie, and pushes each on its list;
 * PrendsPourCopie and the creating functions pop from the same lists. Objects are emptied on the
 * way in, so on the way out only a reading's ChampsMot remain to be set. The lists need no lock,
 * since a thread touches only its own.
 */
#include "mots/reserve_lectures.h"

#include <typeinfo>
#include <vector>

#include "kdt/stockages_gardes.h"
#include "mots/cooc_mot.h"
#include "mots/lexie.h"
#include "mots/mot.h"

// Owns what its lists hold. A kept reading has a null lexeme pointer, its lexeme being listed
// apart or deleted, so the destructor frees each object once.
struct ReserveLectures::Reserve {
  std::vector<Mot*> mots, motsAvecMorpho, motsVerbes;
  std::vector<Lexie*> lexies;
  std::vector<LexieMorpho*> lexiesMorpho;
  std::vector<LexieVerbe*> lexiesVerbes;
  unsigned horsReserve = 0;  // HorsReserve objects alive

  // The list that keeps readings of exactly that class, or null.
  std::vector<Mot*>* ListeDe(const std::type_info& classe) noexcept {
    // Compares the addresses of the type records, not their contents. A miss is harmless: the
    // caller then deletes the reading instead of keeping it.
    if (&classe == &typeid(Mot_AvecMorpho)) return &motsAvecMorpho;
    if (&classe == &typeid(Mot_Verbe)) return &motsVerbes;
    if (&classe == &typeid(Mot)) return &mots;
    return nullptr;
  }
  ~Reserve() {
    for (Mot* m : mots) delete m;
    for (Mot* m : motsAvecMorpho) delete m;
    for (Mot* m : motsVerbes) delete m;
    for (Lexie* l : lexies) delete l;
    for (LexieMorpho* l : lexiesMorpho) delete l;
    for (LexieVerbe* l : lexiesVerbes) delete l;
  }
};

namespace {

// Room for one more in `liste`: it takes room for the whole bound at its
// first keep, so that keeping never allocates after.
template <typename T>
bool APlace(std::vector<T*>& liste) noexcept {
  if (liste.size() < liste.capacity()) return true;
  // An unused list has capacity 0 and goes on to reserve 4096 places; once these are filled, this
  // test refuses the next object.
  if (liste.capacity() >= ReserveLectures::kGardees) return false;
  try {
    liste.reserve(ReserveLectures::kGardees);
  } catch (...) {
    // The callers are noexcept: a failed allocation must end as «no room», and the object is
    // deleted.
    return false;
  }
  return true;
}

// Last in, first out; null when the list is empty, which sends the callers to their fallback.
template <typename T>
T* Retire(std::vector<T*>& liste) noexcept {
  if (liste.empty()) return nullptr;
  T* x = liste.back();
  liste.pop_back();
  return x;
}

}  // namespace

// No constructor runs again on a kept lexeme, so these values must match those of a new one. A
// field added to Lexie needs its reset here, or it would leak from one word to the next.
void ReserveLectures::VideLexie(Lexie& l) noexcept {
  l.formeCanonique_.Annule();
  l.texte_.Annule();
  l.troisiemeTexte_.Annule();
  l.premierMot_ = 0;
  l.noMot_ = -1;
  l.noMotRepresentant_ = 0;
  l.noVariante_ = 0;
  l.numero1_ = -1;
  l.numero2_ = 0;
  l.categorie_ = 0;
  l.analex_ = nullptr;
  l.infoPartagee_.reset();
  l.forme_.reset();
  l.tableCombinaisons_ = false;
  l.nbTraits_ = 0;
  l.tables_.reset();
  l.codeAlerte_ = 0;
  l.classeForme_ = 0;
  l.indicateur_ = 1;
  l.codeCasse_ = 1;
  l.drapeaux_ = 1u << 8;
  l.frequence_.store(Lexie::kFrequenceALire, std::memory_order_relaxed);
}

// Takes ownership of `l`. Another class, or a full list, falls through to the delete at the end.
void ReserveLectures::RendsLexie(Reserve& r, Lexie* l) noexcept {
  if (!l) return;
  const std::type_info& classe = typeid(*l);
  if (&classe == &typeid(LexieMorpho)) {
    if (APlace(r.lexiesMorpho)) {
      auto* x = static_cast<LexieMorpho*>(l);
      VideLexie(*x);
      x->morpho_ = 0;
      r.lexiesMorpho.push_back(x);
      return;
    }
  } else if (&classe == &typeid(Lexie)) {
    if (APlace(r.lexies)) {
      VideLexie(*l);
      r.lexies.push_back(l);
      return;
    }
  } else if (&classe == &typeid(LexieVerbe)) {
    if (APlace(r.lexiesVerbes)) {
      // Lexie is a virtual base and the object is exactly a LexieVerbe: its
      // address is the complete object's, read from the vtable without a search.
      auto* v = static_cast<LexieVerbe*>(dynamic_cast<void*>(l));
      // The condition is deleted only if this lexeme owns it; the flag must be read before it is
      // cleared.
      if (v->possedeCooc_) delete v->cooc_;
      v->possedeCooc_ = false;
      v->cooc_ = nullptr;
      v->numerosVerbe_ = 0;
      v->octetVerbe_ = 0;
      VideLexie(*v);
      // Must follow VideLexie, which sets the category to 0.
      v->categorie_ = 151;
      r.lexiesVerbes.push_back(v);
      return;
    }
  }
  delete l;
}

// Leaves ChampsMot as they were: whoever takes the reading overwrites them.
void ReserveLectures::VideLecture(Reserve& r, Mot& m) noexcept {
  // In the destructors' order: the verb's conditions, the reference reading,
  // the lexeme, the texts, then the detections.
  if (&typeid(m) == &typeid(Mot_Verbe)) {
    auto& v = static_cast<Mot_Verbe&>(m);
    // Clearing the vector drops only the pointers, so the objects are deleted first.
    for (CoocDico* c : v.conditionsCooc_) delete c;
    v.conditionsCooc_.clear();
  }
  // A reading may be its own reference; deleting it then would destroy `m` while it is being
  // emptied.
  if (m.motReference_ != &m) delete m.motReference_;
  m.motReference_ = nullptr;
  RendsLexie(r, m.lexie_);
  m.lexie_ = nullptr;
  m.forme_.Annule();
  m.texte_.Annule();
  m.formeSauvee_.Annule();
  m.prefixes_.Annule();
  m.remplacement_.Annule();
  m.texteAnalyse_.Annule();
  m.texteAnalyseBis_.Annule();
  m.texteTrait_.Annule();
  m.texteComplementaire_.Annule();
  m.texteSuivant_.Annule();
  m.texteAttache_.Annule();
  m.detections_[0].clear();
  m.detections_[1].clear();
  m.memoConnus_.store(0, std::memory_order_relaxed);
  m.memoValeurs_.store(0, std::memory_order_relaxed);
  m.noeudPrecedent_ = m.noeudSuivant_ = nullptr;
}

// Room is secured before the reading is emptied, so push_back has no need to allocate in this
// noexcept function.
void ReserveLectures::Rends(Mot* m) noexcept {
  if (!m) return;
#ifndef KDT_BLOCS_POISONNES
  if (Reserve* r = kdt::ReserveDuFil<Reserve>::Donne())
    if (std::vector<Mot*>* liste = r->ListeDe(typeid(*m)); liste && APlace(*liste)) {
      VideLecture(*r, *m);
      liste->push_back(m);
      return;
    }
#endif
  delete m;
}

// A count rather than a flag, so that scopes nest: with two alive, ending one leaves 1 and the
// reserve stays shut. Rends does not look at it and goes on keeping objects. The count is not
// atomic: the scope must end on the thread that opened it.
ReserveLectures::HorsReserve::HorsReserve() noexcept : r_(kdt::ReserveDuFil<Reserve>::Donne()) {
  if (r_) ++r_->horsReserve;
}

ReserveLectures::HorsReserve::~HorsReserve() {
  if (r_) --r_->horsReserve;
}

namespace {
// The calling thread's reserve when it may hand out, else null.
template <typename R>
R* ReservePrete() noexcept {
  R* r = kdt::ReserveDuFil<R>::Donne();
  return r && r->horsReserve == 0 ? r : nullptr;
}
}  // namespace

// Null also while a HorsReserve lives or for a class without a list; the caller must then make the
// copy itself.
Mot* ReserveLectures::PrendsPourCopie(const Mot& source) noexcept {
  Reserve* r = ReservePrete<Reserve>();
  std::vector<Mot*>* liste = r ? r->ListeDe(typeid(source)) : nullptr;
  Mot* m = liste ? Retire(*liste) : nullptr;
  if (m) static_cast<ChampsMot&>(*m) = static_cast<const ChampsMot&>(source);
  return m;
}

// A kept one is empty but for its ChampsMot.
#define VERBULE_NOUVELLE_LECTURE(Classe, Fonction, liste)        \
  Classe* ReserveLectures::Fonction() {                          \
    Reserve* r = ReservePrete<Reserve>();                        \
    if (Mot* m = r ? Retire(r->liste) : nullptr) {               \
      static_cast<ChampsMot&>(*m) = ChampsMot{};                 \
      return static_cast<Classe*>(m);                            \
    }                                                            \
    return new Classe;                                           \
  }
// Class and list must agree on each line: the macro casts down from Mot* and relies on the list
// holding only that exact class.
VERBULE_NOUVELLE_LECTURE(Mot, NouveauMot, mots)
VERBULE_NOUVELLE_LECTURE(Mot_AvecMorpho, NouveauMotAvecMorpho, motsAvecMorpho)
VERBULE_NOUVELLE_LECTURE(Mot_Verbe, NouveauMotVerbe, motsVerbes)
#undef VERBULE_NOUVELLE_LECTURE

// A kept one is as new (VideLexie).
#define VERBULE_NOUVELLE_LEXIE(Classe, Fonction, liste)          \
  Classe* ReserveLectures::Fonction() {                          \
    Reserve* r = ReservePrete<Reserve>();                        \
    if (Classe* l = r ? Retire(r->liste) : nullptr) return l;    \
    return new Classe;                                           \
  }
VERBULE_NOUVELLE_LEXIE(Lexie, NouvelleLexie, lexies)
VERBULE_NOUVELLE_LEXIE(LexieMorpho, NouvelleLexieMorpho, lexiesMorpho)
VERBULE_NOUVELLE_LEXIE(LexieVerbe, NouvelleLexieVerbe, lexiesVerbes)
#undef VERBULE_NOUVELLE_LEXIE
