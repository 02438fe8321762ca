// The parser's imposed word combinations: which registered combinations are
// imposed, the words they allow, the chart's reaction and the relaxation.
#include <gtest/gtest.h>

#include "analyse/analyseur_test_commun.h"
#include "analyse/combinaisons_analyseur.h"
#include "mots/fabrique_mots_test.h"

using essai::ParseurEssai;

namespace {

// A combination of word 1 (dependent) over [d1, f1) with word 2 over [d2, f2).
CombiAnalyse Paire(std::int32_t mot1, int d1, int f1, std::int32_t mot2, int d2, int f2, float score,
                   std::uint32_t drapeaux = 0) {
  CombiAnalyse c(mot1, mot2, static_cast<std::uint16_t>(d1), static_cast<std::uint16_t>(f1),
                 static_cast<std::uint16_t>(d2), static_cast<std::uint16_t>(f2), 0, 0, 151, 45, mot2, mot1,
                 static_cast<std::uint16_t>(d2), static_cast<std::uint16_t>(d1), 81, 0);
  c.score = c.scoreBase = score;
  c.drapeaux = drapeaux;
  return c;
}

// «mange une pomme»: four token positions, the chart emptied for hand-made trees.
struct Cas {
  ParseurEssai p{{"il", "mange", "une", "pomme"}};
  Analyseur* a = nullptr;
  std::vector<std::unique_ptr<Mot>> mots;

  Cas() {
    p.Analyse();
    a = &p.analyseur();
    a->PrepareSegment(&p.controle, &p.segment());
  }
  Mot* Lecture(std::int32_t noMot, int debut, int fin = -1, std::uint16_t categorie = 45) {
    mots.emplace_back(essai::Lecture<Mot>(nullptr, "x", categorie, {}, debut, fin < 0 ? debut + 1 : fin, 0, noMot));
    return mots.back().get();
  }
  CombiAnalyse* Registre(const CombiAnalyse& c) {
    CombiAnalyse* r = a->CreeCombinaison(c, 0);
    bool change = false;
    a->AjouteCombinaison(r, 0, &change);
    EXPECT_TRUE(change);
    return r;
  }
  bool Permis(std::int32_t noMot, int debut, int fin = -1) {
    return a->MotCompatibleAvecCombinaisons(Lecture(noMot, debut, fin));
  }
};

}  // namespace

TEST(CombinaisonsAnalyseur, SansCombinaisonToutMotPasse) {
  Cas k;
  EXPECT_TRUE(k.Permis(7, 0));
  EXPECT_TRUE(k.a->LienCompatibleAvecImposees(nullptr, nullptr, 81));
  EXPECT_FALSE(k.a->RelacheCombinaisons());
  EXPECT_EQ(k.a->DonneCombinaisonsMot(k.Lecture(7, 0)), nullptr);
}

TEST(CombinaisonsAnalyseur, UneCombinaisonForteImposeSesDeuxMots) {
  Cas k;
  k.Registre(Paire(40, 3, 4, 20, 1, 2, 2000));
  k.a->ChoisitCombinaisons();
  EXPECT_TRUE(k.Permis(40, 3));
  EXPECT_FALSE(k.Permis(41, 3));
  EXPECT_TRUE(k.Permis(20, 1));
  EXPECT_FALSE(k.Permis(21, 1));
  // A reading over a wider span is not refused by an alternative inside it,
  // nor one the analyser made for recovery (origin 10).
  EXPECT_TRUE(k.Permis(41, 2, 4));
  Mot* reprise = k.Lecture(41, 3);
  reprise->MetsOrigine(10);
  EXPECT_TRUE(k.a->MotCompatibleAvecCombinaisons(reprise));
  EXPECT_TRUE(k.Permis(99, 0));  // unconstrained position
}

TEST(CombinaisonsAnalyseur, UneCombinaisonFaibleNimposeRienSeule) {
  Cas k;
  k.Registre(Paire(40, 3, 4, 20, 1, 2, 1000));
  k.a->ChoisitCombinaisons();
  EXPECT_TRUE(k.Permis(41, 3));
}

// The score of a later combination against the first allowed word, 3000, of
// another combination over the same word positions.
TEST(CombinaisonsAnalyseur, DominanceDuPremierMotPermis) {
  struct {
    float score;
    bool imposeSonMot;      // its own word 42 becomes allowed at position 3
    bool laissePremierMot;  // the first combination's word 40 stays allowed there
  } cas[] = {{1000, true, true}, {700, false, true}, {9000, true, true}, {13000, true, false}};
  for (const auto& c : cas) {
    Cas k;
    k.Registre(Paire(40, 3, 4, 20, 1, 2, 3000));
    k.Registre(Paire(42, 3, 4, 22, 0, 1, c.score));
    k.a->ChoisitCombinaisons();
    EXPECT_EQ(k.Permis(42, 3), c.imposeSonMot) << c.score;
    EXPECT_EQ(k.Permis(40, 3), c.laissePremierMot) << c.score;
  }
}

