// The parser of one segment on hand-made lattices: chart, duplicates,
// floors, choice, fallback tree, work budget, driver codes, bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analyse/analyseur.h"
#include "analyse/analyseur_etendues.h"
#include "analyse/analyseur_test_commun.h"
#include "analyse/index_regles.h"
#include "analyse/regles_tests.h"
#include "analyse/sarbre.h"
#include "kdt/exceptions.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

VERBULE_TEST_REGLE_A_ECRIRE(RegleEssaiNonEcrite)

using essai::ParseurEssai;
using essai::RegleEssai;

// «le» 53, «chat» 45, «dort» 151: a determiner rule, a subject rule, and a
// wildcard determiner rule that builds the same tree again.
std::vector<Regle> ReglesLeChatDort() {
  return {RegleEssai(45, 53, 122, false), RegleEssai(151, 45, 295, false), RegleEssai(45, 1023, 122, false)};
}

TEST(Analyseur, ArbreDUnLattisFait) {
  ParseurEssai p({"le", "chat", "dort"}, ReglesLeChatDort());
  p.Lecture("le", 53, 0, 1);
  p.Lecture("chat", 45, 1, 2, 96);
  p.Lecture("dort", 151, 2, 3);
  ResultatAnalyseur* r = p.Analyse();
  const AnalyseCandidate* retenue = r->DonneAnalyseRetenue();
  ASSERT_NE(retenue, nullptr);
  EXPECT_FALSE(retenue->force);
  EXPECT_TRUE(retenue->complet);
  const SArbre* racine = retenue->arbre;
  EXPECT_EQ(racine->mot->DonneChaine(), kdt::ChaineN("dort"));
  EXPECT_EQ(racine->DonneCategorie(), 151);
  EXPECT_EQ(racine->DonneDebut(), 0);
  EXPECT_EQ(racine->DonneFin(), 3);
  EXPECT_EQ(racine->poids, 96);  // 128 × 96 >> 7
  ASSERT_EQ(racine->nbLiens, 1);
  EXPECT_EQ(racine->liens[0].relation, 295);
  EXPECT_EQ(racine->liens[0].indicateurs, kLienAGauche);
  const SArbre* chat = racine->liens[0].dependant;
  EXPECT_EQ(chat->DonneDebut(), 0);
  EXPECT_EQ(chat->DonneFin(), 2);
  EXPECT_TRUE(chat->EstDetermine());
  ASSERT_EQ(chat->nbLiens, 1);
  EXPECT_EQ(chat->liens[0].relation, 122);
  EXPECT_EQ(chat->liens[0].indicateurs, kLienAGauche);
  EXPECT_EQ(chat->liens[0].dependant->mot->DonneChaine(), kdt::ChaineN("le"));
  // The wildcard rule built «le chat» a second time: discarded, so only the
  // word and one «le chat» start at 0.
  EXPECT_EQ(p.analyseur().DonneArbresCommencantA(0).DonneNombre(), 2);
  EXPECT_EQ(p.analyseur().DonneCandidats().DonneNombre(), 1);
}

TEST(Analyseur, DependantADroite) {
  ParseurEssai p({"dort", "bien"}, {RegleEssai(151, 35, 30, true)});
  p.Lecture("dort", 151, 0, 1);
  p.Lecture("bien", 35, 1, 2);
  const SArbre* racine = p.Analyse()->DonneArbreRetenu();
  ASSERT_NE(racine, nullptr);
  ASSERT_EQ(racine->nbLiens, 1);
  EXPECT_EQ(racine->liens[0].indicateurs, kLienADroite);
  EXPECT_EQ(racine->DonneFin(), 2);
}

// The parser notes a link of relation 210 or 211 made in the segment (the
// coordination checks skip their searches for them without one), and forgets
// it with the next segment.
TEST(Analyseur, RelationsDeDirectionNotees) {
  for (auto [relation, notee] : {std::pair{210, true}, {211, true}, {30, false}}) {
    ParseurEssai p({"nord", "est"}, {RegleEssai(45, 35, static_cast<std::uint16_t>(relation), true)});
    p.Lecture("nord", 45, 0, 1);
    p.Lecture("est", 35, 1, 2);
    const SArbre* racine = p.Analyse()->DonneArbreRetenu();
    ASSERT_NE(racine, nullptr);
    ASSERT_EQ(racine->nbLiens, 1);
    EXPECT_EQ(p.analyseur().ARelationDirection(), notee) << relation;
    p.controle.syntaxeRestante = 0;
    p.Analyse();
    EXPECT_FALSE(p.analyseur().ARelationDirection()) << relation;
  }
}

TEST(Analyseur, DoublonRejeteEtTasRecule) {
  ParseurEssai p({"le", "chat"}, {RegleEssai(45, 53, 122, false)});
  p.Lecture("le", 53, 0, 1);
  p.Lecture("chat", 45, 1, 2);
  ASSERT_NE(p.Analyse()->DonneArbreRetenu(), nullptr);
  Analyseur& a = p.analyseur();
  SArbre* mot = a.DonneArbresCommencantA(1).DonnePremier();
  Tas& tas = a.DonneTas();
  const MarqueTas marque = MarqueTas::Prends(tas);
  const std::size_t avant = tas.DonneTailleUtilisee();
  mot->poids = 96;
  SArbre* copie = mot->Copie(p.contexte(), &tas);
  copie->MetsTraitSyntaxique(36, true);  // ignored by the comparison
  copie->poids = 128;                     // so is the weight: the first tree stays
  SArbre* existant = nullptr;
  EXPECT_FALSE(a.AjouteArbre(copie, marque, true, 0, nullptr, &existant));
  EXPECT_EQ(existant, mot);
  EXPECT_EQ(mot->poids, 96);
  EXPECT_EQ(tas.DonneTailleUtilisee(), avant);
}

TEST(Analyseur, SeuilsDeTraitementSuccessifs) {
  ParseurEssai p({"x"});
  p.controle.arret = false;
  p.Analyse();
  // After the segment: replay the recovery on an empty chart.
  Analyseur& a = p.analyseur();
  a.PrepareSegment(&p.controle, &p.segment());
  std::vector<int> seuils = {a.DonneSeuilTraitement()};
  int code = 0;
  while ((code = a.Relance()) == 0) seuils.push_back(a.DonneSeuilTraitement());
  EXPECT_EQ(code, kRienDePlus);
  EXPECT_EQ(seuils, (std::vector<int>{112, 96, 76, 57, 32, 19}));
  EXPECT_EQ(a.DonneEtapeRelance(), 14);
}

struct CasSeuil {
  std::uint8_t poids;
  std::uint8_t seuil;
};

