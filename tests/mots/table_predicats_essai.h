// Tables of word-predicate cases: the predicate, its name for the failure
// message, the reading (alone, or with its neighbours) and the expected
// answer.
#pragma once

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "lectures_essai.h"

namespace essai {

struct CasPredicat {
  bool (*predicat)(Mot*);
  const char* nom;
  Lu lu;
  bool attendu;
};
#define P(f) f, #f

inline void VerifieSeul(std::initializer_list<CasPredicat> table) {
  int ligne = 0;
  for (const CasPredicat& c : table) {
    Lectures l({"mot"});
    EXPECT_EQ(c.predicat(l.Ajoute(c.lu)), c.attendu) << c.nom << ", ligne " << ligne;
    ++ligne;
  }
}

// A table of cases on small sentences of the same tokens: each row lays its
// readings and asks the predicate about the first of them.
struct CasPhrase {
  bool (*predicat)(Mot*);
  const char* nom;
  std::vector<Lu> lus;
  bool attendu;
};

inline void VerifieEnPhrase(std::initializer_list<const char*> jetons, std::initializer_list<CasPhrase> table) {
  int ligne = 0;
  for (const CasPhrase& c : table) {
    Lectures l(jetons);
    Mot* demande = nullptr;
    for (const Lu& lu : c.lus) {
      Mot* m = l.Ajoute(lu);
      if (!demande) demande = m;
    }
    EXPECT_EQ(c.predicat(demande), c.attendu) << c.nom << ", ligne " << ligne;
    ++ligne;
  }
}

}  // namespace essai
