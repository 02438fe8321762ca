// The chain of form checks on a small dictionary: a name of several
// capitalised words is one proper-noun reading, never filed twice.
#include "analex_test_commun.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"Jean", 80, "", 68},
    {"Valjean", 81, "", 68},
    {"Cosette", 82, "", 68},
});

// The active proper-noun readings over [debut, fin) as (form, percentage).
std::vector<std::pair<std::string, int>> NomsSur(const AnalyseTest& a, int debut, int fin) {
  std::vector<std::pair<std::string, int>> r;
  for (Mot* m : a.analex.LecturesParDebut(debut))
    if (m->DonneCategorie() == 68 && m->DonneFin() == fin && m->EstNonElimine())
      r.emplace_back(m->DonneChaine().PreteUTF8(), m->DonnePourcentage());
  return r;
}

}  // namespace

TEST(VerificationsFormes, NomsPropresComposes) {
  DicoAnalexTest dico(kFormes);
  struct Cas {
    const char* texte;
    int debut, fin;
    std::vector<std::pair<std::string, int>> noms;
  };
  // The name the look-up presumed over the capitalised words is not composed
  // a second time; a determiner at the start ends a name on its left. At the
  // sentence start the unknown reading of «Pomme» gives way to the name,
  // which is then the best reading there and weighs 100 %. A run of three
  // that starts with a known word is no presumed name: the chain composes
  // it, at 70 % (each name word costs 10).
  for (const Cas& c : {Cas{"les Pomme Valjean mangent", 1, 3, {{"Pomme Valjean", 102}}},
                       Cas{"Pomme Valjean mangent", 0, 2, {{"Pomme Valjean", 128}}},
                       Cas{"les Pomme Jean Valjean mangent", 1, 4, {{"Pomme Jean Valjean", 89}}},
                       Cas{"les Valjean mangent", 0, 2, {}}}) {
    AnalyseTest a(dico.contexte, c.texte);
    ASSERT_EQ(a.Analyse(), 0) << c.texte;
    EXPECT_EQ(NomsSur(a, c.debut, c.fin), c.noms) << c.texte;
  }
}
