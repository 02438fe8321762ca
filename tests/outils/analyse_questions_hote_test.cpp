// verbule analyse --json on the built dictionary: in a question whose subject
// pronoun is joined to the verb by a hyphen, the pronoun is the verb's
// subject and the sentence gets a complete tree; an indirect question, finite
// or infinitive, is the object (81) of the verb that asks it, its
// interrogative word a dependant of the clause's verb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseQuestions, SujetClitiqueInverse) {
  const std::vector<CasLien> cas = {
      {"Que fait-il ?", "fait", 295, "il"},
      {"Que fait-il ?", "fait", 81, "Que"},
  };
  VerifieLiens(cas, "analyse_questions", true);
}

// A noun subject taken up after the verb by a third-person pronoun of its
// gender and number (relation 281), also across a compound tense.
TEST(AnalyseQuestions, SujetReprisApresLeVerbe) {
  const std::vector<CasLien> cas = {
      {"Pierre vient-il ?", "vient", 281, "il"},
      {"Les enfants viennent-ils demain ?", "viennent", 281, "ils"},
      {"Les filles viennent-elles ?", "viennent", 281, "elles"},
      {"Ton frère a-t-il appelé ?", "appelé", 281, "il"},
  };
  VerifieLiens(cas, "analyse_questions_reprises", true);
}

TEST(AnalyseQuestions, InterrogationsIndirectes) {
  const std::vector<CasLien> cas = {
      {"Tu as appris comment partir.", "appris", 81, "partir"},
      {"Tu as appris comment partir.", "partir", 71, "comment"},
      {"Cette section explique comment configurer le serveur.", "explique", 81, "configurer"},
      {"Je comprends pourquoi il part.", "comprends", 81, "part"},
      {"Je comprends pourquoi il part.", "part", 71, "pourquoi"},
      {"Je me demande qui viendra.", "demande", 81, "viendra"},
      {"Il demande pourquoi tu pars.", "demande", 81, "pars"},
  };
  VerifieLiens(cas, "analyse_questions", true);
}

// After a comma, «mais» or «et» joins a statement and the question that ends the sentence, also an infinitive
// one whose object is the interrogative «que».
TEST(AnalyseQuestions, QuestionApresUneAffirmation) {
  const std::vector<CasLien> cas = {
      {"Je sais, mais que faire ?", "sais", 12, "faire"},
      {"Je sais, mais que faire ?", "faire", 81, "que"},
      {"Il pleut, mais que faire ?", "pleut", 12, "faire"},
      {"Il pleut, et où va-t-il ?", "va", 71, "où"},
      {"Il est tard, mais que fait-il ?", "fait", 295, "il"},
  };
  VerifieLiens(cas, "analyse_questions_affirmation", true);
}

// «combien» takes the prepositions of time and place and «de»: the group is the
// verb's adverbial complement (62) and the preposition introduces «combien»
// (244; 245 for «à», 249 for «de»).
TEST(AnalyseQuestions, CombienIntroduitParUnePreposition) {
  const std::vector<CasLien> cas = {
      {"Tu l'as acheté pour combien ?", "acheté", 62, "combien"},
      {"Tu l'as acheté pour combien ?", "combien", 244, "pour"},
      {"Elles l'ont louée pour combien ?", "louée", 62, "combien"},
      {"Tu l'as vendu à combien ?", "combien", 245, "à"},
      {"Il a gagné de combien ?", "combien", 249, "de"},
      {"Pour combien l'as-tu acheté ?", "combien", 244, "Pour"},
  };
  VerifieLiens(cas, "analyse_questions_combien", true);
}

}  // namespace
