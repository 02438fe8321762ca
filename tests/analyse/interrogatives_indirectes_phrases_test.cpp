// An indirect question opened by «quel» + noun, on the parse of real
// sentences: the clause is the object of the verb that asks (relation 81)
// and the «quel» group stays inside it.
#include <gtest/gtest.h>

#include <string>

#include "analyse/racines_phrases_test.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

using essai::Lien;
using essai::TexteDe;
using essai::TrouveLien;

class InterrogativesIndirectesPhrases : public essai::RacinesPhrases {};

TEST_F(InterrogativesIndirectesPhrases, ClauseObjetDuVerbe) {
  struct Cas {
    const char* phrase;
    const char* verbe;  // the verb of the question
    const char* tete;   // the verb that takes it
    const char* nom;    // the noun «quel» determines, under the question's verb
  };
  const Cas cas[] = {
      {"Je ne sais pas quelle heure il est.", "est", "sais", "heure"},
      {"Dis-moi quel livre tu veux.", "veux", "Dis", "livre"},
      {"Je sais quel âge il a.", "a", "sais", "âge"},
      {"La configuration indique quelles propriétés de chaque fichier il faut vérifier.", "faut", "indique",
       "propriétés"},
  };
  for (const Cas& k : cas) {
    SurRacine(k.phrase, [&k](SArbre* racine) {
      const Lien v = TrouveLien(racine, k.verbe);
      ASSERT_NE(v.tete, nullptr) << k.phrase;
      EXPECT_EQ(v.relation, 81) << k.phrase;
      EXPECT_EQ(TexteDe(v.tete), k.tete) << k.phrase;
      const Lien n = TrouveLien(racine, k.nom);
      EXPECT_EQ(TexteDe(n.tete), k.verbe) << k.phrase;
    });
  }
}

}  // namespace
