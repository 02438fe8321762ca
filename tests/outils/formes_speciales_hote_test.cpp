// The host's diagnostic command «verbule formes».
#include <gtest/gtest.h>

#include <string>

#include "lance_hote.h"

namespace {

// Runs the host with the given arguments (already quoted); the output and the exit code.
std::string Execute(const std::string& arguments, int& code) {
  const SortieHote r = LanceHote(arguments);
  code = r.code;
  return r.sortie;
}

TEST(FormesSpecialesHote, ListeLesFormes) {
  int code = -1;
  const std::string sortie = Execute("formes 'Le 1er mai, 3/4 des 1 000 votants'", code);
  EXPECT_EQ(code, 0);
  // Each row starts with offset+length: «3/4» begins at index 12 of the text and spans 3
  // characters. The whole output is compared, so row order counts, and «1er», at offset 3, comes
  // last.
  EXPECT_EQ(sortie,
            "12+3\ttype 6\tcatégorie 86\tmot fixe 623\t« 3/4 »\n"
            "20+5\ttype 1\tcatégorie 69\tmot fixe 623\t« 1 000 »\n"
            "3+3\ttype 2\tcatégorie 73\tmot fixe 623\t« 1er »\tsuffixe « er »\n");
  const std::string json = Execute("formes --json --passe 25 'XIXe'", code);
  EXPECT_EQ(code, 0);
  // Fragments leave the other fields free, but the space after the colon must match.
  EXPECT_NE(json.find("\"type\": 18"), std::string::npos) << json;
  EXPECT_NE(json.find("\"motFixe\": 624"), std::string::npos) << json;
}

TEST(FormesSpecialesHote, ArgumentsRefuses) {
  int code = -1;
  EXPECT_NE(Execute("formes", code).find("usage"), std::string::npos);
  EXPECT_EQ(code, 2);
  // 48 is refused where the test above passes 25; the message must name the option.
  EXPECT_NE(Execute("formes --passe 48 x", code).find("--passe"), std::string::npos);
  EXPECT_EQ(code, 2);
  // Unquoted, a and b are two arguments; only the exit code is checked.
  Execute("formes a b", code);
  EXPECT_EQ(code, 2);
}

}  // namespace
