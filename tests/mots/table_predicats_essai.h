// A table of word-predicate cases, one reading alone in its sentence per
// row: the predicate, its name for the failure message, the reading and the
// expected answer.
#pragma once

#include <initializer_list>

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

}  // namespace essai
