/*
 * Takes the shared VerbuleFR object through its life: Initialise, CompleteInitialisation,
 * InitPourCorrecteur, CreeAnalyseur, then Termine, on a data directory built for each test that
 * needs one. The order matters, since no analyser is given before InitPourCorrecteur has found the
 * module ready. The tests cover sound data, one failure per error code, starts on several threads
 * and restarts after a failure. The module object, the models held by Analyseur, the journal and
 * the ONNX availability flag belong to the whole process, so the fixture resets them around each
 * test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "analyse/analyseur.h"
#include "commun/donnees_test.h"
#include "commun/etat_module_test.h"
#include "module/verbule_fr.h"
#include "verbule/analyse_neuronale.h"
#include "verbule/analyseur_abs.h"
#include "verbule/contexte_perso.h"
#include "verbule/guides.h"
#include "verbule/modele_de_langue.h"
#include "verbule/noms_fichiers.h"

namespace {

class CycleDeVie : public ::testing::Test {
 protected:
  void SetUp() override {
    AnalyseNeuronale::MetsInterfaceONNXDisponible(true);
    // The tests count journal entries, so those left by an earlier test must go first.
    JournalModule().OublieEntrees();
  }
  void TearDown() override {
    // Existant is asked first because Commun would create a module merely to end it; a test that
    // has already called Termine leaves nothing to do here.
    if (VerbuleFR::Existant()) VerbuleFR::Existant()->Termine();
    // The cases with code 500 turn the flag off, and it would otherwise stay off for the tests
    // that follow.
    AnalyseNeuronale::MetsInterfaceONNXDisponible(true);
  }
  // As a member it is built before SetUp and destroyed after TearDown, so it spans all use of the
  // module in a test.
  GardeEtatModule etatModule_;

  // Initialise, complete and ask readiness; returns the readiness.
  bool Demarre(const ContextePerso& contexte, std::int32_t& code, bool enArrierePlan = false) {
    VerbuleFR* v = VerbuleFR::Commun();
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function returning bool.
    EXPECT_TRUE(v->Initialise(contexte));
    v->CompleteInitialisation(contexte, enArrierePlan);
    // A value that is no error code, so that callers can tell whether InitPourCorrecteur wrote to
    // it.
    code = -1;
    return v->InitPourCorrecteur(nullptr, &code);
  }
};

TEST_F(CycleDeVie, PretAvecLesDonnees) {
  DossierDonneesTest donnees;
  donnees.Active();
  ContextePerso contexte;
  // The second round restarts the module after Termine and completes it in the background.
  // Readiness is asked right after that call, so it must hold without any wait by the caller.
  for (bool arrierePlan : {false, true}) {
    std::int32_t code;
    EXPECT_TRUE(Demarre(contexte, code, arrierePlan));
    EXPECT_EQ(code, -1) << "the code is written only when not ready";
    // The caller owns the analyser. It is destroyed at the end of the loop body, thus after
    // Termine.
    std::unique_ptr<AnalyseurAbs> a(VerbuleFR::Commun()->CreeAnalyseur(contexte));
    EXPECT_NE(a, nullptr);
    EXPECT_TRUE(JournalModule().DonneDernieresEntrees().empty());
    VerbuleFR::Commun()->Termine();
  }
}

// One way for the completion to fail: the name becomes part of the test's name, and the message is
// a fragment the journal line must contain.
struct CasEchec {
  const char* nom;
  int code;
  const char* langue;
  const char* message;
};

class EchecsCompletion : public CycleDeVie, public ::testing::WithParamInterface<CasEchec> {};

TEST_P(EchecsCompletion, CodeEtJournal) {
  const CasEchec& cas = GetParam();
  DossierDonneesTest donnees;
  donnees.Active();
  // The code chooses what is spoilt: a file removed for 402 and 403, one overwritten for 404, and
  // for 500 intact files with the runtime declared unavailable. It has to be done before Demarre,
  // which loads them.
  if (cas.code == 402) std::filesystem::remove(donnees.Dicos() / kNomDicoAutomateJetonsMots);
  if (cas.code == 403) std::filesystem::remove(donnees.Dicos() / kNomModeleDeLangue);
  if (cas.code == 404) donnees.Ecrase(kNomModeleDeCategories, "VMLC damaged");
  if (cas.code == 500) AnalyseNeuronale::MetsInterfaceONNXDisponible(false);
  ContextePerso contexte(cas.langue);
  std::int32_t code;
  EXPECT_FALSE(Demarre(contexte, code));
  EXPECT_EQ(code, cas.code);
  EXPECT_EQ(VerbuleFR::Commun()->CodeInitialisation(), cas.code);
  EXPECT_EQ(VerbuleFR::Commun()->CreeAnalyseur(contexte), nullptr);
  auto lignes = JournalModule().DonneDernieresEntrees();
  // Exactly one line: the failure is logged once, though readiness and an analyser are asked for
  // after it. The assertion is fatal because lignes[0] is read next.
  ASSERT_EQ(lignes.size(), 1u);
  std::string tete = "CompleteInitialisation (code " + std::to_string(cas.code) + ") : ";
  // rfind from position 0 tests for a prefix: the line must begin with the header that carries the
  // code.
  EXPECT_EQ(lignes[0].rfind(tete, 0), 0u) << lignes[0];
  EXPECT_NE(lignes[0].find(cas.message), std::string::npos) << lignes[0];
  // The word model is loaded before the runtime check, the category model after it.
  EXPECT_EQ(Analyseur::DonneModeleDeLangue() != nullptr, cas.code != 402 && cas.code != 403);
  // Null in every case: for 404 its file is damaged, and the other failures come before it is
  // loaded.
  EXPECT_EQ(Analyseur::DonneModeleDeCateg(), nullptr);
  // A null code pointer: the result alone reports.
  EXPECT_FALSE(VerbuleFR::Commun()->InitPourCorrecteur(nullptr, nullptr));
}

// The two cases with code 500 differ only in the context's language, which shows that the message
// follows it. The last argument names each case, and these names must be unique.
INSTANTIATE_TEST_SUITE_P(Codes, EchecsCompletion,
                         ::testing::Values(CasEchec{"DictionnaireAbsent", 402, "fr", kNomDicoAutomateJetonsMots},
                                           CasEchec{"ModeleMotsAbsent", 403, "fr", kNomModeleDeLangue},
                                           CasEchec{"ModeleCategoriesEndommage", 404, "fr", "tronqué"},
                                           CasEchec{"RuntimeAbsent", 500, "fr",
                                                    "Erreur ONNX : Erreur lors de l’initialisation de onnxruntime.dll"},
                                           CasEchec{"RuntimeAbsentEnAnglais", 500, "en",
                                                    "ONNX error : Error while initializing onnxruntime.dll"}),
                         [](const auto& info) { return std::string(info.param.nom); });

// Complete data and a finished completion are not enough: without the call to InitPourCorrecteur
// no analyser is given.
TEST_F(CycleDeVie, AnalyseurRefuseAvantPreparation) {
  DossierDonneesTest donnees;
  donnees.Active();
  ContextePerso contexte;
  VerbuleFR* v = VerbuleFR::Commun();
  v->Initialise(contexte);
  v->CompleteInitialisation(contexte, false);
  EXPECT_EQ(v->CreeAnalyseur(contexte), nullptr);
}

TEST_F(CycleDeVie, DemarrageSurPlusieursFilsALaFois) {
  // Each thread starts the module as a framework thread would, while the
  // others already read what the first start built.
  DossierDonneesTest donnees;
  donnees.Active();
  ContextePerso contexte;
  // The threads only count their successes; the expectations are checked on the main thread once
  // all have ended.
  std::atomic<int> prets{0}, analyseurs{0};
  std::vector<std::thread> fils;
  // i is captured by value because it changes while the threads run; the rest is captured by
  // reference and outlives them thanks to the join. Odd threads complete in the background, even
  // ones directly, four of each.
  for (int i = 0; i < 8; ++i)
    fils.emplace_back([&, i] {
      VerbuleFR* v = VerbuleFR::Commun();
      // A thread that fails here leaves early, and both totals then stay below 8.
      if (!v->Initialise(contexte)) return;
      v->CompleteInitialisation(contexte, i % 2 == 1);
      std::int32_t code = -1;
      if (v->InitPourCorrecteur(nullptr, &code)) ++prets;
      std::unique_ptr<AnalyseurAbs> a(v->CreeAnalyseur(contexte));
      if (a) ++analyseurs;
    });
  for (auto& f : fils) f.join();
  EXPECT_EQ(prets.load(), 8);
  EXPECT_EQ(analyseurs.load(), 8);
  EXPECT_TRUE(JournalModule().DonneDernieresEntrees().empty());
}

TEST_F(CycleDeVie, SingletonUniqueEtRecreeApresTermine) {
  VerbuleFR* a = VerbuleFR::Commun();
  EXPECT_EQ(VerbuleFR::Commun(), a);
  a->Termine();
  // Termine withdraws the object, so the pointer obtained before it is not used again.
  EXPECT_EQ(VerbuleFR::Existant(), nullptr);
  VerbuleFR* b = VerbuleFR::Commun();
  EXPECT_FALSE(b->InitialisationReussie());
  EXPECT_FALSE(b->PretPourCorrecteur());
  // 0 means that no completion has been tried, as distinct from the failure codes.
  EXPECT_EQ(b->CodeInitialisation(), 0);
}

TEST_F(CycleDeVie, RedemarrageApresEchecPuisTermine) {
  // A failed start does not freeze the process: after Termine, a new start
  // on sound data rebuilds the tables, reloads the models and is ready.
  DossierDonneesTest donnees(false);
  donnees.Active();
  ContextePerso contexte;
  std::int32_t code;
  EXPECT_FALSE(Demarre(contexte, code));
  // The directory made with false lacks the word model, hence the same code as when that file is
  // removed.
  EXPECT_EQ(code, 403);
  VerbuleFR::Commun()->Termine();
  donnees.EcrisModeleMots();
  donnees.EcrisModeleCategories();
  EXPECT_TRUE(Demarre(contexte, code));
  VerbuleFR::Commun()->Termine();
  EXPECT_TRUE(Demarre(contexte, code)) << "ready again after a second Termine";
}

TEST_F(CycleDeVie, CompletionApresEchecReussit) {
  // Readiness is asked again on every call, so a completion that succeeds
  // after a failed one makes the same object ready.
  DossierDonneesTest donnees(false);
  donnees.Active();
  ContextePerso contexte;
  std::int32_t code;
  EXPECT_FALSE(Demarre(contexte, code));
  donnees.EcrisModeleMots();
  donnees.EcrisModeleCategories();
  // Neither Termine nor Initialise is called in between: the object that failed is completed a
  // second time, now in the background.
  VerbuleFR::Commun()->CompleteInitialisation(contexte, true);
  EXPECT_TRUE(VerbuleFR::Commun()->InitPourCorrecteur(nullptr, &code));
}

TEST_F(CycleDeVie, DonneesVisuelEtRechercheGuides) {
  DossierDonneesTest donnees;
  donnees.Active();
  ContextePerso contexte;
  VerbuleFR* v = VerbuleFR::Commun();
  // The visual data do not exist until RecreeDonneesVisuel is called; Initialise is not needed for
  // any of the objects tested here.
  EXPECT_EQ(v->DonneDonneesVisuel(), nullptr);
  v->RecreeDonneesVisuel(contexte);
  EXPECT_NE(v->DonneDonneesVisuel(), nullptr);

  RechercheGuidesPropositions* r = v->DonneRechercheGuidesPropositions();
  ASSERT_NE(r, nullptr);
  // The guide search is made on the first request and then kept, so a second request returns the
  // same pointer.
  EXPECT_EQ(v->DonneRechercheGuidesPropositions(), r);
  EXPECT_EQ(r->Langue(), 1);
  EXPECT_EQ(r->CheminAutomate().DernierComposant(), kNomGuideAutomatePropALaFrappe);
  // The guide tree is the process's one: no reset or restart builds another.
  ArborescenceGuide* arbre = v->DonneArborescenceGuide();
  ASSERT_NE(arbre, nullptr);
  EXPECT_EQ(arbre->DonneNoArticleInexistant(eLangueAnglais), 1332);
  // Drops the lazily made objects, so r is not used afterwards: a search must merely be available
  // again, whereas the tree must keep its address.
  v->ReinitialiseDonneesParesseuses();
  EXPECT_NE(v->DonneRechercheGuidesPropositions(), nullptr);
  EXPECT_EQ(v->DonneArborescenceGuide(), arbre);
  v->Termine();
  EXPECT_NE(VerbuleFR::Commun()->DonneRechercheGuidesPropositions(), nullptr)
      << "a module started again builds its guide search anew";
  EXPECT_EQ(VerbuleFR::Commun()->DonneArborescenceGuide(), arbre);
}

TEST_F(CycleDeVie, PrechargeToutPuisChargeModeles) {
  DossierDonneesTest donnees;
  donnees.Active();
  ContextePerso contexte;
  std::int32_t code;
  ASSERT_TRUE(Demarre(contexte, code));
  // Preloading and loading the models again on a module that is already ready must leave a usable
  // word model in the cache.
  VerbuleFR::Commun()->PrechargeTout(contexte);
  VerbuleFR::Commun()->ChargeModeles();
  ASSERT_NE(Analyseur::DonneModeleDeLangue(), nullptr);
  EXPECT_TRUE(Analyseur::DonneModeleDeLangue()->EstEnCache());
  // The expected value comes from the small word model of the test data and changes with it.
  EXPECT_FLOAT_EQ(Analyseur::DonneModeleDeLangue()->DonneLogProb(2), -2.0f);
}

}  // namespace
