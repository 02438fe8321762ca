// verbule analyse --json on the built dictionary: a verb of feeling takes
// «de» + infinitive as its participle's complement («je suis désolé de
// partir») and as its real subject beside its object («ça me désole de
// partir»); a passive participle whose «de» + infinitive is its complement
// has no real subject. Every sentence gets a complete tree.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseSentiments, ComplementDuParticipeEtSujetReel) {
  const std::vector<CasLien> cas = {
      // The participle after «être», or alone, and its complement with complements of its own.
      {"Je suis désolé d'arriver en retard.", "désolé", 85, "arriver"},
      {"Je suis navré d'arriver en retard.", "navré", 85, "arriver"},
      {"Désolé d'arriver en retard.", "Désolé", 85, "arriver"},
      {"Je suis ravi de vous voir en forme.", "ravi", 85, "voir"},
      {"Je suis désolé de partir.", "désolé", 85, "partir"},
      {"Je suis obligé de partir.", "obligé", 85, "partir"},
      {"Je suis satisfait d'avoir fini.", "satisfait", 85, "fini"},
      // «il» is the participle's subject, not an impersonal one.
      {"Il est fatigué de travailler.", "fatigué", 85, "travailler"},
      {"Il est fatigué de travailler.", nullptr, 297, "travailler"},
      {"Il est fatigué de travailler.", nullptr, 298, "travailler"},
      {"Il est prié de venir.", nullptr, 298, "venir"},
      // The active verb: the object is the one who feels, the infinitive what is felt.
      {"Ça me désole de partir.", "désole", 81, "me"},
      {"Ça me désole de partir.", "désole", 297, "partir"},
      {"Ça me gêne de partir.", "gêne", 297, "partir"},
      {"Cela me tente de partir.", "tente", 297, "partir"},
      {"Ça me désole.", "désole", 81, "me"},
      // An impersonal passive keeps its real subject (a relation of its own).
      {"Il est demandé de partir.", "demandé", 298, "partir"},
  };
  VerifieLiens(cas, "analyse_sentiments", true);
}

// An adjective judging the person takes «de» + infinitive as its complement
// («vous êtes gentil de venir»); «de» + noun stays apart («fou de joie»).
TEST(AnalyseSentiments, AdjectifDeJugementEtSonInfinitif) {
  const std::vector<CasLien> cas = {
      {"Vous êtes gentil de venir.", "gentil", 91, "venir"},
      {"Vous êtes fous de partir.", "fous", 91, "partir"},
      {"Vous êtes bien cruel de me parler ainsi.", "cruel", 91, "parler"},
      {"Vous êtes bien aimable de m'avoir attendu.", "aimable", 91, "attendu"},
      {"Ils sont généreux de nous aider.", "généreux", 91, "aider"},
      {"Il est fou de joie.", "est", 69, "joie"},
  };
  VerifieLiens(cas, "analyse_sentiments", true);
}

}  // namespace
