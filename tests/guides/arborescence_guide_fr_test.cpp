/*
 * Checks the French guide tree at two levels: the static node table read slot by slot, and the
 * shared tree that navigates over it. The first tests pin the table's exact totals, its terminator
 * and some notable rows, so adding or moving a node changes the expected numbers. The later ones
 * go through the tree for parents, children, look-ups and article filtering by word. The last one
 * checks that two threads get the same tree.
 */
#include "guides/arborescence_guide_fr.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "constantes/articles_guides.h"
#include "guides/noeuds_guide_fr.h"
#include "verbule/contexte_perso.h"

namespace {

const ArborescenceGuideImpl& Arbre() { return *DonneArborescenceGuideFR(); }

TEST(NoeudsGuideFR, FormeDeLaTable) {
  const ArborescenceGuideImpl& a = Arbre();
  std::map<int, int> parNiveau;
  std::set<int> numeros;
  std::set<std::string> identifiants;
  int drapeaux = 0, avecEnfants = 0, feuilles = 0;
  std::map<int, int> produits;
  // The loop stops before the terminator and default slots, which are checked separately after it.
  for (unsigned i = 0; i < kNbNoeudsGuideArticlesFR; ++i) {
    const NoeudGuideImpl& n = NoeudsGuideFR[i];
    ++parNiveau[a.DonneNiveau(n)];
    numeros.insert(n.DonneNoArticle());
    std::string id = n.DonneIdentifiant();
    // Identifiers are lowered before being counted because look-up by name ignores case: two that
    // differ only in case would collide. The cast to unsigned char is needed since tolower is
    // undefined for negative values.
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    identifiants.insert(id);
    drapeaux += n.Drapeau();
    ++produits[n.DonneProduits().masque];
    const bool enfants = !a.DonneEnfants(n).empty();
    // The root is counted by level, number and product but not as a section or a leaf, hence 165 +
    // 1068 = 1233, one less than the 1234 nodes.
    if (i == 0) continue;
    avecEnfants += enfants;
    feuilles += !enfants;
    // A node has a file name exactly when it has no children, so a section never opens a page
    // itself.
    EXPECT_EQ(enfants, n.NomFichier().empty()) << n.DonneIdentifiant();
    if (enfants) {
      EXPECT_FALSE(n.Drapeau()) << n.DonneIdentifiant();
    }
    // The French and English guide fills the end of the table, from slot 1161 on; a node inserted
    // before it shifts this limit.
    EXPECT_EQ(n.EstFrancaisAnglais(), i >= 1161) << i;
    for (const IdArticle& v : n.VoirAussi()) {
      EXPECT_EQ(v.langue, 1);
      // Stops before the next line dereferences a missing node. A see-also link must lead to an
      // existing article in language 1, and to a leaf, not a section.
      ASSERT_NE(a.TrouveNoeud(v.numero), nullptr) << v.numero;
      EXPECT_TRUE(a.DonneEnfants(*a.TrouveNoeud(v.numero)).empty());
    }
    for (const IdArticle& e : n.Equivalents()) EXPECT_EQ(e.langue, 2);
  }
  // Both sets are as large as the table, so no number and no identifier occurs twice.
  EXPECT_EQ(numeros.size(), 1234u);
  EXPECT_EQ(identifiants.size(), 1234u);
  // Nodes per depth, root at 0: 1 + 14 + 256 + 589 + 335 + 28 + 11 = 1234. The product counts
  // below add up to the same total.
  EXPECT_EQ(parNiveau, (std::map<int, int>{{0, 1}, {1, 14}, {2, 256}, {3, 589}, {4, 335}, {5, 28}, {6, 11}}));
  EXPECT_EQ(drapeaux, 537);
  EXPECT_EQ(avecEnfants, 165);
  EXPECT_EQ(feuilles, 1068);
  EXPECT_EQ(produits, (std::map<int, int>{{1, 4}, {2, 13}, {3, 1217}}));
  // The terminator and the two default slots come after the nodes.
  EXPECT_EQ(NoeudsGuideFR[1234].DonneNoArticle(), 0);
  EXPECT_STREQ(NoeudsGuideFR[1234].DonneIdentifiant(), "");
  EXPECT_EQ(NoeudsGuideFR[1236].DonneIdentifiant(), nullptr);
  // Gaps in the numbering: a look-up of an unused number must return null, not a neighbouring
  // node.
  for (int libre : {1, 128, 295, 399, 1339, 1559, 1763, 1842}) EXPECT_EQ(a.TrouveNoeud(libre), nullptr) << libre;
}

TEST(NoeudsGuideFR, GuidesEtLignesParticulieres) {
  struct Guide {
    unsigned slot;
    int numero;
    const char16_t* titre;
    int equivalent, pageTitre, equivalentPage;
    const char16_t* fichierPage;
  };
  // Each guide is followed in the next slot by its title page. For example slot 3 holds guide 928
  // and slot 4 its page 1843, whose parent is 928. The guide has the title and the page has the
  // file name.
  const Guide guides[] = {
      {3, 928, u"Orthographe", 1, 1843, 1844, u"Titre_Orthographe"},
      {719, 991, u"Rédaction", 7, 1857, 1856, u"Titre_Redaction"},
      {809, 1002, u"Typographie", 8, 1855, 1858, u"Titre_Typographie"},
      {1017, 1014, u"Points de langue", 11, 1859, 1860, u"Titre_PointsdeLangue"},
      {1161, 1677, u"Français et anglais", 1809, 1678, 1811, u"Titre_FrancaisEtAnglais"},
  };
  for (const Guide& g : guides) {
    const NoeudGuideImpl& r = NoeudsGuideFR[g.slot];
    const NoeudGuideImpl& t = NoeudsGuideFR[g.slot + 1];
    EXPECT_EQ(r.DonneNoArticle(), g.numero);
    EXPECT_EQ(r.DonneNoParent(), 0);
    EXPECT_EQ(r.Titre(), g.titre);
    ASSERT_EQ(r.Equivalents().size(), 1u);
    EXPECT_EQ(r.Equivalents()[0], (IdArticle{2, g.equivalent}));
    EXPECT_EQ(t.DonneNoArticle(), g.pageTitre);
    EXPECT_EQ(t.DonneNoParent(), g.numero);
    EXPECT_TRUE(t.Titre().empty());
    EXPECT_EQ(t.NomFichier(), g.fichierPage);
    EXPECT_EQ(t.DonneProduits().masque, 2);
    EXPECT_EQ(t.Equivalents(), (std::vector<IdArticle>{{2, g.equivalentPage}}));
  }
  EXPECT_EQ(NoeudsGuideFR[0].Titre(), u"?");
  EXPECT_EQ(NoeudsGuideFR[1].NomFichier(), u"NUL_ArticleInexistant");
  EXPECT_EQ(NoeudsGuideFR[2].NomFichier(), u"NUL_ArticleInexistantEN");
  const ArborescenceGuideImpl& a = Arbre();
  // The comparison is exact: this title needs a no-break space before the colon, written as an
  // escape to keep it visible.
  EXPECT_EQ(a.TrouveNoeud(1189)->Titre(), u"Plumeral\u00a0: une référence");
  EXPECT_EQ(a.TrouveNoeud(898)->Titre(), u"Plumeral Tivane : une référence");
  // The list is compared in order, and shows that one article can have several equivalents in
  // language 2.
  EXPECT_EQ(a.TrouveNoeud(guides::G_MajusBase)->Equivalents(), (std::vector<IdArticle>{{2, 1671}, {2, 1572}}));
  EXPECT_EQ(a.TrouveNoeud(guides::G_PDL108AdjAdverbialement)->VoirAussi(),
            (std::vector<IdArticle>{{1, 1619}, {1, 1618}}));
}

TEST(ArborescenceGuideFR, NavigationGenerale) {
  const ArborescenceGuideImpl& a = Arbre();
  ContextePerso contexte("fr");
  EXPECT_EQ(&a, DonneArborescenceGuideFR());
  EXPECT_EQ(a.DonneRacine().DonneNoArticle(), 0);
  EXPECT_EQ(a.DonneGuidePrincipal(guides::G_PDL01Icone)->DonneNoArticle(), guides::Guide_PDL);
  EXPECT_EQ(a.DonneGuidePrincipal(guides::FREtEN_Gramm_PronCompl_ClitEn)->DonneNoArticle(),
            guides::Guide_FrancaisEtAnglais);
  // The root belongs to no guide, so the answer is null and callers must test it before use.
  EXPECT_EQ(a.DonneGuidePrincipal(0), nullptr);
  EXPECT_EQ(a.DonneGuidePrincipal(5), nullptr);
  EXPECT_EQ(a.GuideHistorique().DonneNoArticle(), 1020);
  EXPECT_EQ(a.GuidePhonetique().DonneNoArticle(), 1206);
  EXPECT_EQ(a.GuideTypographie().DonneNoArticle(), 1002);
  EXPECT_EQ(a.GuideFrancaisAnglais(contexte)->DonneNoArticle(), 1677);
  EXPECT_EQ(a.DonneNomGuide(1014), u"Points de langue");
  EXPECT_EQ(a.DonnePremiereFeuille(contexte)->DonneNoArticle(), guides::T_Orthographe);
  // The name is found whatever its case. A miss gives 0, which is also the root's number, so 0
  // cannot be read as a found article.
  EXPECT_EQ(a.TrouveNoArticle(u"g_pdl01icone"), guides::G_PDL01Icone);
  EXPECT_EQ(a.TrouveNoArticle(u"G_Nulle_Part"), 0);
  // A section with the article prefix, and the table order of Points de langue.
  const auto& refBiblio = a.DonneEnfants(*a.TrouveNoeud(guides::G_RefBiblio));
  ASSERT_EQ(refBiblio.size(), 1u);
  EXPECT_STREQ(refBiblio[0]->DonneIdentifiant(), "G_RefPlumeral");
  const auto& pdl = a.DonneEnfants(*a.TrouveNoeud(guides::Guide_PDL));
  ASSERT_EQ(pdl.size(), 143u);
  // Children keep the table order, with the title page first and the introduction after it.
  EXPECT_STREQ(pdl[0]->DonneIdentifiant(), "T_PointsdeLangue");
  EXPECT_STREQ(pdl[1]->DonneIdentifiant(), "G_PDLIntro");
  EXPECT_EQ(a.TrouveNosArticles(u"Titre_Style"), std::list<int>{1853});
  EXPECT_TRUE(a.DonneEquivalents(contexte, 5).empty());
}

TEST(ArborescenceGuideFR, ArticlesInexistantsEtGuidesNommes) {
  const ArborescenceGuideImpl& a = Arbre();
  EXPECT_EQ(a.DonneNoArticleInexistant(eLangueAnglais), 1332);
  // Only English has its own "no such article" page; the other values tried, 0 and 7 included,
  // fall back to 1560.
  for (int l : {0, 1, 7}) EXPECT_EQ(a.DonneNoArticleInexistant(static_cast<eLangue>(l)), 1560);
  EXPECT_TRUE(a.EstPointDeLangue(guides::G_PDL01Icone));
  // The guide's own node counts as part of it, not just the articles below.
  EXPECT_TRUE(a.EstPointDeLangue(guides::Guide_PDL));
  EXPECT_FALSE(a.EstPointDeLangue(guides::G_Orthographe));
  EXPECT_FALSE(a.EstPointDeLangue(5));
  for (int n : {259, 285, 400, 1067, 1068, 1069, 1020, 1206, guides::T_Historique, guides::G_Contraction})
    EXPECT_TRUE(a.EstArticleAbrevHistoireOuPhonetique(n)) << n;
  for (int n : {guides::G_PDL01Icone, guides::M_Det, 1560, 5})
    EXPECT_FALSE(a.EstArticleAbrevHistoireOuPhonetique(n)) << n;
}

TEST(ArborescenceGuideFR, FiltreArticlePourMot) {
  struct Cas {
    int article;
    const char16_t* mot;
    int sorte;
    bool garde;
  };
  // garde is true when the article is kept for that word. The outcome depends on all three inputs:
  // article 148 is kept for "la" with sorte 0 but dropped with 4, and with sorte 0 article 158 is
  // kept for "la" but dropped for "le". An empty word, or an ordinary one such as "chat", keeps
  // article 500 with sorte 4.
  const Cas cas[] = {
      {1031, u"de", 0, false},    {146, u"de", 3, false},    {146, u"d", 4, true},   {153, u"d", 0, false},
      {500, u"langue", 4, false}, {500, u"langue", 1, true}, {148, u"la", 0, true},  {148, u"la", 4, false},
      {158, u"la", 0, true},      {158, u"le", 0, false},    {543, u"le", 0, true},  {543, u"les", 0, false},
      {404, u"les", 0, true},     {810, u"là", 2, true},     {500, u"la", 0, false}, {500, u"", 4, true},
      {500, u"chat", 4, true},    {146, u"La", 4, true},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Arbre().FiltreArticlePourMot(c.article, kdt::UniChaine(c.mot), c.sorte), c.garde)
        << kdt::UniChaine(c.mot).PreteUTF8() << " " << c.article << " " << c.sorte;
}

TEST(ArborescenceGuideFR, UnSeulArbreEntreFils) {
  // Each thread writes only its own element and both are joined before the reads, so no lock is
  // needed.
  ArborescenceGuideImpl* vus[2] = {};
  std::thread f1([&] { vus[0] = DonneArborescenceGuideFR(); });
  std::thread f2([&] { vus[1] = DonneArborescenceGuideFR(); });
  f1.join();
  f2.join();
  EXPECT_EQ(vus[0], vus[1]);
  // Needed besides the equality, which two null pointers would also satisfy.
  EXPECT_NE(vus[0], nullptr);
}

}  // namespace
