// The chain of form checks on a small dictionary: a name of several
// capitalised words is one proper-noun reading, never filed twice.
#include "analex_test_commun.h"
#include "lecture_hote.h"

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
  // a second time; a determiner at the start ends a name on its left. The
  // words inside the name are held back, so its 102 is the best weight of
  // its span and is rescaled to 128.
  for (const Cas& c : {Cas{"les Pomme Valjean mangent", 1, 3, {{"Pomme Valjean", 128}}},
                       Cas{"Pomme Valjean mangent", 0, 2, {{"Pomme Valjean", 128}}},
                       Cas{"les Pomme Jean Valjean mangent", 1, 4, {{"Pomme Jean Valjean", 128}}},
                       Cas{"les Valjean mangent", 0, 2, {}}}) {
    AnalyseTest a(dico.contexte, c.texte);
    ASSERT_EQ(a.Analyse(), 0) << c.texte;
    EXPECT_EQ(NomsSur(a, c.debut, c.fin), c.noms) << c.texte;
  }
}

// On the built dictionary: the readings inside an identifier that the
// lexicon gives as one word are held back when nothing crosses its end, and
// only lowered when an hour starting inside it goes beyond.
TEST(VerificationsFormes, LecturesSousLocutionDominante) {
  if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  struct Cas {
    const char* texte;
    int debut, fin;
    bool retenues;
  };
  for (const Cas& c : {Cas{"Il code en UTF-8 partout.", 3, 6, true},
                       Cas{"Le codage ISO-8859-1 sert encore.", 2, 7, true},
                       Cas{"Le volume RAID-1 est petit.", 2, 5, true},
                       Cas{"Il vient vers RAID-10 h 30.", 3, 6, false}}) {
    const Texte t = Lis(c.texte);
    ASSERT_FALSE(t.lectures.empty()) << c.texte;
    int dedans = 0;
    for (const Lu& l : t.lectures) {
      if (l.debut < c.debut || l.debut >= c.fin || l.fin > c.fin) continue;
      if (l.debut == c.debut && l.fin == c.fin) {
        EXPECT_EQ(l.etat, 0) << c.texte << " " << l.forme;
        continue;
      }
      // Set aside by an earlier pass, or a dash between two pieces, which the
      // arbitration leaves alone.
      if ((l.etat != 0 && l.etat != 4) || l.categorie == 188) continue;
      ++dedans;
      if (c.retenues) {
        EXPECT_EQ(l.etat, 4) << c.texte << " " << l.forme;
      } else {
        EXPECT_EQ(l.etat, 0) << c.texte << " " << l.forme;
        EXPECT_LT(l.pourcentage, 128) << c.texte << " " << l.forme;
      }
    }
    EXPECT_GT(dedans, 0) << c.texte;
  }
}
