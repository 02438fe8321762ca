// Elided «c'» and «ç'» on real French: the replacement readings the second
// pass installs with their detection, the readings it marks around them; and
// «saint» before a longer proper noun.
#include <string>
#include <vector>

#include "../analex_test_commun.h"
#include "../lecture_hote.h"

namespace {

struct Cas {
  const char* texte;
  int position;
  int categorie;
  const char* lemme;
  int etat;
  const char* detection;  // the only detection of the reading; empty: not looked at
};

TEST(DesambiguisationElisions, RemplacementsEtMarques) {
  if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  const Cas cas[] = {
      // «c'» before «a»: «ça» over it, the «ce» reading set aside, «a» a verb.
      {"C'a été dur.", 0, 119, "ça", 0, "Conf_PDSimple_Ce_Pron_Ca"},
      {"C'a été dur.", 0, 122, "ce", 2, ""},
      {"C'a été dur.", 1, 45, "a", 2, ""},
      {"C'a été dur.", 1, 206, "avoir", 0, ""},
      // «ç'» before «y»: «se» over it, the «ç'» readings set aside strongly.
      {"Il ç'y est mis.", 1, 108, "se", 0, "Conf_C_S"},
      {"Il ç'y est mis.", 1, 119, "ça", 3, ""},
      // «c'est» keeps «ce», and at «est» the verb readings only.
      {"C'est un chien.", 0, 122, "ce", 0, ""},
      {"C'est un chien.", 1, 45, "est", 2, ""},
      {"C'est un chien.", 1, 206, "être", 0, ""},
      // «saint» goes before a longer proper noun starting with it, not elsewhere.
      {"Il vit à Saint-Étienne.", 3, 45, "saint", 2, ""},
      {"Il vit à Saint-Étienne.", 3, 68, "Saint-Étienne", 0, ""},
      {"Le saint Patron prie.", 1, 45, "saint", 0, ""},
  };
  for (const Cas& c : cas) {
    const std::vector<Lu> l = Lis(c.texte).A(c.position);
    const bool trouve = Existe(l, [&c](const Lu& x) {
      return x.categorie == c.categorie && x.lemme == c.lemme && x.etat == c.etat &&
             (!*c.detection || x.detections == std::vector<std::string>{c.detection});
    });
    EXPECT_TRUE(trouve) << c.texte << " " << c.position << " " << c.lemme << "\n" << Decrit(l);
  }
  // «ça» is installed only before «a» or «aller».
  EXPECT_FALSE(Existe(Lis("C'est un chien.").A(0), Categorie(119))) << "«c'est»";
}

}  // namespace