TEST(Analyseur, SeuilDAcceptation) {
  for (CasSeuil c : {CasSeuil{40, 28}, CasSeuil{25, 19}, CasSeuil{10, 19}, CasSeuil{128, 116}}) {
    ParseurEssai p({"x"});
    p.Lecture("x", 45, 0, 1, c.poids);
    p.Analyse();
    EXPECT_EQ(p.analyseur().DonneSeuilAcceptation(), c.seuil) << int(c.poids);
  }
}

// A result that gives each accepted candidate a score, in order.
struct ResultatNote : ResultatAnalyseur {
  ResultatNote(Segment* s, CtrlCorr* c, std::vector<std::uint8_t> scores)
      : ResultatAnalyseur(s, c), scores_(std::move(scores)) {}
  void ConstruisResultat(ContexteAnalyse*, AnalyseCandidate* c, std::uint8_t) override {
    if (i_ < scores_.size()) c->score = scores_[i_++];
  }
  std::vector<std::uint8_t> scores_;
  std::size_t i_ = 0;
};

std::vector<std::uint8_t> ScoresGardes(const std::vector<std::uint8_t>& scores,
                                       std::vector<std::initializer_list<unsigned>> traits = {}) {
  ParseurEssai p({"x"});
  for (std::size_t i = 0; i < scores.size(); ++i)
    p.Lecture("x", 45, 0, 1, 128, i < traits.size() ? traits[i] : std::initializer_list<unsigned>{});
  p.analyseur().MetsFabriqueResultat(
      [&](Segment* s, CtrlCorr* c, Analyseur*) { return new ResultatNote(s, c, scores); });
  ResultatAnalyseur* r = p.Analyse();
  std::vector<std::uint8_t> gardes;
  if (r->DonneAnalyseRetenue()) gardes.push_back(r->DonneAnalyseRetenue()->score);
  for (AnalyseCandidate* c : r->DonneAlternatives())
    if (c != r->DonneAnalyseRetenue()) gardes.push_back(c->score);
  return gardes;
}

TEST(Analyseur, ChoixParScore) {
  EXPECT_EQ(ScoresGardes({100, 90, 87}), (std::vector<std::uint8_t>{100, 90}));
  EXPECT_EQ(ScoresGardes({12, 0}), (std::vector<std::uint8_t>{12, 0}));
  // Trait 122 somewhere: those with 121 without 122 go.
  EXPECT_EQ(ScoresGardes({100, 99, 98}, {{122}, {121}, {121, 122}}), (std::vector<std::uint8_t>{100, 98}));
  EXPECT_EQ(ScoresGardes({100, 99}, {{}, {121}}), (std::vector<std::uint8_t>{100, 99}));
}

// The retained tree is evaluated again from the trait sets it had when it
// was recorded (undoing an evaluation rewrites them), and everything the
// replay changed is put back afterwards.
TEST(Analyseur, RejoueEvaluationDepuisLesTraitsEnregistres) {
  ParseurEssai p({"le", "chat", "dort"}, ReglesLeChatDort());
  p.Lecture("le", 53, 0, 1);
  p.Lecture("chat", 45, 1, 2, 96);
  p.Lecture("dort", 151, 2, 3);
  AnalyseCandidate* retenue = const_cast<AnalyseCandidate*>(p.Analyse()->DonneAnalyseRetenue());
  ASSERT_NE(retenue, nullptr);
  SArbre* racine = retenue->arbre;
  SArbre* chat = racine->liens[0].dependant;
  racine->MetsTraitSyntaxique(100, true);
  chat->MetsTraitSyntaxique(101, true);
  const std::uint8_t poids = racine->poids, score = retenue->score;
  int appels = 0;
  p.analyseur().RejoueEvaluation(retenue, [&] {
    ++appels;
    EXPECT_FALSE(racine->ATraitSyntaxique(100));
    EXPECT_FALSE(chat->ATraitSyntaxique(101));
    EXPECT_EQ(retenue->arbre, racine);
  });
  EXPECT_EQ(appels, 1);
  EXPECT_TRUE(racine->ATraitSyntaxique(100));
  EXPECT_TRUE(chat->ATraitSyntaxique(101));
  EXPECT_EQ(racine->poids, poids);
  EXPECT_EQ(retenue->score, score);
}

TEST(Analyseur, ArbreDeSecoursSansRegle) {
  ParseurEssai p({"le", "chat", "dort"});
  p.Lecture("le", 53, 0, 1);
  p.Lecture("chat", 45, 1, 2);
  p.Lecture("dort", 151, 2, 3);
  ResultatAnalyseur* r = p.Analyse();
  const AnalyseCandidate* retenue = r->DonneAnalyseRetenue();
  ASSERT_NE(retenue, nullptr);
  EXPECT_TRUE(retenue->force);
  EXPECT_EQ(p.analyseur().DonneCodeAnalyse(), kAnalyseFinie);
  EXPECT_EQ(p.analyseur().DonneEtapeRelance(), 14);
  const SArbre* racine = retenue->arbre;
  EXPECT_EQ(racine->mot->DonneChaine(), kdt::ChaineN("le"));
  EXPECT_EQ(racine->DonneFin(), 3);
  ASSERT_EQ(racine->nbLiens, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(racine->liens[i].relation, 1);
    EXPECT_EQ(racine->liens[i].indicateurs, kLienRelation1 | kLienADroite);
  }
  EXPECT_EQ(racine->liens[0].dependant->mot->DonneChaine(), kdt::ChaineN("chat"));
  EXPECT_EQ(racine->liens[1].dependant->mot->DonneChaine(), kdt::ChaineN("dort"));
}

// The words «a b c» of p (category 45) entered in its chart as word trees,
// the segment ready for a fallback tree.
std::array<SArbre*, 3> MotsAuTableau(ParseurEssai& p) {
  p.Analyse();
  Analyseur& a = p.analyseur();
  a.PrepareSegment(&p.controle, &p.segment());
  std::array<SArbre*, 3> mots{};
  const char* textes[] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i) {
    mots[static_cast<std::size_t>(i)] =
        new (&a.DonneTas()) SArbre(p.contexte(), p.Lecture(textes[i], 45, i, i + 1), &a.DonneTas());
    a.AjouteArbreADebut(mots[static_cast<std::size_t>(i)], 0);
  }
  return mots;
}

// t with d attached by relation r, a new tree of p's arena.
SArbre* Relie(ParseurEssai& p, SArbre* t, SArbre* d, std::uint16_t r) {
  return t->RattacheGardantTraits(p.contexte(), d, r, &p.analyseur().DonneTas());
}

