// The fixed words (numbers 1-1876) and the cache of their prebuilt readings.
//
// The cache is one per process. An entry is filled once (check, lock, second
// check) and published atomically; a reader sees null or a complete reading.
// DonneMotFixe hands out the shared reading: callers read it and never change
// or delete it (its memoised predicates are thread-safe); CopieMotFixe hands
// out a copy that the caller owns.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "constantes/no_mot_fixe.h"
#include "kdt/operations.h"

class RelaisAnalex;
class ContextePerso;
class Mot;

// Builds the reading of fixed word n with a private analyser, or null; the
// caller owns it. The default looks the row's text up with the analyser and
// keeps the reading of the row's category, word number and canonical form.
using AnalyseurMotFixe = std::function<Mot*(RelaisAnalex& analex, int n)>;
Mot* AnalyseMotFixeDepuisDico(RelaisAnalex& analex, int n);

class CacheMotsFixes {
 public:
  CacheMotsFixes(const ContextePerso* contexte, AnalyseurMotFixe analyseur);
  ~CacheMotsFixes();
  CacheMotsFixes(const CacheMotsFixes&) = delete;
  CacheMotsFixes& operator=(const CacheMotsFixes&) = delete;

  // Builds a cache and installs it process-wide; the previous one is destroyed.
  // Its private analyser comes from CreeRelaisAnalex (std::logic_error when
  // the analyser's code installed no maker).
  static void Cree(const ContextePerso& contexte, AnalyseurMotFixe analyseur = AnalyseMotFixeDepuisDico);
  static CacheMotsFixes* Courant();
  static void Libere();

  // The reading of fixed word n, built on first request; null when the
  // analysis finds none (asked again at the next request).
  const Mot* DonneMot(int n);
  // Number of analyses run (for the tests).
  int NbAnalyses() const { return nbAnalyses_.load(); }

 private:
  kdt::DMutex verrou_;
  std::unique_ptr<RelaisAnalex> analex_;
  AnalyseurMotFixe analyseur_;
  std::unique_ptr<std::atomic<Mot*>[]> mots_;
  std::atomic<int> nbAnalyses_{0};
};

void RemplisCacheMotsFixes(const ContextePerso& contexte);
// The prebuilt reading of fixed word n, or null (owned by the cache).
const Mot* DonneMotFixe(int n);
// A copy of the prebuilt reading for `analex` (caller-owned), or null.
Mot* CopieMotFixe(int n, RelaisAnalex* analex);
void LibereCacheMotsFixes();
