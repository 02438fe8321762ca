/*
 * Serves the shared readings of fixed words from one installed cache, analysing each word on first
 * request. DonneMotFixe and CopieMotFixe go through the current cache and give null while none is
 * installed. Installing and releasing swap an atomic pointer under a mutex, while a lock in each
 * cache serialises its analyses. Readings die with their cache, so a shared pointer must not be
 * kept across Cree or Libere.
 */
#include "mots/mots_fixes.h"

#include <mutex>

#include "mots/mot.h"
#include "mots/relais_analex.h"
#include "constantes/table_mots_fixes.h"

Mot* AnalyseMotFixeDepuisDico(RelaisAnalex& analex, int n) { return analex.ConstruitMotFixe(n); }

// ---- The cache -----------------------------------------------------------------

namespace {
std::atomic<CacheMotsFixes*> cacheCourant{nullptr};
std::mutex mutexInstallation;

// Declared after the pointer and the mutex, so its destructor runs while both still exist.
struct LiberationALaSortie {
  ~LiberationALaSortie() { CacheMotsFixes::Libere(); }
} liberationALaSortie;
}  // namespace

CacheMotsFixes::CacheMotsFixes(const ContextePerso* contexte, AnalyseurMotFixe analyseur)
    : analex_(CreeRelaisAnalex(contexte)),
      analyseur_(std::move(analyseur)),
      mots_(std::make_unique<std::atomic<Mot*>[]>(kNbMotsFixes + 1)) {
  analex_->Reinitialise();
  // Slot 0 exists so that n indexes the array directly; DonneMot rejects 0, so it stays null.
  for (int n = 0; n <= kNbMotsFixes; ++n) mots_[n].store(nullptr, std::memory_order_relaxed);
}

CacheMotsFixes::~CacheMotsFixes() {
  for (int n = 0; n <= kNbMotsFixes; ++n) delete mots_[n].exchange(nullptr);
}

void CacheMotsFixes::Cree(const ContextePerso& contexte, AnalyseurMotFixe analyseur) {
  // Built before the lock is taken: if construction throws, the installed cache stays in place.
  auto* nouveau = new CacheMotsFixes(&contexte, std::move(analyseur));
  std::lock_guard<std::mutex> verrou(mutexInstallation);
  delete cacheCourant.exchange(nouveau, std::memory_order_acq_rel);
}

CacheMotsFixes* CacheMotsFixes::Courant() { return cacheCourant.load(std::memory_order_acquire); }

void CacheMotsFixes::Libere() {
  std::lock_guard<std::mutex> verrou(mutexInstallation);
  delete cacheCourant.exchange(nullptr, std::memory_order_acq_rel);
}

const Mot* CacheMotsFixes::DonneMot(int n) {
  if (n < 1 || n > kNbMotsFixes) return nullptr;
  if (Mot* m = mots_[n].load(std::memory_order_acquire)) return m;
  kdt::StVerrouilleDMutex verrou(verrou_);
  if (Mot* m = mots_[n].load(std::memory_order_acquire)) return m;
  // Popped on both the normal and the exception path, so the next request finds the analyser's
  // state stack balanced.
  analex_->EmpileEtat(8);
  Mot* m = nullptr;
  try {
    nbAnalyses_.fetch_add(1);
    m = analyseur_ ? analyseur_(*analex_, n) : nullptr;
  } catch (...) {
    analex_->DepileEtat();
    throw;
  }
  analex_->DepileEtat();
  // Lazily computed texts are computed now, so that readers only read them.
  if (m && m->DonneLexie()) {
    m->DonneLexie()->DonneFormeCanonique();
    m->DonneLexie()->DonneTexte();
  }
  mots_[n].exchange(m, std::memory_order_acq_rel);
  return m;
}

void RemplisCacheMotsFixes(const ContextePerso& contexte) { CacheMotsFixes::Cree(contexte); }

const Mot* DonneMotFixe(int n) {
  CacheMotsFixes* cache = CacheMotsFixes::Courant();
  return cache ? cache->DonneMot(n) : nullptr;
}

Mot* CopieMotFixe(int n, RelaisAnalex* analex) {
  const Mot* m = DonneMotFixe(n);
  return m ? m->Clone(analex, 0) : nullptr;
}

void LibereCacheMotsFixes() { CacheMotsFixes::Libere(); }