TEST(Analyseur, FragmentsDeSecoursSelonLEtape) {
  // At position 0 a tree over [0, 2) and the word; the longer one wins when
  // built at stage 0 and loses when built at stage 11 (factor 0.2).
  for (std::uint32_t passe : {0u, 11u}) {
    ParseurEssai p({"a", "b", "c"});
    const std::array<SArbre*, 3> mots = MotsAuTableau(p);
    Analyseur& a = p.analyseur();
    SArbre* ab = Relie(p, mots[0], mots[1], 7);
    ab->passe = passe;
    a.AjouteArbreADebut(ab, 0);
    SArbre* secours = a.ConstruisArbreDeSecours(0, 3);
    ASSERT_NE(secours, nullptr);
    ASSERT_EQ(secours->nbLiens, 2);
    EXPECT_EQ(secours->liens[0].relation, passe == 0 ? 7 : 1);
    EXPECT_EQ(secours->liens[1].relation, 1);
    EXPECT_EQ(secours->liens[1].dependant, mots[2]);
  }
}

// A fragment with a trait the compatibility of trees reads (88) is no
// fallback fragment: the words stand alone.
TEST(Analyseur, FragmentDeSecoursSansTraitDeCompatibilite) {
  for (bool trait : {false, true}) {
    ParseurEssai p({"a", "b", "c"});
    const std::array<SArbre*, 3> mots = MotsAuTableau(p);
    Analyseur& a = p.analyseur();
    SArbre* ab = Relie(p, mots[0], mots[1], 7);
    if (trait) ab->traits.Mets(MasqueTrait(88), true);
    a.AjouteArbreADebut(ab, 0);
    SArbre* secours = a.ConstruisArbreDeSecours(0, 3);
    ASSERT_NE(secours, nullptr);
    ASSERT_GE(secours->nbLiens, 1);
    EXPECT_EQ(secours->liens[0].relation, trait ? 1 : 7) << trait;
  }
}

// Among fragments of equal value the one entered last is kept, whether a
// tree of the highest value passes or all of them fail (a longer tree
// holding trait 88 before them).
TEST(Analyseur, FragmentDeSecoursLeDernierAValeurEgale) {
  for (bool echecEnHaut : {false, true}) {
    ParseurEssai p({"a", "b", "c"});
    const std::array<SArbre*, 3> mots = MotsAuTableau(p);
    Analyseur& a = p.analyseur();
    SArbre* premier = Relie(p, mots[0], mots[1], 7);
    SArbre* dernier = Relie(p, mots[0], mots[1], 8);
    ASSERT_EQ(premier->poids, dernier->poids);
    a.AjouteArbreADebut(premier, 0);
    a.AjouteArbreADebut(dernier, 0);
    if (echecEnHaut) {
      SArbre* long3 = Relie(p, premier, mots[2], 9);
      long3->traits.Mets(MasqueTrait(88), true);
      a.AjouteArbreADebut(long3, 0);
    }
    SArbre* secours = a.ConstruisArbreDeSecours(0, 3);
    ASSERT_NE(secours, nullptr);
    ASSERT_EQ(secours->nbLiens, 2) << echecEnHaut;
    EXPECT_EQ(secours->liens[0].relation, 8) << echecEnHaut;
    EXPECT_EQ(secours->liens[1].dependant, mots[2]) << echecEnHaut;
  }
}

TEST(Analyseur, SecoursSansArbre) {
  ParseurEssai p({"a", "b"});
  p.Analyse();
  p.analyseur().PrepareSegment(&p.controle, &p.segment());
  EXPECT_EQ(p.analyseur().ConstruisArbreDeSecours(0, 2), nullptr);
}

TEST(Analyseur, UniciteDeLaRelation) {
  ParseurEssai p({"il", "il", "dort"}, {RegleEssai(151, 45, 295, false)});
  p.Analyse();
  Analyseur& a = p.analyseur();
  Tas* tas = &a.DonneTas();
  ContexteAnalyse* c = p.contexte();
  SArbre* dort = new (tas) SArbre(c, p.Lecture("dort", 151, 2, 3), tas);
  SArbre* il1 = new (tas) SArbre(c, p.Lecture("il", 45, 1, 2), tas);
  SArbre* il0 = new (tas) SArbre(c, p.Lecture("il", 45, 0, 1), tas);
  c->ReinitialiseEtat();
  c->categorieResultat = 151;
  SArbre* ilDort = new (tas) SArbre(c, dort, il1, 295, 0, false, false, false, false, tas);
  std::uint8_t aTest = 0;
  SArbre* interne = nullptr;
  EXPECT_TRUE(a.TesteRegle(p.regle(0), dort, il0, &aTest, &interne));
  EXPECT_FALSE(a.TesteRegle(p.regle(0), ilDort, il0, &aTest, &interne));
  ilDort->liens[0].indicateurs |= kLienStructureAcceptee;
  EXPECT_TRUE(a.TesteRegle(p.regle(0), ilDort, il0, &aTest, &interne));
}

TEST(Analyseur, RefuseParTraits) {
  ParseurEssai p({"a", "b"});
  p.Analyse();
  Analyseur& a = p.analyseur();
  Tas* tas = &a.DonneTas();
  ContexteAnalyse* c = p.contexte();
  SArbre* tete = new (tas) SArbre(c, p.Lecture("a", 151, 0, 1), tas);
  SArbre* dependant = new (tas) SArbre(c, p.Lecture("b", 45, 1, 2, 128, {26}), tas);
  const Regle sous25 = RegleEssai(151, 45, 25, true), sous68 = RegleEssai(151, 45, 68, true);
  EXPECT_TRUE(a.RefuseParTraits(&sous25, tete, dependant));
  EXPECT_FALSE(a.RefuseParTraits(&sous68, tete, dependant));
  // Head on the right: its trait 21 refuses, trait 20 does not.
  const Regle aDroite = RegleEssai(45, 151, 25, false);
  SArbre* t20 = new (tas) SArbre(c, p.Lecture("b", 45, 1, 2, 128, {20}), tas);
  SArbre* t21 = new (tas) SArbre(c, p.Lecture("b", 45, 1, 2, 128, {21}), tas);
  EXPECT_FALSE(a.RefuseParTraits(&aDroite, t20, tete));
  EXPECT_TRUE(a.RefuseParTraits(&aDroite, t21, tete));
}

// Categories of the heads a refusing test was asked about.
std::vector<std::uint16_t> tetesRefusees;
bool RefuseEnNotant(ContexteAnalyse*, SArbre* tete, SArbre*) {
  tetesRefusees.push_back(tete->DonneCategorie());
  return false;
}

