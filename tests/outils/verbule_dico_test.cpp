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

// Approximate answers of one cost come by the kind of their edit (a final
// «s», a neighbouring key) before the others, not by word («parais» came
// before «parmi»), and a form that only stands before an inverted «je» is
// no correction.
TEST(VerbuleDico, OrdreDesReponsesApprochees) {
  struct Cas {
    const char* mot;
    const char* premier;
  };
  for (const Cas& c : {Cas{"parmis", "parmi"}, Cas{"fichoer", "fichier"}, Cas{"vien", "viens"}}) {
    auto [sortie, statut] = Hote(std::string("dico --tolerant ") + c.mot);
    ASSERT_EQ(statut, 0) << sortie;
    const std::size_t ligne = sortie.find('\n');
    ASSERT_NE(ligne, std::string::npos) << sortie;
    EXPECT_EQ(sortie.substr(ligne + 1, std::string(c.premier).size() + 3), std::string("  ") + c.premier + "\t")
        << c.mot << "\n"
        << sortie;
  }
  auto [eleve, statut] = Hote("dico --tolerant eleve");
  EXPECT_EQ(statut, 0) << eleve;
  EXPECT_NE(eleve.find("  élève\t"), std::string::npos) << eleve;
  EXPECT_EQ(eleve.find("  élevè\t"), std::string::npos) << eleve;
}

}  // namespace
