// The readings of isolated texts (Analex::CreeMotsPourChaine) that one
// lexical analyser keeps for the texts it looks up again: the gender
// variants, ending substitutions and existence tests of the same words come
// back on every occurrence of their token, and each would otherwise run the
// whole nested analysis (state push, special forms, look-up, every reading
// built and gated, the list's filters) again.
//
// A list depends on the text, the call's arguments, the few pieces of the
// caller's state that a nested analysis inherits (Analex::CreeMotsPourChaine
// writes them into the key), and the dictionary and settings: the analyser's
// dictionary cache owns this one, empties it with its answers
// (ReponsesDicoEnCache::Valide) and serves it only while active.
//
// Keeps its own copies of the readings (Mot::Clone): a hit hands out fresh
// copies, tied to the phrase under analysis, which the caller owns. Used by
// its analyser's thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "kdt/cache_deux_generations.h"
#include "mots/mot.h"

class ContextePerso;
class ReglagesFR;
struct ReponsesDicoEnCache;

struct LecturesIsoleesEnCache {
  // One kept answer: the readings as the nested analysis left them.
  struct Entree {
    std::vector<std::unique_ptr<Mot>> lectures;
    void clear() { lectures.clear(); }
    // The list's storage of a filled entry (kLecturesMin readings).
    void Prepare();
    // What the analysis leaves to its caller besides its readings, given
    // back on a hit: the spelling filters AnalyseChaineIsolee reads from the
    // settings (the caller's special-form spans come back from its state).
    static void Restitue(const ReglagesFR* reglages, bool& filtreForme1, bool& filtreForme2);
  };
  // The keys (flags, reference, state, then the text) run to some 80 units.
  using Cle = kdt::CleHachee<std::u16string, std::hash<std::u16string>, 80>;

  LecturesIsoleesEnCache();
  ~LecturesIsoleesEnCache();
  LecturesIsoleesEnCache(const LecturesIsoleesEnCache&) = delete;
  LecturesIsoleesEnCache& operator=(const LecturesIsoleesEnCache&) = delete;

  void Vide() { entrees_.Vide(); }

  // The key of one call, to write and then Mets; held while the call runs,
  // so that the nested calls made meanwhile take keys of their own.
  class CleEnCours {
   public:
    explicit CleEnCours(LecturesIsoleesEnCache& cache) : cache_(cache), cle_(cache.PrendsCle()) {}
    ~CleEnCours() { --cache_.enCours_; }
    CleEnCours(const CleEnCours&) = delete;
    CleEnCours& operator=(const CleEnCours&) = delete;
    Cle& operator*() const { return cle_; }

   private:
    LecturesIsoleesEnCache& cache_;
    Cle& cle_;
  };
  // The answer kept under `cle`, or null; valid until the next Trouve,
  // Insere or Valide.
  const Entree* Trouve(const Cle& cle) { return entrees_.Trouve(cle); }
  // The empty answer to fill under `cle` (after a Trouve that found
  // nothing).
  Entree& Insere(const Cle& cle) { return entrees_.Insere(cle); }
  // Answers kept, both generations.
  std::size_t Taille() const { return entrees_.Taille(); }

  // Answers per generation: a few thousand sentences ask some 3,000
  // distinct texts; an answer holds a handful of readings.
  static constexpr std::size_t kMaxEntrees = 4096;
  // Readings an entry's list holds at least once filled.
  static constexpr std::size_t kLecturesMin = 8;

 private:
  Cle& PrendsCle();
  // The keys of the calls under way, outermost first (a deque: a key stays
  // in place while deeper ones are added).
  std::deque<Cle> cles_;
  std::size_t enCours_ = 0;
  kdt::CacheDeuxGenerations<Cle, Entree, Cle::Hache> entrees_{kMaxEntrees};
};

// What a nested analysis inherits of its caller's state (EmpileEtat sets the
// rest aside): written into the keys after the call's own arguments.
struct EtatHeriteIsole {
  bool tolereAccents = false;
  bool correctionLecturesDouteuses = false;
  bool correctionLecturesRegionales = false;
  bool recherchePhonetique = false;
  bool frequenceAuDelaDe40 = false;
  std::uint8_t valeurTrait1 = 0;
  std::uint16_t categorieAttendue = 0;
  void Ecris(std::u16string& cle) const;
};

// The cache of isolated texts of `reponses` when a nested analysis may be
// served from it: the dictionary cache is active, no token is imposed (the
// look-up marks it), the mode is not state 2 (it reads the lattice) and no
// user dictionary is open (not in the cache); null otherwise.
LecturesIsoleesEnCache* LecturesIsoleesServies(ReponsesDicoEnCache* reponses, const ContextePerso* contexte,
                                               int debutImpose, int typeAnalyse);
