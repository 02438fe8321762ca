// `verbule dico` on the dictionary built from the lexicon.
#include <gtest/gtest.h>

#include <string>

#include "commun/chemins_test.h"
#include "lance_hote.h"

namespace {

// Output and exit status of the host with these arguments.
std::pair<std::string, int> Hote(const std::string& arguments) {
  const SortieHote r = LanceHote(std::string("--donnees '") + kDonneesConstruites + "' " + arguments);
  return {r.sortie, r.code};
}

TEST(VerbuleDico, RepondSurLesDonneesConstruites) {
  auto [avoir, s1] = Hote("dico avoir");
  EXPECT_EQ(s1, 0) << avoir;
  EXPECT_NE(avoir.find("mot 92227\tlemme avoir\tcatégorie 151\tflexions 63"), std::string::npos) << avoir;

  auto [mangeaient, s2] = Hote("dico mangeaient");
  EXPECT_EQ(s2, 0) << mangeaient;
  EXPECT_NE(mangeaient.find("lemme manger\tcatégorie 151\tflexions 32"), std::string::npos) << mangeaient;

  auto [belle, s3] = Hote("dico belle");
  EXPECT_NE(belle.find("lemme beau\tcatégorie 51\tflexions 19"), std::string::npos) << belle;

  auto [absent, s4] = Hote("dico zzzqqq");
  EXPECT_NE(s4, 0) << absent;

  auto [approche, s5] = Hote("dico --tolerant mangeaiemt");
  EXPECT_EQ(s5, 0) << approche;
  EXPECT_NE(approche.find("mangeaient"), std::string::npos) << approche;
}

}  // namespace