TEST(Analyseur, ReglesARefusTotalSautees) {
  EXPECT_TRUE(EstTestRefusantTout(&RegleEssaiNonEcrite));
  EXPECT_FALSE(EstTestRefusantTout(&TesteToujoursVrai));
  EnregistreTestRefusantTout(&RefuseEnNotant);
  // «le chat»: the refusing rule's list (53, 45) comes before the wildcard
  // list (1023, 45) that attaches, and is not tried; «chat dort»: the last
  // rule of the pair, it is tried (and refuses).
  tetesRefusees.clear();
  ParseurEssai p({"le", "chat", "dort"},
                 {RegleEssai(45, 53, 122, false, &RefuseEnNotant), RegleEssai(45, 1023, 122, false),
                  RegleEssai(151, 45, 295, false, &RefuseEnNotant)});
  p.Lecture("le", 53, 0, 1);
  p.Lecture("chat", 45, 1, 2);
  p.Lecture("dort", 151, 2, 3);
  p.Analyse();
  EXPECT_EQ(std::count(tetesRefusees.begin(), tetesRefusees.end(), 45), 0);
  EXPECT_GE(std::count(tetesRefusees.begin(), tetesRefusees.end(), 151), 1);
  EXPECT_NE(p.analyseur().TrouveArbreCommencantA(
                0, [](SArbre* t) { return t->DonneFin() == 2; }, false),
            nullptr);
  // The table's flags follow the registered tests.
  if (!IndexReglesConstruit()) ConstruisIndexRegles();
  for (std::uint16_t i = 0; i < kNbRegles; ++i)
    ASSERT_EQ(EstRegleRefusantTout(i), TableRegles[i].test && EstTestRefusantTout(TableRegles[i].test)) << i;
}

// Heads a refusing test was asked about (a test not registered as refusing all).
std::vector<std::uint16_t> tetesEssayees;
bool RefuseEnNotantLaTete(ContexteAnalyse*, SArbre* tete, SArbre*) {
  tetesEssayees.push_back(tete->DonneCategorie());
  return false;
}

struct CasPaire {
  std::uint8_t poidsTete, poidsDependant;
  std::uint16_t categorieDependant;
  bool essayee;
};

// With no complete analysis the acceptance floor is 19: a pair whose weights
// multiply below it is not tried, unless the dependant is a bracketed
// stretch (its weight counts by its span); the work budget still counts a
// unit for each of the pair's rules.
TEST(Analyseur, PaireSousLeSeuilDAcceptation) {
  const auto analyse = [](const CasPaire& c, int nbRegles) {
    std::vector<Regle> regles(static_cast<std::size_t>(nbRegles),
                              RegleEssai(151, c.categorieDependant, 295, true, &RefuseEnNotantLaTete));
    ParseurEssai p({"a", "b"}, regles);
    p.Lecture("a", 151, 0, 1, c.poidsTete);
    p.Lecture("b", c.categorieDependant, 1, 2, c.poidsDependant);
    tetesEssayees.clear();
    p.Analyse();
    return p.analyseur().DonneTravail();
  };
  for (const CasPaire& c : {CasPaire{128, 40, 45, true}, CasPaire{61, 40, 45, true}, CasPaire{60, 40, 45, false},
                            CasPaire{40, 40, 45, false}, CasPaire{40, 40, 725, true}}) {
    const std::uint64_t travail = analyse(c, 3);
    EXPECT_EQ(!tetesEssayees.empty(), c.essayee) << int(c.poidsTete) << " " << int(c.poidsDependant);
    if (!c.essayee) {
      EXPECT_EQ(travail, analyse(c, 0) + 3) << int(c.poidsTete);
    }
  }
}

// A result that counts the candidates it builds.
struct ResultatCompte : ResultatAnalyseur {
  ResultatCompte(Segment* s, CtrlCorr* c, int* n) : ResultatAnalyseur(s, c), n_(n) {}
  void ConstruisResultat(ContexteAnalyse*, AnalyseCandidate*, std::uint8_t) override { ++*n_; }
  int* n_;
};

// «a b»: the tree of «b» read as 45 weighs 128; read as 46, 120, with a rule
// factor of 75 %: 90. After the first, the floor is 116: the second is
// recorded without being evaluated; alone, it is evaluated.
TEST(Analyseur, AnalyseSousLeSeuilNonEvaluee) {
  for (const bool meilleure : {true, false}) {
    ParseurEssai p({"a", "b"}, {RegleEssai(151, 45, 81, true), RegleEssai(151, 46, 81, true, nullptr, 96)});
    p.Lecture("a", 151, 0, 1);
    if (meilleure) p.Lecture("b", 45, 1, 2);
    p.Lecture("b", 46, 1, 2, 120);
    int construits = 0;
    p.analyseur().MetsFabriqueResultat(
        [&](Segment* s, CtrlCorr* c, Analyseur*) { return new ResultatCompte(s, c, &construits); });
    p.Analyse();
    EXPECT_EQ(p.analyseur().DonneCandidats().DonneNombre(), meilleure ? 2 : 1);
    EXPECT_EQ(construits, 1) << meilleure;
  }
}

// Trees entered at a position wait apart until its list is read: the search
// and the list give the same order (taken first, then weight, span, entry).
TEST(Analyseur, OrdreDesArbresEntres) {
  ParseurEssai p({"a", "b", "c"});
  p.Lecture("a", 45, 0, 1);
  p.Lecture("b", 45, 1, 2);
  p.Lecture("c", 45, 2, 3);
  p.Analyse();
  Analyseur& a = p.analyseur();
  Tas* tas = &a.DonneTas();
  ContexteAnalyse* c = p.contexte();
  std::vector<SArbre*> entres;
  auto entre = [&](std::uint8_t poids, int fin) {
    SArbre* t = new (tas) SArbre(c, p.Lecture("x", 45, 0, fin), tas);
    t->poids = poids;
    a.AjouteArbreADebut(t, a.DonneNbPrisA(0));
    entres.push_back(t);
    return t;
  };
  auto trouve = [&](auto predicat) { return a.TrouveArbreCommencantA(0, predicat, true); };
  SArbre* t1 = entre(100, 2);
  SArbre* t2 = entre(100, 1);
  SArbre* t3 = entre(90, 1);
  EXPECT_EQ(trouve([&](SArbre* t) { return t == t1 || t == t3; }), t1);
  ASSERT_GE(a.DonneArbresCommencantA(0).DonneNombre(), 3);  // merged
  SArbre* t4 = entre(100, 2);
  SArbre* t5 = entre(120, 3);
  SArbre* t6 = entre(100, 1);
  // Listed and waiting trees of equal rank: the listed one first.
  EXPECT_EQ(trouve([&](SArbre* t) { return t == t1 || t == t4; }), t1);
  EXPECT_EQ(trouve([&](SArbre* t) { return t == t2 || t == t6; }), t2);
  // A waiting tree of better rank comes before the listed ones.
  EXPECT_EQ(trouve([&](SArbre* t) { return t == t3 || t == t5; }), t5);
  EXPECT_EQ(trouve([&](SArbre* t) { return t == t4 || t == t6; }), t6);
  std::vector<SArbre*> ordre;
  for (SArbre* t : a.DonneArbresCommencantA(0))
    if (std::find(entres.begin(), entres.end(), t) != entres.end()) ordre.push_back(t);
  EXPECT_EQ(ordre, (std::vector<SArbre*>{t5, t2, t6, t1, t4, t3}));
  // The search by span keeps that order.
  EXPECT_EQ(a.TrouveArbreEntre(
                0, 2, [&](SArbre* t) { return t == t1 || t == t4; }, true),
            t1);
  EXPECT_EQ(a.TrouveArbreEntre(
                0, 1, [&](SArbre* t) { return t == t3 || t == t6; }, true),
            t6);
  EXPECT_EQ(a.TrouveArbreEntre(
                0, 1, [&](SArbre* t) { return t == t1; }, true),
            nullptr);
}

