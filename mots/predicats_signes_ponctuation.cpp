// Word predicates on the kind of a sentence-final punctuation sign
// (category 180 and its traits 1232 «!», 1233 «?», 1244 and 3849 doubled signs).
#include "mots/mot.h"

bool Mot::EstTrait1244OuTrait1232EtCategSigneDePonctuation180() {
  return categorie_ == 180 && (ATrait(1232) || ATrait(1244));
}

bool Mot::EstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180() {
  return categorie_ == 180 && (ATrait(1233) || ATrait(1244) || ATrait(3849));
}
