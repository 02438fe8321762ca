// Dominant locutions on the built dictionary: the readings inside one are set
// aside, and a run of capitalised known words is no presumed name over them.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analex_test_commun.h"
#include "lecture_hote.h"

namespace {

class LocutionsDominantesReel : public ::testing::Test {
 protected:
  void SetUp() override {
    if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  }
};

}  // namespace

// «8.9.2» is one numero: the numbers and periods it is made of are set aside
// (state 4), so that no parse reads «Section 8» or a sentence end inside it;
// the label before it keeps its capital without an alert.
TEST_F(LocutionsDominantesReel, LecturesSousUnNumeroMisesDeCote) {
  const Texte t = Lis("Voir la Section 8.9.2 du manuel.");
  ASSERT_EQ(t.jetons.size(), 12u);
  EXPECT_TRUE(Existe(t.ActivesA(3), [](const Lu& l) { return l.categorie == 89 && l.fin == 8; })) << Decrit(t.A(3));
  for (int i = 3; i < 8; ++i)
    for (const Lu& l : t.A(i)) {
      if (l.fin < 8 || i > 3) {
        EXPECT_EQ(l.etat, 4) << i << " " << l.forme;
      }
    }

  const nlohmann::json j = nlohmann::json::parse(
      LanceHote(std::string("--donnees '") + kDonneesConstruites + "' corrige --json 'Voir la Section 8.9.2 du manuel.'",
                false)
          .sortie,
      nullptr, false);
  ASSERT_FALSE(j.is_discarded());
  EXPECT_EQ(j.dump().find("AlerteMajusSurNomAVerifier"), std::string::npos) << j.dump();
}

// A capitalised run that starts with a known word is no dominant name: its
// words stay readable beside the name («Développeur Debian», «Annexe B»,
// «Le Monde») or without one («DVD-Rom»); a hyphenated run of another first
// word («Ctrl-D») is one name over its pieces.
TEST_F(LocutionsDominantesReel, SuiteDeMajusculesEtNomPresume) {
  struct Cas {
    const char* texte;
    int debut, fin;
    bool nom;      // a proper-noun reading over [debut, fin)
    bool actives;  // the readings of the first word stay active
  };
  for (const Cas& c : {Cas{"Il est Développeur Debian depuis deux ans.", 2, 4, true, true},
                       Cas{"Il faut lire l'Annexe B avant de commencer.", 4, 6, true, true},
                       Cas{"Il lit Le Monde tous les jours.", 2, 4, true, true},
                       Cas{"On emploiera plutôt un DVD-Rom d'installation.", 4, 7, false, true},
                       Cas{"Pressez Ctrl-D pour quitter le script.", 1, 4, true, false}}) {
    const Texte t = Lis(c.texte);
    ASSERT_FALSE(t.jetons.empty()) << c.texte;
    const bool nom = Existe(t.ActivesA(c.debut), [&](const Lu& l) { return l.categorie == 68 && l.fin == c.fin; });
    EXPECT_EQ(nom, c.nom) << c.texte << "\n" << Decrit(t.A(c.debut));
    const bool actives = Existe(t.ActivesA(c.debut), [&](const Lu& l) { return l.fin == c.debut + 1; });
    EXPECT_EQ(actives, c.actives) << c.texte << "\n" << Decrit(t.A(c.debut));
  }
}