// The span index by head word: a search for one word (and for the links
// the inner-attachment search asks for) meets the trees of that word in the
// order of the whole span (taken first, in the order taken, then weight and
// entry), whatever the entries and takes.
TEST(Analyseur, EtenduesParMot) {
  ParseurEssai p({"a", "b"});
  p.Lecture("a", 45, 0, 1);
  p.Lecture("b", 45, 1, 2);
  p.Analyse();
  Tas* tas = &p.analyseur().DonneTas();
  ContexteAnalyse* c = p.contexte();
  const std::vector<Mot*> mots = {p.Lecture("x", 45, 0, 2), p.Lecture("y", 45, 0, 2), p.Lecture("z", 45, 0, 2)};
  std::vector<SArbre*> dependants;
  for (int i = 0; i < 3; ++i) {
    dependants.push_back(new (tas) SArbre(c, p.Lecture("d", 45, 0, 1), tas));
    dependants.back()->numero = 101 + i;
  }
  EtenduesAnalyse index(4);
  std::vector<SArbre*> entres, nonPris, pris;
  std::uint32_t alea = 12345;
  auto tire = [&alea](std::uint32_t n) {
    alea = alea * 1103515245u + 12345u;
    return (alea >> 16) % n;
  };
  const std::vector<std::function<bool(SArbre*)>> tests = {
      [](SArbre*) { return true; }, [](SArbre* t) { return t->poids % 20 == 0; },
      [&entres](SArbre* t) { return std::find(entres.begin(), entres.end(), t) - entres.begin() >= 10; }};
  std::vector<EtenduesAnalyse::Dependant> filtres;
  for (int numero = 101; numero <= 103; ++numero)
    for (bool enPremier : {false, true}) filtres.push_back({numero, enPremier});
  const auto accepte = [](SArbre* t, const EtenduesAnalyse::Dependant& d) {
    SArbre* x = d.enPremier ? t->DonnePremierDependantGauche() : t->DonneDernierDependantDroite();
    return x && x->numero == d.numero;
  };
  const EtenduesAnalyse::TestArbre parTest = [](SArbre* t, const void* d) {
    return (*static_cast<const std::function<bool(SArbre*)>*>(d))(t);
  };
  for (int etape = 0; etape < 120; ++etape) {
    if (nonPris.empty() || tire(3) != 0) {
      SArbre* t = new (tas) SArbre(c, mots[tire(3)], tas);
      t->poids = static_cast<std::uint8_t>(90 + 10 * tire(4));
      // Up to two links, each to the left or to the right.
      t->nbLiens = static_cast<std::uint8_t>(tire(3));
      t->liens = static_cast<LienArbre*>(tas->Donne(sizeof(LienArbre) * 2));
      for (int i = 0; i < t->nbLiens; ++i)
        t->liens[i] = {dependants[tire(3)], tire(2) ? kLienAGauche : kLienADroite, 45};
      index.Ajoute(t);
      entres.push_back(t);
      nonPris.push_back(t);
    } else {
      // The first not taken of the span most often, else any other.
      std::stable_sort(nonPris.begin(), nonPris.end(), [](SArbre* a, SArbre* b) { return a->poids > b->poids; });
      const std::size_t i = tire(2) ? 0 : tire(static_cast<std::uint32_t>(nonPris.size()));
      index.NotePris(nonPris[i]);
      pris.push_back(nonPris[i]);
      nonPris.erase(nonPris.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The whole span's order: the taken ones as taken, then by weight and entry.
    std::vector<SArbre*> ordre = nonPris;
    std::stable_sort(ordre.begin(), ordre.end(), [](SArbre* a, SArbre* b) { return a->poids > b->poids; });
    for (const auto& test : tests)
      for (bool seulementNonPris : {false, true}) {
        std::vector<SArbre*> attendus = seulementNonPris ? std::vector<SArbre*>{} : pris;
        attendus.insert(attendus.end(), ordre.begin(), ordre.end());
        const auto premier = std::find_if(attendus.begin(), attendus.end(), test);
        ASSERT_EQ(index.Trouve(0, 2, test, seulementNonPris), premier == attendus.end() ? nullptr : *premier) << etape;
        for (Mot* m : mots) {
          SArbre* attendu = index.Trouve(
              0, 2, [&](SArbre* t) { return t->mot == m && test(t); }, seulementNonPris);
          ASSERT_EQ(index.TrouveDuMot(0, 2, m, nullptr, parTest, &test, seulementNonPris), attendu) << etape;
          for (const EtenduesAnalyse::Dependant& d : filtres) {
            attendu = index.Trouve(
                0, 2, [&](SArbre* t) { return t->mot == m && accepte(t, d) && test(t); }, seulementNonPris);
            ASSERT_EQ(index.TrouveDuMot(0, 2, m, &d, parTest, &test, seulementNonPris), attendu) << etape;
          }
        }
        // No word: the whole span; another span is empty.
        ASSERT_EQ(index.TrouveDuMot(0, 2, nullptr, &filtres[3], parTest, &test, seulementNonPris),
                  index.Trouve(
                      0, 2, [&](SArbre* t) { return accepte(t, filtres[3]) && test(t); }, seulementNonPris));
        ASSERT_EQ(index.Trouve(0, 1, test, seulementNonPris), nullptr);
      }
  }
  // Whole-span order: the taken ones first.
  const std::function<bool(SArbre*)> tous = [](SArbre*) { return true; };
  EXPECT_NE(index.Trouve(0, 2, tous, false), index.Trouve(0, 2, tous, true));
  // Emptied, the spans and words are met again from nothing.
  index.Vide(4);
  EXPECT_EQ(index.Trouve(0, 2, tous, false), nullptr);
  EXPECT_EQ(index.TrouveDuMot(0, 2, mots[0], nullptr, parTest, &tous, false), nullptr);
  SArbre* t = new (tas) SArbre(c, mots[1], tas);
  index.Ajoute(t);
  EXPECT_EQ(index.TrouveDuMot(0, 2, mots[1], nullptr, parTest, &tous, false), t);
  EXPECT_EQ(index.TrouveDuMot(0, 2, mots[0], nullptr, parTest, &tous, false), nullptr);
  // A span grown past the kept size gives its storage back and fills again.
  for (std::size_t i = 0; i <= EtenduesAnalyse::kListeGardee; ++i) index.Ajoute(new (tas) SArbre(c, mots[0], tas));
  index.NotePris(t);
  index.Vide(4);
  index.Ajoute(t);
  EXPECT_EQ(index.TrouveDuMot(0, 2, mots[1], nullptr, parTest, &tous, true), t);
  EXPECT_EQ(index.Trouve(0, 2, tous, false), t);
}

TEST(Analyseur, ListesJokerEtClasse1) {
  // 134 is of class 1: no (1023, 45) list for a 134 on the left, but (134, 1023).
  ParseurEssai p({"a", "b"});
  p.Lecture("a", 134, 0, 1);
  p.Lecture("b", 45, 1, 2);
  p.Analyse();
  const auto& d = p.listes().demandes;
  auto demande = [&](std::uint16_t g, std::uint16_t dr) {
    return std::count(d.begin(), d.end(), std::make_pair(g, dr));
  };
  EXPECT_EQ(demande(134, 45), 1);
  EXPECT_EQ(demande(1023, 45), 0);
  EXPECT_EQ(demande(134, 1023), 1);
  // A wildcard rule attaches any left dependent of an ordinary category.
  ParseurEssai q({"a", "b"}, {RegleEssai(45, 1023, 17, false)});
  q.Lecture("a", 51, 0, 1);
  q.Lecture("b", 45, 1, 2);
  const AnalyseCandidate* r = q.Analyse()->DonneAnalyseRetenue();
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->force);
}

// The tree as text: the head word, then each link's relation and dependant.
std::string Decrit(const SArbre* a) {
  std::string t = "(" + (a->mot ? a->mot->DonneChaine().PreteUTF8() : std::string("?"));
  for (int i = 0; i < a->nbLiens; ++i) t += " " + std::to_string(a->liens[i].relation) + Decrit(a->liens[i].dependant);
  return t + ")";
}

struct IssueBudget {
  int code;
  std::uint64_t travail;
  int arbres;
  std::string retenu;
  bool operator==(const IssueBudget&) const = default;
};

// Eight nouns and a rule of (45, 45) on each side: every bracketing is a
// tree, far more work than a budget of 3,000 units allows. The clocks
// advance by `pas` sixtieths at each reading, as on a slow or loaded machine.
IssueBudget AnalyseChaine(std::uint64_t budget, std::uint64_t pas) {
  essai::HorlogesEssai h;
  h.pasAbsolu = h.pasThread = pas;
  ParseurEssai p({"a", "b", "c", "d", "e", "f", "g", "h"},
                 {RegleEssai(45, 45, 17, false), RegleEssai(45, 45, 30, true)});
  p.analyseur().MetsHorloges(&h);
  p.analyseur().MetsBudgetTravail(budget);
  const char* mots[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
  for (int i = 0; i < 8; ++i) p.Lecture(mots[i], 45, i, i + 1);
  ResultatAnalyseur* r = p.Analyse();
  Analyseur& a = p.analyseur();
  return {a.DonneCodeAnalyse(), a.DonneTravail(), a.DonneNbArbresAjoutes(),
          r->DonneArbreRetenu() ? Decrit(r->DonneArbreRetenu()) : ""};
}

// The segment stops on its work, not on the clocks: the same trees however
// slow or loaded the machine, as long as the hang guard is not reached.
TEST(Analyseur, BudgetDeTravail) {
  const IssueBudget libre = AnalyseChaine(UINT64_MAX, 0);
  EXPECT_EQ(libre.code, kAnalyseFinie);
  const IssueBudget rapide = AnalyseChaine(3000, 0);
  EXPECT_EQ(rapide.code, kAnalyseInterrompue);
  EXPECT_GE(rapide.travail, 3000u);
  EXPECT_LT(rapide.arbres, libre.arbres);
  EXPECT_FALSE(rapide.retenu.empty());
  // 50 sixtieths a clock reading: the former budget of 50 sixtieths of
  // thread time stopped the chart at its first check.
  EXPECT_EQ(AnalyseChaine(3000, 50), rapide);
}

// The clocks only guard against a hang, far above any segment's budget:
// both the wall-clock and the thread time must reach it, and time during
// which the thread did not run moves the wall-clock start forward.
TEST(Analyseur, GardeDeTemps) {
  EXPECT_GE(kGardeTempsSegment, 10u * 60u);
  essai::HorlogesEssai h;
  ParseurEssai p({"x"});
  p.analyseur().MetsHorloges(&h);
  p.Lecture("x", 45, 0, 1);
  p.Analyse();
  Analyseur& a = p.analyseur();
  const std::uint64_t g = kGardeTempsSegment;
  const std::uint64_t absolu = a.DonneTempsAbsoluDebut(), thread = a.DonneTempsThreadDebut();
  h.absolu = absolu + g;
  h.thread = thread + g;
  EXPECT_EQ(a.VerifieTempsLimite(), kAnalyseInterrompue);
  h.absolu = absolu + g;
  h.thread = thread + 10;
  EXPECT_EQ(a.VerifieTempsLimite(), 0);
  EXPECT_EQ(a.DonneTempsAbsoluDebut(), absolu + g - 10);
  h.absolu = absolu + 2 * g - 11;
  h.thread = thread + 2 * g;
  EXPECT_EQ(a.VerifieTempsLimite(), 0);
}

TEST(Analyseur, CodesDuPilote) {
  // Budget spent after every pass: code 2, the closing still chooses.
  {
    ParseurEssai p({"le", "chat"});
    p.analyseur().MetsBudgetTravail(0);
    p.Lecture("le", 53, 0, 1);
    p.Lecture("chat", 45, 1, 2);
    ResultatAnalyseur* r = p.Analyse();
    EXPECT_EQ(p.analyseur().DonneCodeAnalyse(), kAnalyseInterrompue);
    ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
    EXPECT_TRUE(r->DonneAnalyseRetenue()->force);
  }
  // Syntax no longer wanted during the pass: code 3, no closing, no choice.
  {
    ParseurEssai p({"le", "chat"});
    p.controle.syntaxeRestante = 2;
    p.Lecture("le", 53, 0, 1);
    p.Lecture("chat", 45, 1, 2);
    ResultatAnalyseur* r = p.Analyse();
    EXPECT_EQ(p.analyseur().DonneCodeAnalyse(), kSyntaxeNonVoulue);
    EXPECT_EQ(r->DonneAnalyseRetenue(), nullptr);
  }
  // A stop request before any complete analysis stops the recovery (the
  // fallback tree is built), not the chart (which still finds the tree).
  {
    ParseurEssai p({"le", "chat"});
    p.controle.arret = true;
    p.Lecture("le", 53, 0, 1);
    p.Lecture("chat", 45, 1, 2);
    ResultatAnalyseur* r = p.Analyse();
    EXPECT_EQ(p.analyseur().DonneCodeAnalyse(), kAnalyseFinie);
    EXPECT_EQ(p.analyseur().DonneEtapeRelance(), 0);
    ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
    EXPECT_TRUE(r->DonneAnalyseRetenue()->force);
  }
  {
    ParseurEssai p({"le", "chat", "dort"}, ReglesLeChatDort());
    p.controle.arret = true;
    p.Lecture("le", 53, 0, 1);
    p.Lecture("chat", 45, 1, 2);
    p.Lecture("dort", 151, 2, 3);
    ResultatAnalyseur* r = p.Analyse();
    EXPECT_EQ(p.analyseur().DonneCodeAnalyse(), kAnalyseInterrompue);
    ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
    EXPECT_FALSE(r->DonneAnalyseRetenue()->force);
  }
}

TEST(Analyseur, BorneDesPositions) {
  // A sentence of n one-letter words, one reading each, parsed segment by
  // segment: 2,047 positions fit, the 2,048th is refused with an error.
  for (int n : {2046, 2047, 2048}) {
    std::string texte;
    for (int i = 0; i < n; ++i) texte += i ? " a" : "a";
    auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(texte));
    ASSERT_EQ(phrase->NbJetons(), n);
    ContextePerso contexte;
    Analyseur a(contexte);
    std::vector<std::unique_ptr<Mot>> lectures;
    std::vector<Mot*> l;
    for (int i = 0; i < n; ++i) {
      lectures.emplace_back(essai::Lecture<Mot>(nullptr, "a", 45, {}, i, i + 1));
      l.push_back(lectures.back().get());
    }
    CtrlCorr ctrl;
    int refuses = 0;
    for (Segment& s : DecoupeEnSegments(*phrase)) {
      try {
        std::unique_ptr<ResultatAnalyseur> r(a.AnalyseLectures(&ctrl, &s, l));
        EXPECT_EQ(a.DonneCodeAnalyse(), kAnalyseFinie);
      } catch (const kdt::exceptions::Exception& e) {
        ++refuses;
        EXPECT_NE(std::string(e.what()).find("2047"), std::string::npos);
      }
      a.TermineSegment();
    }
    EXPECT_EQ(refuses, n > 2047 ? 1 : 0) << n;
  }
}

TEST(Analyseur, TasReutiliseEntreSegments) {
  ParseurEssai p({"le", "chat", "dort"}, ReglesLeChatDort());
  p.Lecture("le", 53, 0, 1);
  p.Lecture("chat", 45, 1, 2);
  p.Lecture("dort", 151, 2, 3);
  p.Analyse();
  const std::size_t reserve = p.analyseur().DonneTas().DonneTailleReservee();
  for (int i = 0; i < 20; ++i) ASSERT_NE(p.Analyse()->DonneArbreRetenu(), nullptr);
  EXPECT_EQ(p.analyseur().DonneTas().DonneTailleReservee(), reserve);
}

struct CasClasse {
  const char* texte;
  int genre, sousGenre;
  bool marque;
  int attendu;
};

TEST(Analyseur, ClasseSegment) {
  ContextePerso contexte;
  Analyseur a(contexte);
  for (const CasClasse& c : {CasClasse{"bonjour", 0, 0, false, 1}, CasClasse{"qui vient ?", 2, 5, false, 0},
                             CasClasse{"qui vient", 2, 5, false, 1}, CasClasse{"et puis", 2, 5, false, 2},
                             CasClasse{"dont acte", 2, 5, false, 1}, CasClasse{"qui vient", 2, 5, true, 0},
                             CasClasse{"Pierre vient", 2, 5, false, 0}, CasClasse{"il vient", 0, 0, false, 1},
                             CasClasse{"il vient.", 5, 0, false, 0}, CasClasse{"il vient", 5, 0, false, 2}}) {
    auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(c.texte));
    Segment s(phrase.get(), 0, phrase->NbJetons(), c.genre);
    s.MetsSousGenre(c.sousGenre);
    s.MetsOctetMarqueur(c.marque);
    EXPECT_EQ(a.ClasseSegment(&s), c.attendu) << c.texte;
  }
}

}  // namespace

