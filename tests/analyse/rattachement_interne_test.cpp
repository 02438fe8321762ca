// The search for a chart tree where the dependent already hangs inside the
// head tree, along its facing edge.
#include <gtest/gtest.h>

#include "analyse/analyseur_test_commun.h"

using essai::ParseurEssai;

namespace {

// «voit le chat noir»: the head «voit[81: chat[122: le]]» on the left, the
// dependent «noir»; the chart may hold «chat[122: le, 25: noir]».
struct CasDroite {
  ParseurEssai p{{"voit", "le", "chat", "noir"}};
  Analyseur* a = nullptr;
  ContexteAnalyse* c = nullptr;
  Tas* tas = nullptr;
  SArbre* voit = nullptr;
  SArbre* le = nullptr;
  SArbre* chat = nullptr;
  SArbre* noir = nullptr;
  SArbre* groupe = nullptr;  // chat[122: le]
  SArbre* tete = nullptr;    // voit[81: groupe]

  CasDroite() {
    p.Analyse();
    a = &p.analyseur();
    a->PrepareSegment(&p.controle, &p.segment());
    c = p.contexte();
    tas = &a->DonneTas();
    voit = Mot("voit", 151, 0);
    le = Mot("le", 53, 1);
    chat = Mot("chat", 45, 2);
    noir = Mot("noir", 51, 3);
    groupe = chat->RattacheGardantTraits(c, le, 122, tas);
    tete = voit->RattacheGardantTraits(c, groupe, 81, tas);
  }
  SArbre* Mot(const char* texte, std::uint16_t categorie, int i) {
    auto* n = new (tas) SArbre(c, p.Lecture(texte, categorie, i, i + 1), tas);
    a->AjouteArbreADebut(n, 0);
    return n;
  }
  // A chart tree: the group with the dependent added (relation of the
  // determiner link as given, weight as given).
  SArbre* Interne(std::uint16_t relationDeterminant, std::uint8_t poids) {
    SArbre* g = chat->RattacheGardantTraits(c, le, relationDeterminant, tas);
    SArbre* t = g->RattacheGardantTraits(c, noir, 25, tas);
    t->poids = poids;
    a->AjouteArbreADebut(t, 0);
    return t;
  }
  SArbre* Cherche(std::uint8_t w = 128) {
    return tete->ChercheRattachementInterneDroite(c, tete, noir, w, 1, 25, true);
  }
};

}  // namespace

TEST(RattachementInterne, ArbreDuChartAvecLeDependantAjoute) {
  CasDroite k;
  EXPECT_EQ(k.Cherche(), nullptr);  // nothing in the chart yet
  SArbre* t = k.Interne(122, 128);
  EXPECT_EQ(k.Cherche(), t);
}

TEST(RattachementInterne, PoidsMinimalEtLiensRepetes) {
  {
    // The inner node weighs 128, w = 128: a tree of 100 is too light, but
    // with w = 96 the floor is 96.
    CasDroite k;
    SArbre* t = k.Interne(122, 100);
    EXPECT_EQ(k.Cherche(128), nullptr);
    EXPECT_EQ(k.Cherche(96), t);
  }
  {
    // The determiner hangs by another relation: not the same inner node.
    CasDroite k;
    k.Interne(123, 128);
    EXPECT_EQ(k.Cherche(), nullptr);
  }
}

