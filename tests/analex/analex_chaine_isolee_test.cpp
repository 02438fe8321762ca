// The readings of an isolated text after its look-up: variants set aside,
// the grammatical-word filter and flag-1 readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analex/analex.h"
#include "mots/fabrique_mots_test.h"
#include "mots/mot.h"

namespace {

struct Liste {
  Liste() : analex(nullptr) { analex.Reinitialise(); }
  ~Liste() {
    for (Mot* m : lectures) delete m;
  }
  Mot* Ajoute(const char* forme, std::uint16_t categorie, std::uint8_t ecart = 0) {
    Mot* m = essai::Lecture(&analex, forme, categorie, {}, 0, 1, ecart);
    lectures.push_back(m);
    return m;
  }
  std::vector<std::string> Actives() const {
    std::vector<std::string> r;
    for (Mot* m : lectures)
      if (m->EstNonElimine()) r.push_back(m->DonneChaine().PreteUTF8() + "/" + std::to_string(m->DonneCategorie()));
    return r;
  }
  Analex analex;
  ListeMots lectures;
};

}  // namespace

TEST(AnalexChaineIsolee, VariantesEtDrapeau1) {
  Liste a;
  a.Ajoute("clé", 45);
  a.Ajoute("clef", 45)->MetsDrapeau26(true);  // set aside, another form: eliminated
  a.Ajoute("clé", 51)->MetsDrapeau26(true);   // set aside, but the text's own form: kept
  a.analex.EcarteLecturesChaine(a.lectures, kdt::ChaineN("clé"), 0);
  EXPECT_EQ(a.Actives(), (std::vector<std::string>{"clé/45", "clé/51"}));

  // Without an exact plain reading the set-aside variants stay.
  Liste b;
  b.Ajoute("clé", 45, 1);
  b.Ajoute("clef", 45)->MetsDrapeau26(true);
  b.analex.EcarteLecturesChaine(b.lectures, kdt::ChaineN("cle"), 0);
  EXPECT_EQ(b.Actives(), (std::vector<std::string>{"clé/45", "clef/45"}));

  // A flag-1 reading gives way to an unmarked reading of its form (any case).
  Liste c;
  c.Ajoute("Paris", 68)->MetsDrapeauEtat1(true);
  c.Ajoute("paris", 45);
  c.Ajoute("pari", 45)->MetsDrapeauEtat1(true);
  c.analex.EcarteLecturesChaine(c.lectures, kdt::ChaineN("paris"), 0);
  EXPECT_EQ(c.Actives(), (std::vector<std::string>{"paris/45", "pari/45"}));
}

TEST(AnalexChaineIsolee, MotsGrammaticauxSeulement) {
  Liste a;
  a.Ajoute("de", 12);
  a.Ajoute("maison", 45);
  a.Ajoute("le", 53);
  a.Ajoute("a", 151);  // a verb other than «avoir» and «être»
  a.analex.EcarteLecturesChaine(a.lectures, kdt::ChaineN("x"), 10);
  EXPECT_EQ(a.Actives(), (std::vector<std::string>{"de/12", "le/53"}));
  EXPECT_EQ(a.lectures.size(), 2u);
  // Any other kind keeps them all.
  Liste b;
  b.Ajoute("de", 12);
  b.Ajoute("maison", 45);
  b.analex.EcarteLecturesChaine(b.lectures, kdt::ChaineN("x"), 9);
  EXPECT_EQ(b.lectures.size(), 2u);
}
