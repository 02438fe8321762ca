// The reference of a comparison after «que» and the clause of «à peine …
// que», on the parse of real sentences: which head takes the reference
// (relation 261), and the weight the «que» clause leaves on the tree
// (relation 294), halved when the two verbs' tenses disagree.
#include <gtest/gtest.h>

#include <string>

#include "analyse/racines_phrases_test.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

using essai::Lien;
using essai::TexteDe;
using essai::TrouveLien;

class ComparaisonsPhrases : public essai::RacinesPhrases {};

// «fois» takes the reference only with a multiplier; «plus que lui» stays
// a reference of the verb; «possible» and «nécessaire» stand as references.
TEST_F(ComparaisonsPhrases, TeteDeLaReference) {
  struct Cas {
    const char* phrase;
    const char* reference;
    const char* tete;  // the head of the reference by relation 261
  };
  const Cas cas[] = {
      {"Elle mange trois fois plus que lui.", "lui", "fois"},
      {"Il mange deux fois plus que moi.", "moi", "fois"},
      {"Il travaille plus que lui.", "lui", "travaille"},
      {"Il travaille plus que nécessaire.", "nécessaire", "travaille"},
      {"Il est aussi grand que possible.", "possible", "grand"},
  };
  for (const Cas& k : cas) {
    SurRacine(k.phrase, [&k](SArbre* racine) {
      const Lien l = TrouveLien(racine, k.reference);
      ASSERT_NE(l.tete, nullptr) << k.phrase;
      EXPECT_EQ(l.relation, 261) << k.phrase;
      EXPECT_EQ(TexteDe(l.tete), k.tete) << k.phrase;
    });
  }
}

// The «que» clause after «à peine»: 90 % then 95 % (no trait 2637); a
// present against a pluperfect halves as well.
TEST_F(ComparaisonsPhrases, ActionImmediate) {
  struct Cas {
    const char* phrase;
    const char* verbe;  // the verb of the «que» clause
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"À peine est-il parti qu'il revient.", "revient", 108},
      {"À peine était-il parti qu'il revint.", "revint", 108},
      {"À peine était-il parti qu'il revient.", "revient", 53},
      // A verb that takes a «que» clause leaves the immediate action three quarters of its weight.
      {"À peine est-il arrivé qu'il repart.", "repart", 81},
  };
  for (const Cas& k : cas) {
    SurRacine(k.phrase, [&k](SArbre* racine) {
      const Lien l = TrouveLien(racine, k.verbe);
      ASSERT_NE(l.tete, nullptr) << k.phrase;
      EXPECT_EQ(l.relation, 294) << k.phrase;
      EXPECT_EQ(racine->poids, k.poids) << k.phrase;
    });
  }
}

}  // namespace