namespace {

// A sentence of one-letter words where tokens `ouvrante` and `fermante` are
// paired parentheses; every word has a reading, the parentheses of
// category 179.
int CategorieEncadree(int nbMots, int ouvrante, int fermante, int& fin) {
  std::vector<JetonPhrase> jetons(static_cast<std::size_t>(nbMots));
  for (int i = 0; i < nbMots; ++i) {
    jetons[static_cast<std::size_t>(i)].texte = kdt::ChaineN(i == ouvrante ? "(" : i == fermante ? ")" : "a");
    jetons[static_cast<std::size_t>(i)].nbBlancsApres = 1;
  }
  jetons[static_cast<std::size_t>(fermante)].typeJumeau = 2;
  jetons[static_cast<std::size_t>(fermante)].noJetonJumeau = ouvrante;
  PhraseImpl phrase(jetons);
  Segment segment(&phrase, 0, nbMots);
  ContextePerso contexte;
  Analyseur a(contexte);
  std::vector<std::unique_ptr<Mot>> mots;
  std::vector<Mot*> l;
  for (int i = 0; i < nbMots; ++i) {
    const bool signe = i == ouvrante || i == fermante;
    mots.emplace_back(essai::Lecture<Mot>(nullptr, signe ? "(" : "a", signe ? 179 : 45, {}, i, i + 1));
    l.push_back(mots.back().get());
  }
  CtrlCorr ctrl;
  std::unique_ptr<ResultatAnalyseur> r(a.AnalyseLectures(&ctrl, &segment, l));
  int categorie = 0;
  fin = -1;
  for (SArbre* t : a.DonneArbresCommencantA(ouvrante))
    if (t->DonneFin() == fermante + 1 && t->ATraitSyntaxique(33)) {
      categorie = t->DonneCategorie();
      fin = t->DonneFin();
      EXPECT_TRUE(t->ATraitSyntaxique(36));
    }
  a.TermineSegment();
  return categorie;
}

TEST(Analyseur, PassagesEntreSignesDoubles) {
  int fin = 0;
  EXPECT_EQ(CategorieEncadree(10, 1, 4, fin), 267);  // «( a a )» inside ten tokens
  EXPECT_EQ(fin, 5);
  EXPECT_EQ(CategorieEncadree(10, 0, 8, fin), 0);  // 90 % of the end position
  EXPECT_EQ(CategorieEncadree(5, 0, 4, fin), 0);   // the whole segment
}

}  // namespace

