// The least bodies of the module's sources, as the build lists them
// (outils/structure/liste_a_ecrire.py): the operations whose body is a stand-in marked
// VERBULE_A_ECRIRE and the rule tests not written yet. Constant.
#pragma once

#include <cstddef>

// What a least body stands for: a rule test of the table, a shared predicate
// (its body in a predicats*_a_ecrire.cpp file), a check (in a
// controles*_a_ecrire.cpp file), or any other operation.
enum SorteCorpsAEcrire : unsigned char { kSorteAutre, kSorteTestRegle, kSortePredicat, kSorteControle };

struct CorpsAEcrire {
  const char* dossier;  // top folder of the file (plateforme/kdt and plateforme/verbule apart)
  const char* fichier;  // path from the tree's root
  const char* nom;
  bool testRegle;  // VERBULE_TEST_REGLE_A_ECRIRE rather than VERBULE_A_ECRIRE
  SorteCorpsAEcrire sorte;
};

// kNbCorpsAEcrire records, in folder and file order, then a null record.
extern const CorpsAEcrire kCorpsAEcrire[];
extern const std::size_t kNbCorpsAEcrire;
