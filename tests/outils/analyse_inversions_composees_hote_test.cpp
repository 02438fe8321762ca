// verbule analyse --json and corrige on the built dictionary: a compound
// tense whose subject pronoun follows the auxiliary («Avez-vous mangé ?»,
// «Où as-tu mis…») parses whole, the pronoun subject of the participle and
// the auxiliary its relation-52 dependent; nothing is flagged. A capitalised
// word inside a sentence that is also a proper noun is read as the proper
// noun («… et Marie une poire»), while a lower-case one stays a verb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseInversionsComposees, AuxiliaireEtSujetInverse) {
  const std::vector<CasLien> cas = {
      // The plain order first: the auxiliary under the participle.
      {"Il a mangé.", "mangé", 52, "a"},
      {"Elle est venue.", "venue", 52, "est"},
      {"Elle est venue.", "venue", 295, "Elle"},
      // «avoir» and «être» without a participle are no auxiliaries.
      {"Il a faim.", nullptr, 52, "a"},
      {"Elle est contente.", nullptr, 52, "est"},
      {"Avez-vous mangé ?", "mangé", 52, "Avez"},
      {"Avez-vous mangé ?", "mangé", 295, "vous"},
      {"A-t-il fini ?", "fini", 52, "A"},
      {"A-t-il fini ?", "fini", 295, "il"},
      // After another word the auxiliary reading of «as» is kept: «as-tu»
      // is no piece of a command name.
      {"Où as-tu mis mon téléphone ?", "mis", 52, "as"},
      {"Où as-tu mis mon téléphone ?", "mis", 295, "tu"},
      {"Où a-t-elle rangé les clés ?", "rangé", 52, "a"},
      {"Sont-ils arrivés à l’heure ?", "arrivés", 52, "Sont"},
      {"Qu’as-tu fait hier soir ?", "fait", 295, "tu"},
  };
  VerifieLiens(cas, "analyse_inversions_composees", true);
  std::vector<std::string> phrases;
  for (const CasLien& c : cas) phrases.push_back(c.phrase);
  for (const std::string& p : phrases) {
    int code = -1;
    const nlohmann::json c = CorrigeEnJSON(p, &code);
    ASSERT_EQ(code, 0) << p;
    EXPECT_TRUE(c["detections"].empty()) << p << "\n" << c["detections"].dump();
  }
}

TEST(AnalyseInversionsComposees, MajusculeDansLaPhrase) {
  const std::vector<CasLien> cas = {
      // The capitalised «Marie» is the subject of the elliptic member, not
      // the verb «marier» taking «poire» as its object.
      {"Pierre mange une pomme et Marie une poire.", "mange", 295, "Marie"},
      {"Pierre mange une pomme et Marie une poire.", nullptr, 2, "Marie"},
      {"Il marie sa fille demain.", "marie", 81, "fille"},
  };
  VerifieLiens(cas, "analyse_majuscules_phrase");
  int code = -1;
  const nlohmann::json c = CorrigeEnJSON("Pierre mange une pomme et Marie une poire.", &code);
  ASSERT_EQ(code, 0);
  EXPECT_TRUE(c["detections"].empty()) << c["detections"].dump();
}

}  // namespace