namespace {

TEST(Analyseur, FenetreDeReanalyse) {
  // From a word, the window ends where the trees starting there end, when
  // a word follows; a comma there moves the search on.
  ParseurEssai p({"a", ",", "b", "c"});
  p.Lecture("a", 45, 0, 1);
  p.Lecture(",", 184, 1, 2);
  p.Lecture("b", 45, 2, 3);
  p.Lecture("c", 45, 3, 4);
  p.Analyse();
  EXPECT_EQ(p.analyseur().FenetreSuivante(0), 3);
  EXPECT_EQ(p.analyseur().FenetreSuivante(3), 4);  // past the segment: returned as it is
}

}  // namespace

namespace {

// A control in the framework's mode m that notes the states handed to it.
struct ControleEtats : CtrlCorr {
  int mode = 0;
  bool dejaNote = false;
  std::vector<int> notes;
  int drapeau = -1;
  bool fine = false;
  int DonneModeVerification() override { return mode; }
  bool EtatDejaNote() override { return dejaNote; }
  void NoteEtatPhrase(int etat) override { notes.push_back(etat); }
  bool DonneDrapeauEtat() override { return drapeau > 0; }
  void MetsDrapeauEtat(int v) override { drapeau = v; }
  bool PermetEspaceFine() override { return fine; }
};

struct CasEtat {
  int mode, etat;
  bool attendu;
  int a, b, c;  // outputs, from 0
};

TEST(Analyseur, EtatDeLaPhraseEtControle) {
  ContextePerso contexte;
  Analyseur a(contexte);
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("il vient"));
  Segment s(phrase.get(), 0, phrase->NbJetons(), 0);
  ControleEtats ctrl;
  a.PrepareSegment(&ctrl, &s);
  for (const CasEtat& k : {CasEtat{0, 5, false, 1, 0, 0}, CasEtat{5, 6, false, 0, 0, 0}, CasEtat{5, 3, true, 0, 1, 0},
                           CasEtat{5, 4, false, 0, 0, 0}, CasEtat{5, 2, false, 0, 1, 0}, CasEtat{5, 1, false, 0, 1, 1},
                           CasEtat{2, 2, true, 0, 0, 0}, CasEtat{2, 3, true, 0, 0, 0}, CasEtat{2, 1, false, 0, 0, 0}}) {
    ctrl.mode = k.mode;
    phrase->MetsEtatVerification(k.etat);
    int x = 0, y = 0, z = 0;
    EXPECT_EQ(a.CompareEtatPhrase(&x, &y, &z), k.attendu) << k.mode << " " << k.etat;
    EXPECT_EQ(std::make_tuple(x, y, z), std::make_tuple(k.a, k.b, k.c)) << k.mode << " " << k.etat;
  }
  // Noted in mode 5 only, and only states 0 to 2; never when already noted.
  ctrl.mode = 5;
  phrase->MetsEtatVerification(2);
  a.NoteEtatPhrase();
  phrase->MetsEtatVerification(4);
  a.NoteEtatPhrase();
  ctrl.dejaNote = true;
  phrase->MetsEtatVerification(1);
  a.NoteEtatPhrase();
  EXPECT_EQ(ctrl.notes, std::vector<int>{2});
  EXPECT_EQ(phrase->DonneVue(), 1);
  a.ReporteEtatControle();
  EXPECT_EQ(ctrl.drapeau, 1);
  ctrl.mode = 0;
  a.ReporteEtatControle();
  EXPECT_EQ(ctrl.drapeau, 0);
  EXPECT_FALSE(a.DemandeAuControleA());
  ctrl.fine = true;
  EXPECT_TRUE(a.DemandeAuControleA());
  EXPECT_FALSE(a.PhraseToutEnMajuscules());
  EXPECT_TRUE(a.EtatPhraseEst1Ou2());  // state 1, from above
  EXPECT_FALSE(a.EtatPhraseEst0() || a.EtatPhraseEst4());
  phrase->MetsEtatVerification(4);
  EXPECT_TRUE(a.EtatPhraseEst4());
}

