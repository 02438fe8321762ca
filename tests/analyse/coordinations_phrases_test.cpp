// Verbs coordinated under one subject, on the parse of real sentences: after
// a complement that a comma detaches («Ensuite, il mange et boit.») the
// subject is shared, so the complement hangs from the coordination; a
// clitic of the first verb stays its own while the subject is shared
// («Il se lève et part.»).
#include <gtest/gtest.h>

#include <string>

#include "analyse/racines_phrases_test.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

using essai::Lien;
using essai::TexteDe;
using essai::TrouveLien;

class CoordinationsPhrases : public essai::RacinesPhrases {};

TEST_F(CoordinationsPhrases, ComplementDetacheAvantSujetPartage) {
  struct Cas {
    const char* phrase;
    const char* complement;  // the word of the detached complement
  };
  const Cas cas[] = {
      {"Ensuite, il mange et boit.", "Ensuite"},
      {"Hier, il a mangé et bu.", "Hier"},
      {"Cependant, Paul mange et boit.", "Cependant"},
      {"Par ailleurs, il est internationalisé et relativement bien traduit en français.", "ailleurs"},
  };
  for (const Cas& k : cas) {
    SurRacine(k.phrase, [&k](SArbre* racine) {
      ASSERT_TRUE(racine->EstCoordination()) << k.phrase;
      const Lien l = TrouveLien(racine, k.complement);
      EXPECT_EQ(l.tete, racine) << k.phrase;
      EXPECT_NE(l.relation, 1) << k.phrase;
    });
  }
}

TEST_F(CoordinationsPhrases, CliticPropreSujetPartage) {
  struct Cas {
    const char* phrase;
    const char* clitique;
    const char* premier;  // the verb the clitic belongs to
    const char* second;   // the verb that shares the subject alone
  };
  const Cas cas[] = {
      {"Il se lève et part.", "se", "lève", "part"},
      {"Il me regarde et part.", "me", "regarde", "part"},
      {"Le matin, il se lève et part.", "se", "lève", "part"},
  };
  for (const Cas& k : cas) {
    SurRacine(k.phrase, [&k](SArbre* racine) {
      ASSERT_TRUE(racine->EstCoordination()) << k.phrase;
      const Lien l = TrouveLien(racine, k.clitique);
      ASSERT_NE(l.tete, nullptr) << k.phrase;
      EXPECT_EQ(TexteDe(l.tete), k.premier) << k.phrase;
      const Lien v = TrouveLien(racine, k.second);
      ASSERT_EQ(v.tete, racine) << k.phrase;
      SArbre* second = nullptr;
      for (int i = 0; i < racine->nbLiens; ++i)
        if (TexteDe(racine->liens[i].dependant) == k.second)
          second = racine->liens[i].dependant;
      ASSERT_NE(second, nullptr) << k.phrase;
      EXPECT_NE(second->DonneDependantGauche(295), nullptr) << k.phrase;
      EXPECT_EQ(second->DonneDependantGauche(81), nullptr) << k.phrase;
    });
  }
}

// Two clauses joined by «ou» must place their subjects alike: a clause with a
// noun subject after its verb cannot follow one whose subject leads, so in
// «Je ne sais pas ou se trouve la pharmacie.» the «ou» is no conjunction; an
// imperative places no subject, yet takes no clause whose subject follows.
TEST_F(CoordinationsPhrases, OuEntrePropositionsSujetsMemePlace) {
  struct Cas {
    const char* phrase;
    bool coordination;
  };
  const Cas cas[] = {
      {"Je ne sais pas ou se trouve la pharmacie.", false},
      {"Je me demande ou se cache le chat.", false},
      {"Il reste ou il part ?", true},
      {"Viens-tu ou restes-tu ?", true},
      {"Tu prends le bus ou tu marches ?", true},
      // After an imperative, which has no subject.
      {"Dis-moi ou se trouve la gare.", false},
      {"Mange ou va te coucher.", true},
      {"Viens ou je pars sans toi.", true},
  };
  for (const Cas& k : cas)
    SurRacine(k.phrase, [&k](SArbre* racine) { EXPECT_EQ(racine->EstCoordination(), k.coordination) << k.phrase; });
}

// An interrogative pronoun or adverb group and a noun group of an interrogative
// determiner, each with its own preposition, are coordinated as two questions
// on the verb, in either order, and the sentence parses whole.
TEST_F(CoordinationsPhrases, QuestionsDeDeuxSortes) {
  struct Cas {
    const char* phrase;
    const char* premier;  // the head words of the two members
    const char* second;
  };
  const Cas cas[] = {
      {"Tu viens avec qui et à quelle heure ?", "qui", "heure"},
      {"Vous arrivez quand et à quelle gare ?", "quand", "gare"},
      {"On se retrouve où et à quelle heure ?", "où", "heure"},
      {"Tu pars à quelle heure et avec qui ?", "heure", "qui"},
      {"Tu pars avec qui et pour combien de temps ?", "qui", "temps"},
      {"Tu pars pour combien de temps et avec qui ?", "temps", "qui"},
  };
  for (const Cas& k : cas) {
    int etape = -1;
    SurRacine(
        k.phrase,
        [&k](SArbre* racine) {
          const Lien et = TrouveLien(racine, "et");
          ASSERT_NE(et.tete, nullptr) << k.phrase;
          ASSERT_TRUE(et.tete->EstCoordination()) << k.phrase;
          for (const char* membre : {k.premier, k.second}) {
            const Lien l = TrouveLien(et.tete, membre);
            EXPECT_EQ(l.tete, et.tete) << k.phrase << " " << membre;
            EXPECT_EQ(l.relation, 2) << k.phrase << " " << membre;
          }
        },
        &etape);
    EXPECT_EQ(etape, 0) << k.phrase;
  }
}

}  // namespace