TEST(RattachementInterne, LienFigeSousLaTeteSeulement) {
  {
    CasDroite k;
    k.Interne(122, 128);
    k.tete->liens[0].indicateurs |= kLienFige;
    EXPECT_EQ(k.Cherche(), nullptr);
  }
  {
    // A fixed link below the top does not stop the descent: in «voit[81:
    // le[41: chat]]» the fixed link of «chat» is passed and the tree of
    // «chat» with «noir» is found.
    CasDroite k;
    SArbre* chatNoir = k.chat->RattacheGardantTraits(k.c, k.noir, 25, k.tas);
    k.a->AjouteArbreADebut(chatNoir, 0);
    SArbre* leChat = k.le->RattacheGardantTraits(k.c, k.chat, 41, k.tas);
    leChat->liens[0].indicateurs |= kLienFige;
    k.tete = k.voit->RattacheGardantTraits(k.c, leChat, 81, k.tas);
    EXPECT_EQ(k.Cherche(), chatNoir);
  }
  {
    // Relation 40 is passed over without trying its node: in «voit[81:
    // le[40: chat]]» only «chat»'s own dependents would be tried.
    CasDroite k;
    SArbre* chatNoir = k.chat->RattacheGardantTraits(k.c, k.noir, 25, k.tas);
    k.a->AjouteArbreADebut(chatNoir, 0);
    SArbre* leChat = k.le->RattacheGardantTraits(k.c, k.chat, 40, k.tas);
    k.tete = k.voit->RattacheGardantTraits(k.c, leChat, 81, k.tas);
    EXPECT_EQ(k.Cherche(), nullptr);
  }
}

TEST(RattachementInterne, ArbreRefusantLeDependant) {
  // A found tree of a category that takes no dependent here is not accepted.
  CasDroite k;
  SArbre* t = k.Interne(122, 128);
  t->MetsCategorie(500);
  EXPECT_EQ(k.Cherche(), nullptr);
}

TEST(RattachementInterne, TeteADroite) {
  // «très grand chat»: head «chat[1: grand]» on the right, dependent «très»;
  // the chart holds «grand[25: très]».
  ParseurEssai p{{"très", "grand", "chat"}};
  p.Analyse();
  Analyseur& a = p.analyseur();
  a.PrepareSegment(&p.controle, &p.segment());
  ContexteAnalyse* c = p.contexte();
  Tas* tas = &a.DonneTas();
  auto mot = [&](const char* t, std::uint16_t categorie, int i) {
    auto* n = new (tas) SArbre(c, p.Lecture(t, categorie, i, i + 1), tas);
    a.AjouteArbreADebut(n, 0);
    return n;
  };
  SArbre* tres = mot("très", 35, 0);
  SArbre* grand = mot("grand", 51, 1);
  SArbre* chat = mot("chat", 45, 2);
  SArbre* tete = chat->RattacheGardantTraits(c, grand, 1, tas);
  EXPECT_EQ(tete->ChercheRattachementInterneGauche(c, tete, tres, 128, 1, 25), nullptr);
  SArbre* t = grand->RattacheGardantTraits(c, tres, 25, tas);
  a.AjouteArbreADebut(t, 0);
  EXPECT_EQ(tete->ChercheRattachementInterneGauche(c, tete, tres, 128, 1, 25), t);
  // A first left link flagged as lying inside the tree is passed over.
  tete->liens[0].indicateurs |= kLienInterne;
  EXPECT_EQ(tete->ChercheRattachementInterneGauche(c, tete, tres, 128, 1, 25), nullptr);
}

// A rule asking for the inside attachment: a found inner tree refuses the
// pair for now and is handed back, unless it has syntactic trait 100 or 117.
TEST(RattachementInterne, RegleRefuseeSaufArbreMarque) {
  for (unsigned trait : {0u, 100u, 117u}) {
    CasDroite k;
    SArbre* t = k.Interne(122, 128);
    if (trait) t->MetsTraitSyntaxique(trait, true);
    Regle dedans = essai::RegleEssai(151, 51, 25, true);
    dedans.code |= 1u << 30;  // inside-attachment kind 1
    std::uint8_t aTest = 0;
    SArbre* interne = nullptr;
    k.c->ReinitialiseEtat();
    const bool accepte = k.a->TesteRegle(&dedans, k.tete, k.noir, &aTest, &interne);
    EXPECT_EQ(accepte, trait != 0) << trait;
    EXPECT_EQ(interne, trait ? nullptr : t) << trait;
  }
}
