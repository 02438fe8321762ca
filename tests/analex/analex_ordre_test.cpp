// Cleaning and ordering of the readings of an isolated text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analex/analex.h"
#include "mots/fabrique_mots_test.h"
#include "mots/mot.h"

namespace {

struct Lectures {
  Lectures() : analex(nullptr) { analex.Reinitialise(); }
  ~Lectures() {
    for (Mot* m : liste) delete m;
  }
  Mot* Ajoute(const std::string& forme, std::uint8_t ecart, std::uint16_t categorie = 45,
              const std::string& texte = "") {
    auto* m = new Mot;
    m->Initialise(0, 1, kdt::ChaineN(forme), kdt::ChaineN(texte.empty() ? forme : texte), ecart, nullptr);
    m->MetsCategorie(categorie);
    liste.push_back(m);
    return m;
  }
  std::vector<std::string> Ordonne(const std::string& texte) {
    analex.OrdonneLectures(liste, kdt::ChaineN(texte), false);
    std::vector<std::string> formes;
    for (Mot* m : liste) formes.push_back(m->DonneChaine().PreteUTF8() + "/" + std::to_string(m->DonneCategorie()));
    return formes;
  }
  Analex analex;
  ListeMots liste;
};

}  // namespace

TEST(AnalexOrdre, CoupureParEcartEtLongueur) {
  Lectures a;
  a.Ajoute("maison", 0);
  a.Ajoute("maisons", 3);
  a.Ajoute("raisonnable", 9);  // 0 + 7 < 9: eliminated, then removed
  EXPECT_EQ(a.Ordonne("maison"), (std::vector<std::string>{"maison/45", "maisons/45"}));

  // Form and long text 4 characters shorter than the text: removed; 3: kept.
  Lectures b;
  b.Ajoute("abcd", 1, 45, "abcd");
  b.Ajoute("abcde", 1, 51, "abcde");
  EXPECT_EQ(b.Ordonne("abcdefgh"), (std::vector<std::string>{"abcde/51"}));
}

TEST(AnalexOrdre, ExactitudeEtAffixes) {
  // A reading without correction goes before a corrected one, whatever the category.
  Lectures a;
  a.Ajoute("port", 1, 45);
  a.Ajoute("pots", 0, 151);
  EXPECT_EQ(a.Ordonne("pots"), (std::vector<std::string>{"pots/151", "port/45"}));

  // At equal cost the form equal to the text comes first (the typed text
  // differs from the looked-up text, as after an article split).
  Lectures b;
  b.Ajoute("Lyon", 0, 45, "x");
  b.Ajoute("lyon", 0, 45, "x");
  b.Ajoute("lyon", 0, 68, "x");
  EXPECT_EQ(b.Ordonne("Lyon"), (std::vector<std::string>{"Lyon/45", "lyon/68", "lyon/45"}));
  // Without such a match the collation puts the lower-case form first.
  Lectures e;
  e.Ajoute("Lyon", 0, 45, "x");
  e.Ajoute("lyon", 0, 45, "x");
  EXPECT_EQ(e.Ordonne("lyons"), (std::vector<std::string>{"lyon/45", "Lyon/45"}));

  // A text starting with a hyphen sends the prefix readings after the
  // others, one ending with a hyphen the suffix readings.
  Lectures c;
  c.Ajoute("-ci", 0, 2);
  c.Ajoute("-ci", 0, 3);
  c.Ajoute("-ci", 0, 35);
  EXPECT_EQ(c.Ordonne("-ci"), (std::vector<std::string>{"-ci/3", "-ci/35", "-ci/2"}));
  Lectures d;
  d.Ajoute("anti-", 0, 3);
  d.Ajoute("anti-", 0, 2);
  EXPECT_EQ(d.Ordonne("anti-"), (std::vector<std::string>{"anti-/2", "anti-/3"}));
}

TEST(AnalexOrdre, ParticipeEliminantLaFormeVerbale) {
  Lectures a;
  Mot* verbe = a.Ajoute("mangé", 0, 151);
  verbe->MetsDrapeauMorpho2(true);
  a.Ajoute("mangé", 0, 205);
  EXPECT_EQ(a.Ordonne("mangé"), (std::vector<std::string>{"mangé/205"}));
}

TEST(AnalexOrdre, RangDuLexeme) {
  // The more usual lexeme goes first, before the category preference.
  for (int rangAdverbe : {80, 10}) {
    Lectures a;
    for (auto [categorie, rang] : {std::pair{45, 90 - rangAdverbe}, std::pair{35, rangAdverbe}}) {
      InfoFormeLexie f = essai::Forme("pas", static_cast<std::uint16_t>(categorie), 100 + categorie);
      f->InfoMot->OctetSigne = static_cast<std::int8_t>(rang);
      auto* m = new Mot;
      m->Initialise(0, 1, kdt::ChaineN("pas"), kdt::ChaineN("pas"), 0,
                    essai::NouvelleLexie(&a.analex, f, static_cast<std::uint16_t>(categorie)));
      a.liste.push_back(m);
    }
    const std::vector<std::string> attendu =
        rangAdverbe == 80 ? std::vector<std::string>{"pas/35", "pas/45"} : std::vector<std::string>{"pas/45", "pas/35"};
    EXPECT_EQ(a.Ordonne("pas"), attendu) << rangAdverbe;
  }
  // A long form does not go before a short one.
  Lectures b;
  b.Ajoute("chatons", 1);
  b.Ajoute("chat", 1);
  EXPECT_EQ(b.Ordonne("chta"), (std::vector<std::string>{"chat/45", "chatons/45"}));
}
