// The analyser of one segment, from the framework's segment to the chosen
// analysis, and the corrector's process-wide language models.
//
// An Analyseur belongs to its creator and to one thread at a time. The
// language models are loaded once per process (run-once operations) and
// shared read-only; LibereModelesDeLangue releases them and lets a later
// start load them again.
#pragma once

class ContextePerso;
class ModeleDeLangueJ1;

class Analyseur {
 public:
  explicit Analyseur(const ContextePerso& contexte);
  virtual ~Analyseur();
  Analyseur(const Analyseur&) = delete;
  Analyseur& operator=(const Analyseur&) = delete;

  // Completes the construction (analyser, arenas, models); true on success.
  bool Initialise();
  const ContextePerso& Contexte() const { return contexte_; }

  // Load the word and the category language models once per process from
  // the dictionaries folder; raise kdt::exceptions::Exception when a file
  // cannot be loaded (a later call tries again).
  static void InitModeleDeLangueDisque();
  static void InitModeleDeCategDisque();
  // The loaded models, or null.
  static const ModeleDeLangueJ1* DonneModeleDeLangue();
  static const ModeleDeLangueJ1* DonneModeleDeCateg();
  // Deletes both models and resets their run-once operations.
  static void LibereModelesDeLangue();

 private:
  const ContextePerso& contexte_;
};

// Loads both models (word model first) and puts their data in memory.
void ChargeModelesEnCache();
