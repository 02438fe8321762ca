// verbule regles GAUCHE DROITE, run as a user runs it.
#include <gtest/gtest.h>

#include <string>

#include "lance_hote.h"

namespace {

// Runs the rule listing command with a pair of numbers and compares its text and exit code with
// known rules. The helper returns the output and hands the exit code back through its second
// parameter, overwritten on each call.
std::string Lance(const std::string& arguments, int& code) {
  const SortieHote r = LanceHote("regles " + arguments);
  code = r.code;
  return r.sortie;
}

TEST(CommandeRegles, ListesDUnePaire) {
  int code = -1;
  std::string s = Lance("208 45", code);
  EXPECT_EQ(code, 0) << s;
  EXPECT_EQ(s.rfind("(208, 45) : 9 règles\n", 0), 0u) << s;
  // The rules in the order the parser tries them, then the wildcard lists.
  std::size_t p = 0;
  // Each search starts where the last match began, which enforces the order. A missing fragment
  // leaves the position alone, so the later ones are still checked. The first nine fragments are
  // the nine rules announced in the heading.
  for (const char* ligne :
       {"   734  relation   9  résultat tête", "  1685  relation 151", "  3019  relation 151  résultat 720",
        "   308  relation  62  résultat tête                    facteur 108  ", "   233  ", "   297  ", "   304  ",
        "  2787  relation  98", "  3037  relation  62", "(1023, 45) : ", "(208, 1023) : "}) {
    std::size_t q = s.find(ligne, p);
    EXPECT_NE(q, std::string::npos) << ligne << "\n" << s;
    if (q != std::string::npos) p = q;
  }
  s = Lance("134 45", code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(s.find("(1023, 45) : non cherchée"), std::string::npos) << s;
  s = Lance("562 1023", code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(s.find("  2912  relation   2  résultat dépendant"), std::string::npos) << s;
  EXPECT_NE(s.find("RegleMembreCoordination"), std::string::npos) << s;
  s = Lance("563 157", code);
  EXPECT_NE(s.find("  2943  relation   3  résultat 569                      facteur   0  (sans test)"),
            std::string::npos)
      << s;
}

TEST(CommandeRegles, ArgumentsRefuses) {
  // Too few or too many numbers, a word, and values on either side of the range: 1023 is accepted
  // above, 1024 is not.
  for (const char* arguments : {"", "208", "208 45 3", "x 45", "208 1024", "-1 45", "99999 1"}) {
    int code = -1;
    std::string s = Lance(arguments, code);
    EXPECT_EQ(code, 2) << arguments;
    EXPECT_NE(s.find("usage : verbule regles GAUCHE DROITE"), std::string::npos) << arguments << "\n" << s;
  }
}

}  // namespace
