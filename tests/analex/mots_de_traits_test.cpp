// The reading a regional trait designates: the first anglicism trait
// present names the advised word, looked up with the reading's analyser.
#include <memory>

#include "analex_test_commun.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"parking", 90, "", 45, {18}, {}, {{105, "stationnement"}}},
    {"stationnement", 91, "", 45, {18}},
    {"flipper", 92, "", 45, {18}, {}, {{3166, "billard"}, {106, "absent"}}},
    {"billard", 93, "", 45, {18}},
});

}  // namespace

TEST(MotsDeTraits, MotTraitRegional) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "les parking flipper enfants");
  ASSERT_EQ(a.Analyse(), 0);
  struct Cas {
    int position;
    const char* forme;
    const char* attendu;  // null: no reading
  };
  // 106 comes before 3166 in the walk, and its text names no word.
  for (const Cas& c : {Cas{1, "parking", "stationnement"}, Cas{2, "flipper", nullptr}, Cas{3, "enfants", nullptr}}) {
    Mot* m = a.Lecture(c.position, c.forme, 45);
    ASSERT_NE(m, nullptr) << c.forme;
    std::unique_ptr<Mot> r(m->DonneMotTraitRegional());
    if (!c.attendu) {
      EXPECT_EQ(r, nullptr) << c.forme;
      continue;
    }
    ASSERT_NE(r, nullptr) << c.forme;
    EXPECT_EQ(r->DonneChaine().PreteUTF8(), c.attendu);
  }
}