TEST(CombinaisonsAnalyseur, EnregistrementEtRecherche) {
  Cas k;
  CombiAnalyse* c = k.Registre(Paire(40, 3, 4, 20, 1, 2, 500));
  EXPECT_EQ(k.a->TrouveCombinaison(Paire(40, 3, 4, 20, 1, 2, 0), 0), c);
  EXPECT_EQ(k.a->TrouveCombinaison(Paire(40, 3, 4, 20, 1, 2, 0), 1), nullptr);
  EXPECT_EQ(k.a->TrouveCombinaison(Paire(41, 3, 4, 20, 1, 2, 0), 0), nullptr);
  k.a->AjouteCombinaisonMot(c, 3);
  const Liste<CombiAnalyse>* l = k.a->DonneCombinaisonsMot(k.Lecture(40, 3));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->DonnePremier(), c);
  k.a->RetireCombinaisonMot(c, 3);
  EXPECT_EQ(k.a->DonneCombinaisonsMot(k.Lecture(40, 3)), nullptr);
  bool change = false;
  k.a->RetireCombinaison(c, 0, &change);
  EXPECT_TRUE(change);
  EXPECT_EQ(k.a->TrouveCombinaison(*c, 0), nullptr);
  // A new segment forgets everything.
  k.Registre(Paire(40, 3, 4, 20, 1, 2, 2000));
  k.a->PrepareSegment(&k.p.controle, &k.p.segment());
  k.a->ChoisitCombinaisons();
  EXPECT_TRUE(k.Permis(41, 3));
}

// The chart sets aside the one-word trees an imposition refuses, and a
// relaxation that drops the imposition brings them back.
TEST(CombinaisonsAnalyseur, ArbresEcartesPuisRepris) {
  Cas k;
  ContexteAnalyse* c = k.p.contexte();
  Tas* tas = &k.a->DonneTas();
  auto* autre = new (tas) SArbre(c, k.Lecture(41, 3), tas);
  auto* impose = new (tas) SArbre(c, k.Lecture(40, 3), tas);
  k.a->AjouteArbreADebut(autre, 0);
  k.a->AjouteArbreADebut(impose, 0);
  k.Registre(Paire(40, 3, 4, 20, 1, 2, 2000));
  k.a->ChoisitCombinaisons();
  bool change = false;
  k.a->ActualiseArbres(&change);
  EXPECT_FALSE(change);
  EXPECT_TRUE(autre->ATraitSyntaxique(34));
  EXPECT_FALSE(impose->ATraitSyntaxique(34));
  EXPECT_FALSE(k.a->DonneArbresCommencantA(3).EstMembre(autre));
  EXPECT_TRUE(k.a->DonneArbresCommencantA(3).EstMembre(impose));
  EXPECT_TRUE(k.a->RelacheCombinaisons());
  EXPECT_TRUE(k.a->DonneArbresCommencantA(3).EstMembre(autre));
  EXPECT_TRUE(k.Permis(41, 3));
  EXPECT_FALSE(k.a->RelacheCombinaisons());  // nothing left to drop
}

TEST(CombinaisonsAnalyseur, ToujoursImposeeMemeSousLeSeuil) {
  Cas k;
  // Flag 0x100: imposed whatever the threshold, never counted in the lowest
  // imposed score, so the relaxation cannot drop it.
  k.Registre(Paire(40, 3, 4, 20, 1, 2, 2000, 0x100));
  k.a->ChoisitCombinaisons();
  EXPECT_FALSE(k.Permis(41, 3));
  EXPECT_FALSE(k.a->RelacheCombinaisons());
  EXPECT_FALSE(k.Permis(41, 3));
}

TEST(CombinaisonsAnalyseur, ExceptionsDesMotsPermis) {
  Cas k;
  std::uint32_t drapeaux = 0x2;
  const MotCombi m(40, 0, 3, 4, 2000, &drapeaux);
  EXPECT_TRUE(PermetMotMalgreMotCombi(&m, k.Lecture(41, 3, 4, 4)));    // a preposition
  EXPECT_FALSE(PermetMotMalgreMotCombi(&m, k.Lecture(41, 3, 4, 45)));  // a noun
  drapeaux = 0;
  EXPECT_FALSE(PermetMotMalgreMotCombi(&m, k.Lecture(41, 3, 4, 4)));
}

