// The elided «si» on the built dictionary: «s’» reads as the conjunction only
// before «il» or «ils», where the pronoun «se» is set aside; before any other
// word it is the pronoun alone.
#include <string>
#include <vector>

#include "analex_test_commun.h"
#include "lecture_hote.h"

namespace {

TEST(SiElise, ConjonctionSeulementDevantIl) {
  if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  struct Cas {
    std::string texte;
    int position;
    bool conjonction;
  };
  for (const Cas& c : std::vector<Cas>{{"S'il pleut, on part.", 0, true},
                                       {"Il part s’ils viennent.", 2, true},
                                       {"Il s'est levé.", 1, false},
                                       {"On s’appelle demain.", 1, false},
                                       {"Il s'y trouve.", 1, false}}) {
    const std::vector<Lu> actives = Lis(c.texte).ActivesA(c.position);
    // The elided reading alone: a repair may propose «si» over «s'y».
    const bool conjonction =
        Existe(actives, [&](const Lu& l) { return l.categorie == 171 && l.fin == c.position + 1; });
    EXPECT_EQ(conjonction, c.conjonction) << c.texte << "\n" << Decrit(actives);
    EXPECT_NE(Existe(actives, Categorie(108)), c.conjonction) << c.texte << "\n" << Decrit(actives);
  }
}

}  // namespace
