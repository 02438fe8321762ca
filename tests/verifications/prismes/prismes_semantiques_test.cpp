// The semantic-filter prisms: weights and bands, word classes, the prism of
// a weighted word, and the vexing-word count of a segment.
#include <gtest/gtest.h>

#include <vector>

#include "analyse/analyseur.h"
#include "analyse/analyseur_test_commun.h"
#include "analyse/sarbre.h"
#include "mots/fabrique_mots_test.h"
#include "verbule/res_analyse.h"
#include "verifications/prismes/passe_prismes.h"
#include "verifications/prismes/prismes_semantiques.h"

namespace {

using essai::ParseurEssai;
using essai::RegleEssai;

// Checks how a percentage stored on a word becomes a weight, how the weight falls into a band, and
// which prism the pass then writes. A helper builds a one-word sentence whose lexeme carries the
// trait, parses it and returns the bounds. Framework and module prisms are numbered separately, so
// the numbers expected here are wrapped as framework identifiers.
IdPrisme Cadre(std::uint16_t n) { return IdPrisme(ePrisme{n}); }

TEST(PrismesSemantiques, BandesDePoids) {
  // The values sit on both sides of each cut: 45 and 46, 64 and 65, 96 and 97, 109 and 110.
  const std::pair<int, int> cas[] = {{0, 0},  {45, 0}, {46, 1},  {64, 1},  {65, 2},
                                     {96, 2}, {97, 3}, {109, 3}, {110, 4}, {128, 4}};
  for (auto [poids, bande] : cas) EXPECT_EQ(BandeDePoids(poids), bande) << poids;
}

// A one-word tree whose word carries the weighted trait, with a percentage
// item when `pourcentage` is not 0.
struct MotPondere {
  ParseurEssai p;
  Mot* mot = nullptr;
  MotPondere(const char* texte, std::uint16_t categorie, std::uint16_t trait, int pourcentage) : p({texte}) {
    mot = p.Lecture(texte, categorie, 0, 1);
    InfoFormeLexie f = mot->DonneInfoForme();
    std::vector<ValeurTrait::Entree> items;
    // With 0 the list stays empty but the trait is still attached, which the reader takes as full
    // weight, 128.
    if (pourcentage) {
      ValeurTrait::Entree e;
      e.typeCle = ValeurTrait::Entree::kEntier;
      e.entier = 2312;
      e.valeur = ValeurTrait::Entier(pourcentage);
      items.push_back(e);
    }
    // The attribute has to be on the form before the lexeme is initialised from it, or the copy
    // would lack the trait.
    essai::AjouteAttribut(f, trait, ValeurTrait::Liste(items));
    mot->DonneLexie()->InitialiseDepuisForme(nullptr, f->Forme, categorie, f);  // the lexeme copies its attributes
  }
  std::vector<BornePrismeMsg*> Prismes() {
    ResultatAnalyseur* r = p.Analyse();
    std::vector<BornePrismeMsg*> liste;
    // Without a retained analysis the list comes back empty, so a failed parse shows up as a
    // missing prism.
    if (r->DonneAnalyseRetenue()) PasseResultatPrismes(r->DonneAnalyseRetenue()->arbre, p.contexte(), *r, liste);
    return liste;
  }
};

bool APrisme(const std::vector<BornePrismeMsg*>& l, IdPrisme prisme) {
  for (const BornePrismeMsg* b : l)
    if (b->DonnePrisme() == prisme) return true;
  return false;
}

TEST(PrismesSemantiques, PoidsLuDuPourcentage) {
  // The weight is the percentage of 128: 50 gives 64 and 75 gives 96.
  const std::pair<int, int> cas[] = {{50, 64}, {75, 96}, {100, 128}, {0, 128}};
  for (auto [pourcentage, poids] : cas) {
    MotPondere m("fort", 51, 2391, pourcentage);
    ResultatAnalyseur* r = m.p.Analyse();
    ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
    Maman lien{nullptr, r->DonneAnalyseRetenue()->arbre, 0, 0, 0};
    bool d1 = false, d2 = false;
    std::uint8_t lu = 0;
    EXPECT_TRUE(LisValeurSemantique(m.p.contexte(), lien, 2391, &d1, &lu, &d2)) << pourcentage;
    EXPECT_EQ(lu, poids) << pourcentage;
    // The word carries trait 2391 alone, so asking for 2392 must fail.
    EXPECT_FALSE(LisValeurSemantique(m.p.contexte(), lien, 2392, &d1, &lu, &d2));
  }
}

TEST(PrismesSemantiques, PrismeParClasseEtBande) {
  // A strong noun of weight 100 (78 %): 98 + 5 × 2 + 3; a weak adverb of
  // weight 40; a positive adjective at full weight.
  const struct {
    const char* texte;
    std::uint16_t categorie, trait;
    int pourcentage, prisme;
  } cas[] = {{"colosse", 45, 2391, 78, 111}, {"peu", 35, 2392, 32, 77}, {"superbe", 51, 2390, 0, 179}};
  // For «colosse», 78 % of 128 is 99.84, inside band 3 (97 to 109), hence 111. For «peu», 32 % is
  // 40.96, below 46 and so in band 0.
  for (const auto& c : cas) {
    MotPondere m(c.texte, c.categorie, c.trait, c.pourcentage);
    const std::vector<BornePrismeMsg*> l = m.Prismes();
    EXPECT_TRUE(APrisme(l, Cadre(static_cast<std::uint16_t>(c.prisme)))) << c.texte;
  }
  // Without a weighted trait, no semantic prism.
  ParseurEssai p({"table"});
  p.Lecture("table", 45, 0, 1);
  ResultatAnalyseur* r = p.Analyse();
  ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
  std::vector<BornePrismeMsg*> liste;
  PasseResultatPrismes(r->DonneAnalyseRetenue()->arbre, p.contexte(), *r, liste);
  for (const BornePrismeMsg* b : liste) {
    const std::uint16_t n = b->DonnePrisme().Numero();
    // The module test comes first because a module prism may also have a number between 72 and 199
    // without being semantic.
    EXPECT_FALSE(!b->DonnePrisme().EstDuModule() && n >= 72 && n <= 199) << n;
  }
}

}  // namespace