// A strong combination binds its head word to its dependent: a tree of the
// head word alone is refused, one that holds the dependent passes.
TEST(CombinaisonsAnalyseur, TeteLieeASonDependant) {
  Cas k;
  ContexteAnalyse* c = k.p.contexte();
  Tas* tas = &k.a->DonneTas();
  auto* pomme = new (tas) SArbre(c, k.Lecture(40, 3), tas);
  auto* mange = new (tas) SArbre(c, k.Lecture(20, 1, 2, 151), tas);
  k.a->AjouteArbreADebut(pomme, 0);
  k.a->AjouteArbreADebut(mange, 0);
  k.Registre(Paire(40, 3, 4, 20, 1, 2, 2000));
  k.a->ChoisitCombinaisons();
  EXPECT_FALSE(k.a->LienCompatibleAvecImposees(nullptr, mange, 0));
  SArbre* groupe = mange->RattacheGardantTraits(c, pomme, 81, tas);
  EXPECT_TRUE(k.a->LienCompatibleAvecImposees(nullptr, groupe, 0));
  EXPECT_TRUE(k.a->LienCompatibleAvecImposees(nullptr, pomme, 0));  // the dependent's own word is free
}

// The link checks of a new tree against the imposed combinations: in mode 0
// only the link to the dependant just attached is checked, and a dependant
// of category 692 ends a subtree check with success.
TEST(CombinaisonsAnalyseur, ControlesDesLiensDUnNouvelArbre) {
  Cas k;
  ContexteAnalyse* c = k.p.contexte();
  Tas* tas = &k.a->DonneTas();
  auto arbre = [&](std::int32_t noMot, int debut, std::uint16_t categorie) {
    return new (tas) SArbre(c, k.Lecture(noMot, debut, debut + 1, categorie), tas);
  };
  k.a->AjouteArbreADebut(arbre(40, 3, 45), 0);  // the imposition restricts links only where the chart has trees
  k.Registre(Paire(40, 3, 4, 20, 1, 2, 2000));
  k.a->ChoisitCombinaisons();
  // «mange» is bound to word 40: a link to anything else is refused.
  SArbre* avecUne = arbre(20, 1, 151)->RattacheGardantTraits(c, arbre(60, 2, 53), 81, tas);
  SArbre* une = avecUne->DonneDernierDependantDroite();
  EXPECT_FALSE(avecUne->VerifieNouveauLien(c, une, 0));
  EXPECT_TRUE(avecUne->VerifieNouveauLien(c, nullptr, 0));  // no link is the new one: none checked
  EXPECT_FALSE(avecUne->VerifieNouveauLien(c, nullptr, 1));
  EXPECT_FALSE(avecUne->VerifieArbre(c));
  SArbre* avecPomme = arbre(20, 1, 151)->RattacheGardantTraits(c, arbre(40, 3, 45), 81, tas);
  EXPECT_TRUE(avecPomme->VerifieArbre(c));

  // Under «il», the word 41 at position 3 is refused; a 692 dependant met
  // first stops the walk before it.
  for (bool marque : {false, true}) {
    SArbre* il = arbre(30, 0, 113);
    if (marque) il = il->RattacheGardantTraits(c, arbre(50, 1, 692), 62, tas);
    SArbre* n = il->RattacheGardantTraits(c, arbre(41, 3, 45), 81, tas);
    EXPECT_EQ(n->VerifieArbre(c), marque);
  }
}

// Once the recovery has reached stage 10, a new combination still enters the
// position tables but no longer the records, so it imposes nothing.
TEST(CombinaisonsAnalyseur, ApresLEtape10RienNestEnregistre) {
  ParseurEssai p{{"il", "mange", "une", "pomme"}};
  for (int i = 0; i < 4; ++i) p.Lecture("x", 45, i, i + 1);  // no rule: no whole tree, every stage runs
  p.Analyse();
  Analyseur& a = p.analyseur();
  ASSERT_GE(a.DonneEtapeRelance(), 10);
  CombiAnalyse* c = a.CreeCombinaison(Paire(40, 3, 4, 20, 1, 2, 2000), 0);
  bool change = false;
  a.AjouteCombinaison(c, 0, &change);
  EXPECT_FALSE(change);
  EXPECT_EQ(a.TrouveCombinaison(*c, 0), c);
  a.ChoisitCombinaisons();
  const std::unique_ptr<Mot> autre(essai::Lecture<Mot>(nullptr, "x", 45, {}, 3, 4, 0, 41));
  EXPECT_TRUE(a.MotCompatibleAvecCombinaisons(autre.get()));
}
