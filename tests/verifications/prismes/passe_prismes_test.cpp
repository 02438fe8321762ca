// The prism pass over a parsed tree: part-of-speech, group, function,
// participle and gender prisms, and the category and relation tables.
#include "verifications/prismes/passe_prismes.h"

#include <gtest/gtest.h>

#include <vector>

#include "analyse/analyseur.h"
#include "analyse/analyseur_test_commun.h"
#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "verbule/res_analyse.h"
#include "verifications/prismes/bornes_prismes.h"

namespace {

using essai::ParseurEssai;
using essai::RegleEssai;

// Runs the prism pass on short parsed sentences and compares the bounds it writes, and checks the
// lookups from category and relation to prism. A trial parser receives rules and readings, its
// retained analysis supplies the tree, and the pass or the bound writers append messages to a
// list. Those messages are reduced to plain values of start, end and prism, which the tests can
// compare directly. Ends are exclusive: the second of three words is 1 to 2.
struct Borne {
  int debut, fin;
  IdPrisme prisme;
  bool operator==(const Borne&) const = default;
};

// Keeps the order of the list, so an index or back() on the result refers to the same message as
// in the source.
std::vector<Borne> Bornes(const std::vector<BornePrismeMsg*>& bornes) {
  std::vector<Borne> r;
  for (const BornePrismeMsg* b : bornes) r.push_back({b->DonnePremier(), b->DonneFin(), b->DonnePrisme()});
  return r;
}

bool Contient(const std::vector<Borne>& bornes, Borne b) {
  for (const Borne& x : bornes)
    if (x == b) return true;
  return false;
}

TEST(TablesPrismes, CategoriesEtRelations) {
  // The two enumerations stay apart: category 94 has framework prism 51,
  // category 69 the module's prism 51.
  EXPECT_EQ(DonneIdPrismePourCategorie(94), IdPrisme(ePrisme{51}));
  EXPECT_EQ(DonneIdPrismePourCategorie(69), IdPrisme(ePrismeFR::NumerauxCardinaux));
  EXPECT_NE(DonneIdPrismePourCategorie(94), DonneIdPrismePourCategorie(69));
  EXPECT_EQ(DonneIdPrismePourCategorie(45), IdPrisme(ePrismeFR::NomsCommuns));
  EXPECT_EQ(DonneIdPrismePourCategorie(512), IdPrisme(ePrismeFR::VerbauxPropParticipiales));
  // Category 2 lies inside the range counted below and still has no prism; 763 is the first number
  // after that range. Both must give the empty identifier.
  EXPECT_EQ(DonneIdPrismePourCategorie(2), IdPrisme());
  EXPECT_EQ(DonneIdPrismePourCategorie(763), IdPrisme());
  EXPECT_EQ(DonneIdPrismePourRelation(295), IdPrisme(ePrismeFR::Sujets));
  EXPECT_EQ(DonneIdPrismePourRelation(66), IdPrisme());
  EXPECT_EQ(DonneIdPrismePourRelation(65), IdPrisme(ePrismeFR::ComplAdverbiaux));
  EXPECT_EQ(DonneIdPrismePourRelation(0), IdPrisme());
  EXPECT_EQ(DonneIdPrismePourRelation(336), IdPrisme());
  int categories = 0, relations = 0;
  // Each true adds 1, so the totals pin the whole tables: an entry added or lost changes 299 or 41
  // even when no single case above names it.
  for (std::uint16_t c = 0; c < 763; ++c) categories += !DonneIdPrismePourCategorie(c).EstVide();
  for (std::uint16_t r = 0; r < 336; ++r) relations += !DonneIdPrismePourRelation(r).EstVide();
  EXPECT_EQ(categories, 299);
  EXPECT_EQ(relations, 41);
}

TEST(PassePrismes, LeChatDort) {
  // The two rules give the tree its shape: 151 governs 45 by relation 295, and 45 governs 53 by
  // relation 122. The verb thus becomes the root.
  ParseurEssai p({"le", "chat", "dort"}, {RegleEssai(45, 53, 122, false), RegleEssai(151, 45, 295, false)});
  p.Lecture("le", 53, 0, 1);
  p.Lecture("chat", 45, 1, 2);
  p.Lecture("dort", 151, 2, 3);
  ResultatAnalyseur* r = p.Analyse();
  ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
  SArbre* racine = r->DonneAnalyseRetenue()->arbre;
  ASSERT_NE(racine, nullptr);
  std::vector<BornePrismeMsg*> liste;
  PasseResultatPrismes(racine, p.contexte(), *r, liste);
  const std::vector<Borne> b = Bornes(liste);
  EXPECT_TRUE(Contient(b, {0, 1, ePrismeFR::DeterminantsAutres}));
  EXPECT_TRUE(Contient(b, {1, 2, ePrismeFR::NomsCommuns}));
  EXPECT_TRUE(Contient(b, {2, 3, ePrismeFR::VerbesSansAuxiliaire}));
  // These two prisms are counted because Contient would still succeed if the pass wrote the same
  // bound twice.
  int sujets = 0, principaux = 0;
  for (const Borne& x : b) {
    EXPECT_LT(x.debut, x.fin);
    sujets += x.prisme == IdPrisme(ePrismeFR::Sujets);
    principaux += x.prisme == IdPrisme(ePrismeFR::VerbauxVerbesPrincipaux);
  }
  EXPECT_EQ(sujets, 1);
  EXPECT_EQ(principaux, 1);
  // Nothing is written for the determiner's link, a function without prism.
  for (const Borne& x : b) EXPECT_FALSE(x.prisme == IdPrisme(ePrismeFR::Epithetes));
}

TEST(PassePrismes, GenresSelonLaCategorie) {
  const struct {
    const char* mot;
    std::uint16_t categorie;
    bool accepte;
  } cas[] = {{"chat", 45, true}, {"premiers", 73, false}, {"Paris", 68, false}, {"nous", 110, false}};
  for (const auto& k : cas) {
    // A sentence of one word makes the retained tree a single node, which can then hang on a link
    // without a parent.
    ParseurEssai p({k.mot});
    Mot* m = p.Lecture(k.mot, k.categorie, 0, 1);
    ResultatAnalyseur* r = p.Analyse();
    ASSERT_NE(r->DonneAnalyseRetenue(), nullptr) << k.mot;
    Maman lien{nullptr, r->DonneAnalyseRetenue()->arbre, 0, 0, 0};
    EXPECT_EQ(AccepteGenre(lien, m), k.accepte) << k.mot;
  }
  // An empty link with a null word must be answered with false, not dereferenced.
  Maman vide;
  EXPECT_FALSE(AccepteGenre(vide, nullptr));
}

// Bounds of a node and a word: plain without error information; a bound
// with an extract (options 17) names for an infinitive clause its
// conjugated verb, and the node's own head word when it has none.
TEST(BornesPrismes, BornesDUnNoeud) {
  ParseurEssai p({"le", "chat", "dort"}, {RegleEssai(45, 53, 122, false), RegleEssai(151, 45, 295, false)});
  p.Lecture("le", 53, 0, 1);
  p.Lecture("chat", 45, 1, 2);
  p.Lecture("dort", 151, 2, 3);
  ResultatAnalyseur* r = p.Analyse();
  ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
  SArbre* dort = r->DonneAnalyseRetenue()->arbre;
  ASSERT_NE(dort, nullptr);
  SArbre* chat = dort->DonneDependant(295);
  ASSERT_NE(chat, nullptr);
  std::vector<BornePrismeMsg*> liste;
  // The output refers to liste and does not copy it, so each call below is visible there at once.
  SortiePrismes sortie{*r, liste};
  // Kind 15 leaves out the dependants: «le chat» would start at 0, but the bound for chat starts
  // at 1.
  AjouteBornePrismeNoeud(sortie, chat, 15, IdPrisme(ePrismeFR::Sujets));
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0]->DonneOptions(), 0);
  EXPECT_EQ(liste[0]->DonneMsg(), nullptr);
  EXPECT_EQ(Bornes(liste)[0], (Borne{1, 2, ePrismeFR::Sujets}));  // kind 15: the head word
  AjouteBornePrismeExtraitsNoeud(sortie, dort, 15, IdPrisme(ePrismeFR::VerbauxPropInfinitives));
  AjouteBornePrismeExtraitsNoeud(sortie, chat, 15, IdPrisme(ePrismeFR::VerbauxPropInfinitives));
  ASSERT_EQ(liste.size(), 3u);
  // Index 0 still holds the plain bound, so the two bounds with extracts are at 1 (dort) and 2
  // (chat).
  EXPECT_EQ(liste[1]->DonneOptions(), 17);
  EXPECT_EQ(liste[1]->DonneExtraits(), (std::vector<ExtraitPhrase>{{2, 3, kRoleMotDuGroupe}}));
  EXPECT_EQ(liste[2]->DonneExtraits(), (std::vector<ExtraitPhrase>{{1, 2, kRoleMotDuGroupe}}));
  AjouteBornePrismeMot(sortie, chat->mot, IdPrisme(ePrismeFR::NomsCommuns));
  EXPECT_EQ(Bornes(liste).back(), (Borne{1, 2, ePrismeFR::NomsCommuns}));
}

}  // namespace
