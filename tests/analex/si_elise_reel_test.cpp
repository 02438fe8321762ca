// The elided «si» on the built dictionary: «s’» (and «même s’») reads as the
// conjunction only before «il» or «ils», where the pronoun «se» is set aside;
// before any other word it is the pronoun alone.
#include <string>
#include <vector>

#include "analex_test_commun.h"
#include "lecture_hote.h"

namespace {

TEST(SiElise, ConjonctionSeulementDevantIl) {
  if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  struct Cas {
    std::string texte;
    int position;  // where the conjunction would start
    bool conjonction;
    int pronom;  // where «se» would be, set aside when the conjunction stays
  };
  for (const Cas& c : std::vector<Cas>{{"S'il pleut, on part.", 0, true, 0},
                                       {"Il part s’ils viennent.", 2, true, 2},
                                       {"Il s'est levé.", 1, false, 1},
                                       {"On s’appelle demain.", 1, false, 1},
                                       {"Il s'y trouve.", 1, false, 1},
                                       {"Il part, même s'il pleut.", 3, true, 4},
                                       {"Le chat même s'est enfui.", 2, false, 3}}) {
    const std::vector<Lu> actives = Lis(c.texte).ActivesA(c.position);
    // The elided readings alone («s’», «même s’»): a repair may propose «si» over «s'y».
    const bool conjonction = Existe(actives, [](const Lu& l) {
      return l.categorie == 171 && (l.forme.ends_with("'") || l.forme.ends_with("\u2019"));
    });
    EXPECT_EQ(conjonction, c.conjonction) << c.texte << "\n" << Decrit(actives);
    const std::vector<Lu> pronoms = Lis(c.texte).ActivesA(c.pronom);
    EXPECT_NE(Existe(pronoms, Categorie(108)), c.conjonction) << c.texte << "\n" << Decrit(pronoms);
  }
}

}  // namespace
