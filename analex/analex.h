// The lexical analyser of one segment.
//
// An Analex belongs to one thread at a time; it keeps the user context it was
// built on, which must outlive it.
#pragma once

class ContextePerso;

class Analex {
 public:
  explicit Analex(const ContextePerso* contexte);
  ~Analex();
  Analex(const Analex&) = delete;
  Analex& operator=(const Analex&) = delete;

  const ContextePerso* Contexte() const { return contexte_; }
  int Etat() const { return etat_; }
  // Resets the analyser for a new segment (driver state 4).
  bool Reinitialise();

 private:
  const ContextePerso* contexte_;
  int etat_ = 0;
};

// Releases the text singletons (HTML entities and its companion).
void LibereSingletonsTexte();
