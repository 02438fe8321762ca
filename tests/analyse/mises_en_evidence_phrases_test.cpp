// A noun group put before its verb and taken up by the subject pronoun
// («Paul, il vient.»), and a person's name addressed before or after a verb
// that speaks to someone («Paul, viens ici.»), on the parse of real sentences: the group hangs
// from the verb by relation 142 and the pronoun stays the subject; the name
// by relation 39; a plain subject is neither. The final «?» of a question
// and «.» of a statement close the clause (relation 238).
#include <gtest/gtest.h>

#include <string>

#include "analyse/racines_phrases_test.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

using essai::Lien;
using essai::TrouveLien;

class MisesEnEvidencePhrases : public essai::RacinesPhrases {};

TEST_F(MisesEnEvidencePhrases, GroupeMisEnEvidenceEtApostrophe) {
  struct Cas {
    const char* phrase;
    const char* groupe;
    std::uint16_t relation;
    const char* sujet;  // the subject of the verb, null when none is checked
  };
  const Cas cas[] = {
      {"Paul, il vient.", "Paul", 142, "il"},
      {"Le chat, il dort.", "chat", 142, "il"},
      {"Les enfants, ils jouent dehors.", "enfants", 142, "ils"},
      // A person noun that may be addressed, taken up by the subject
      // pronoun; addressed when the verb speaks to it, compound or not.
      {"Mon frère, il est parti.", "frère", 142, "il"},
      {"Mes amis, ils sont partis.", "amis", 142, "ils"},
      {"Mon ami, tu es parti trop tôt.", "ami", 39, "tu"},
      {"Mes amis, venez ici.", "amis", 39, nullptr},
      {"Le chat dort.", "chat", 295, nullptr},
      {"Paul, viens ici.", "Paul", 39, nullptr},
      {"Viens ici, Paul.", "Paul", 39, nullptr},
      {"Paul, tu viens ?", "Paul", 39, "tu"},
      {"Paul vient.", "Paul", 295, nullptr},
  };
  for (const Cas& k : cas) {
    SurRacine(k.phrase, [&k](SArbre* racine) {
      const Lien l = TrouveLien(racine, k.groupe);
      ASSERT_NE(l.tete, nullptr) << k.phrase;
      EXPECT_EQ(l.relation, k.relation) << k.phrase;
      if (k.sujet) {
        SArbre* s = l.tete->DonneDependant(295);
        ASSERT_NE(s, nullptr) << k.phrase;
        EXPECT_EQ(s->mot->DonneTexte().PreteUTF8(), k.sujet) << k.phrase;
      }
    });
  }
}

TEST_F(MisesEnEvidencePhrases, PonctuationFinale) {
  struct Cas {
    const char* phrase;
    const char* signe;
    const char* tete;
  };
  const Cas cas[] = {
      {"Viens-tu ?", "?", "Viens"},
      {"Il vient.", ".", "vient"},
      {"Est-ce qu'il vient ?", "?", "Est"},
      {"Paul, tu viens ?", "?", "viens"},
  };
  for (const Cas& k : cas) {
    SurRacine(k.phrase, [&k](SArbre* racine) {
      const Lien l = TrouveLien(racine, k.signe);
      ASSERT_NE(l.tete, nullptr) << k.phrase;
      EXPECT_EQ(l.relation, 238) << k.phrase;
      EXPECT_EQ(l.tete->mot->DonneTexte().PreteUTF8(), k.tete) << k.phrase;
    });
  }
}

}  // namespace
