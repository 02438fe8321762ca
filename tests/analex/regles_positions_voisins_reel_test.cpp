// The position rules that settle a reading by its neighbours, on real French
// through «verbule analex» on the built dictionary: the reading a rule sets
// aside or weighs down, and the one it leaves.
#include <string>
#include <vector>

#include "analex_test_commun.h"
#include "lecture_hote.h"

namespace {

class ReglesPositionsVoisins : public ::testing::Test {
 protected:
  void SetUp() override {
    if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  }
};

struct Cas {
  const char* phrase;
  int jeton;
  int categorie;
  const char* lemme;
  bool active;  // the reading stays active (state 0)
  int maximum;  // its percentage is at most this (128: no bound)
  int etat = -1;  // its state when given (3: set aside as doubtful)
};

// The reading of the typed form (or of a locution starting with it) with that category and lemma.
const Lu* Cherche(const std::vector<Lu>& lectures, const std::string& forme, int categorie, const std::string& lemme) {
  for (const Lu& l : lectures)
    if ((l.forme == forme || l.forme.rfind(forme + " ", 0) == 0) && l.categorie == categorie && l.lemme == lemme)
      return &l;
  return nullptr;
}

TEST_F(ReglesPositionsVoisins, LecturesEcarteesOuAffaiblies) {
  const Cas cas[] = {
      // A determiner then a finite verb after a preposition: the verb and the pronoun go.
      {"Il sort de la porte.", 4, 151, "porter", false, 128},
      {"Il sort de la porte.", 4, 45, "porte", true, 128},
      // The same with «une», also a noun and a numeral, and an adjective also a noun between.
      {"Il pense à une machine.", 4, 151, "machiner", false, 128},
      {"Il parle d'une autre machine.", 5, 151, "machiner", false, 128},
      {"Il parle d'une autre machine.", 5, 45, "machine", true, 128},
      // «être» there stays the verb, though «est» is also a noun.
      {"Le bureau de l'administrateur est fermé.", 5, 206, "être", true, 128},
      // «La» at the start before a verb that is also a noun: neither weighs less.
      {"La porte grince.", 1, 151, "porter", true, 128},
      {"La porte grince.", 1, 45, "porte", true, 128},
      // «être» before a participle: the auxiliary, not the verb.
      {"Il est mangé par le chat.", 1, 206, "être", true, 128},
      {"Il est mangé par le chat.", 1, 151, "être", false, 128},
      // A first-group infinitive after a form of «être» other than «est» is doubtful.
      {"Nous sommes manger.", 2, 151, "manger", false, 128},
      // A participle 205 beside a participle 208: set aside at the sentence start,
      // weighed down without an auxiliary before it, whole after one.
      {"Fini, le travail !", 0, 205, "finir", false, 128},
      {"Fini, le travail !", 0, 208, "finir", true, 128},
      {"Le livre mangé par le chien.", 2, 205, "manger", true, 115},
      {"Le chat a mangé la souris.", 3, 205, "manger", true, 128},
      // «le» after a verb and before a noun it agrees with is the determiner;
      // before a noun that is also a verb («livre») both readings stay.
      {"Il prend le chapeau.", 2, 148, "le", false, 128},
      {"Il prend le chapeau.", 2, 53, "le", true, 128},
      {"Il prend le livre.", 2, 148, "le", true, 128},
      // «peut-être» with a hyphen takes out the readings it overlaps.
      {"Il viendra peut-être demain.", 2, 151, "pouvoir", false, 128},
      // «peut être» before a participle: «être» is the auxiliary; before «là» its verb stays.
      {"Le gâteau peut être mangé.", 3, 151, "être", false, 128},
      {"Le gâteau peut être mangé.", 3, 45, "être", false, 128},
      {"Le gâteau peut être mangé.", 3, 206, "être", true, 128},
      {"Il peut être là.", 2, 151, "être", true, 128},
      // A word after «ni» that reads as a finite verb and as something else: the verb is doubtful.
      {"Il n'y a ni porte ni fenêtre.", 6, 151, "porter", false, 128, 3},
      {"Il n'y a ni porte ni fenêtre.", 6, 45, "porte", true, 128},
      // «avoir» before a participle: its verb reading is doubtful, the auxiliary stays.
      {"Il a été mangé.", 1, 151, "avoir", false, 128, 3},
      {"Il a été mangé.", 1, 206, "avoir", true, 128},
      // «elle» starting a sentence before a verb: the subject pronoun only.
      {"Elle mange une pomme.", 0, 109, "elle", false, 128, 2},
      // «Un» starting a sentence before a verb that reads as nothing else: its noun weighs 35 %.
      {"Un arrive demain.", 0, 45, "un", true, 45},
      // A verb that is also an adjective between «trop» or «assez» and «pour» is the adjective.
      {"C'est trop sale pour moi.", 3, 151, "saler", false, 128, 2},
      {"Il est trop sale.", 3, 151, "saler", true, 128},
      // «non» starting a hyphenated noun weighs half as an adverb.
      {"Il a obtenu un non-lieu.", 4, 35, "non", false, 64},
      // A masculine noun that is also a present participle, after «en» and before its complement.
      {"En passant le pont, il chante.", 2, 45, "passant", false, 128, 2},
      {"En passant le pont, il chante.", 2, 151, "passer", true, 128},
      // An adverbial locution whose inner word combines with the next word gives way.
      {"Il avance en ligne droite.", 2, 35, "en ligne", false, 128, 2},
      {"Le site est en ligne.", 3, 35, "en ligne", true, 128},
      {"Il l'a vendu à moitié prix.", 4, 35, "à moitié", false, 128, 2},
      {"Le verre est à moitié plein.", 3, 35, "à moitié", true, 128},
      // After a determiner that reads as nothing else, the next word is no verb.
      {"Votre porte est ouverte.", 1, 151, "porter", false, 128, 2},
      {"Votre porte est ouverte.", 1, 45, "porte", true, 128},
      {"Ces fermes sont belles.", 1, 151, "fermer", false, 128, 2},
      // A word swallowed by a hyphenated noun before the joined word: its own readings are doubtful.
      {"Il a un porte-clés.", 3, 45, "porte", false, 128, 3},
      {"Il a un porte-clés.", 3, 151, "porter", false, 128, 3},
      {"C'est un rendez-vous.", 3, 151, "rendre", false, 128, 3},
  };
  for (const Cas& c : cas) {
    const Texte t = Lis(c.phrase);
    const std::vector<Lu> lectures = t.A(c.jeton);  // a copy: the reading found points into it
    const Lu* l = Cherche(lectures, t.jetons[static_cast<std::size_t>(c.jeton)], c.categorie, c.lemme);
    ASSERT_NE(l, nullptr) << c.phrase << "\n" << Decrit(lectures);
    EXPECT_EQ(l->etat == 0, c.active) << c.phrase << "\n" << Decrit(lectures);
    EXPECT_LE(l->pourcentage, c.maximum) << c.phrase << "\n" << Decrit(lectures);
    if (c.etat >= 0) {
      EXPECT_EQ(l->etat, c.etat) << c.phrase << "\n" << Decrit(lectures);
    }
  }
}

}  // namespace