TEST(Analyseur, PhraseEnMajusculesEtChangementDeContexte) {
  ContextePerso premier, second;
  Analyseur a(premier);
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("IL VIENT, 2 FOIS."));
  Segment s(phrase.get(), 0, phrase->NbJetons(), 0);
  ControleEtats ctrl;
  a.PrepareSegment(&ctrl, &s);
  EXPECT_TRUE(a.PhraseToutEnMajuscules());
  a.ChangeContextePerso(&second);
  EXPECT_EQ(a.DonneContextePerso(), &second);
  EXPECT_EQ(a.DonneContexte().contextePerso, &second);
  EXPECT_EQ(a.DonneAnalex().DonneContextePerso(), &second);
  a.ChangeContextePerso(nullptr);
  EXPECT_EQ(a.DonneContextePerso(), &second);
}

// A control that permits the checks of a settings pair over the spans its
// zone accepts: [1, 2) only.
struct ControleZone : CtrlCorr {
  struct ZoneUn : Zone {
    bool Accepte(const PhraseImpl*, int debut, int fin) const override { return debut == 1 && fin == 2; }
  };
  bool permet = false;
  ZoneUn zone;
  bool PermetVerification() override { return permet; }
  const Zone* DonneZone(int, int) override { return &zone; }
};

// The anglicism pair (A) and the calque pair (B): both settings on, else the
// control's permission over an accepted span.
TEST(Analyseur, PairesDeReglagesEtControle) {
  using namespace reglages_fr::pos;
  ContextePerso contexte;
  auto reglages = std::make_shared<ReglagesFR>(contexte);
  contexte.InstalleReglages(1, reglages, true);
  Analyseur a(contexte);
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("il vient"));
  Segment s(phrase.get(), 0, phrase->NbJetons(), 0);
  ControleZone ctrl;
  a.PrepareSegment(&ctrl, &s);
  const ContexteAnalyse& c = a.DonneContexte();
  struct Cas {
    bool alerte, remplace, permet;
    int debut;
    bool attendu;
  };
  for (const Cas& k : {Cas{true, true, false, 0, true}, Cas{true, false, false, 1, false},
                       Cas{false, true, true, 1, true}, Cas{false, true, true, 0, false},
                       Cas{false, false, false, 1, false}}) {
    reglages->Mets(kExpressionsAnglaisesAlerterAnglicismes, k.alerte);
    reglages->Mets(kExpressionsAnglaisesRemplacerAnglicismes, k.remplace);
    reglages->Mets(kExpressionsAnglaisesAlerterCalques, !k.alerte);
    reglages->Mets(kExpressionsAnglaisesRemplacerCalques, !k.remplace);
    ctrl.permet = k.permet;
    const bool autrePaire = (!k.alerte && !k.remplace) || (k.permet && k.debut == 1);
    EXPECT_EQ(c.EstReglageActifA(k.debut, k.debut + 1), k.attendu) << k.alerte << k.remplace << k.permet << k.debut;
    EXPECT_EQ(c.EstReglageActifB(k.debut, k.debut + 1), autrePaire) << k.alerte << k.remplace << k.permet << k.debut;
  }
}

}  // namespace
