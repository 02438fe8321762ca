// Operations of ReglagesFR: panel roots, single settings, questionnaire,
// profiles, copies, and the module's factories that read the settings.
#include <gtest/gtest.h>

#include <memory>

#include "module/verbule_fr.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"

using namespace reglages_fr;

namespace {

// Exercises a ReglagesFR through its own operations and through the VerbuleFR module that reads
// it. Each test starts from a fresh ContextePerso and a ReglagesFR built on it; the context is
// declared first because the settings take it in their constructor, and it is therefore destroyed
// last. Settings are addressed by position, written with Mets and read back with Entier or
// Booleen. Inside a test the steps share one object, so later expectations can depend on values
// left by earlier steps.
class Operations : public ::testing::Test {
 protected:
  ContextePerso contexte;
  ReglagesFR reglages{contexte};
  void Mets(PositionReglage p, std::int32_t v) { reglages.Mets(p, v); }
  std::int32_t Entier(PositionReglage p) { return reglages.Entier(p); }
};

// Root numbers are not panel indices: 4 leads to panel 3, while 8 and 9 lead to panels 9 and 8.
// Numbers 12 and 13 lead to the setting at index 1 of their panel, not to index 0.
TEST_F(Operations, RacinesEtSousPanneaux) {
  const std::pair<int, PositionReglage> racines[] = {
      {1, {1, 0}}, {2, {0, 0}}, {4, {3, 0}},   {5, {4, 0}},  {6, {5, 0}},  {7, {6, 0}},
      {8, {9, 0}}, {9, {8, 0}}, {10, {10, 0}}, {12, {7, 1}}, {13, {2, 1}},
  };
  for (const auto& [numero, p] : racines) EXPECT_EQ(reglages.DonneRacinePanneau(numero), reglages.Donne(p)) << numero;
  // Gaps in the numbering and values outside it give a null root.
  for (int numero : {0, 3, 11, 14, -1}) EXPECT_EQ(reglages.DonneRacinePanneau(numero), nullptr);
  EXPECT_EQ(reglages.DonneNumeroSousPanneau(reglages.Donne(pos::kPronomsPanneau)), 7);
  EXPECT_EQ(reglages.DonneNumeroSousPanneau(reglages.Donne(pos::kRectificationPanneau)), 12);
  // Being in the rectification panel is not enough: a setting that opens no sub-panel gives an
  // empty result, as does null.
  EXPECT_FALSE(reglages.DonneNumeroSousPanneau(reglages.Donne(pos::kRectificationFrancais)).has_value());
  EXPECT_FALSE(reglages.DonneNumeroSousPanneau(nullptr).has_value());

  Reglage racine(IdReglage(0, 0, 0), TypeReglage::eRacineModule, {}, nullptr, {}, 0, nullptr, 0, Reglage::eSansSynchro);
  Reglage frere(IdReglage(0, 0, 1), TypeReglage::eTitre, {}, &racine, {}, 0, nullptr, 0, Reglage::eSansSynchro);
  Reglage dernier(IdReglage(0, 0, 2), TypeReglage::eTitre, {}, &racine, {}, 0, nullptr, 0, Reglage::eSansSynchro);
  // Both brothers are already children of racine through their constructor. The pronoun panel goes
  // in at index 1 and the rectification panel at index 3, so the insertion respects the given
  // brother instead of appending both at the end.
  reglages.AttacheProtagonistesEtRectifications(&racine, &frere);
  ASSERT_EQ(racine.NbEnfants(), 4u);
  EXPECT_EQ(racine.EnfantALIndex(1), reglages.Donne(pos::kPronomsPanneau));
  EXPECT_EQ(racine.EnfantALIndex(3), reglages.Donne(pos::kRectificationPanneau));
  Reglage general(IdReglage(0, 0, 3), TypeReglage::eRacinePanneau, {}, nullptr, {}, 0, nullptr, 0,
                  Reglage::eSansSynchro);
  reglages.MetsSousRacineGeneral(&general);
  // The empty panel adds nothing here: after both calls the root has one child, the general panel,
  // whose parent link is updated too.
  reglages.MetsSousRacinePanneauVide(&general);
  ASSERT_EQ(general.NbEnfants(), 1u);
  EXPECT_EQ(general.EnfantALIndex(0), reglages.Donne(pos::kGeneralFrancais));
  EXPECT_EQ(reglages.Donne(pos::kGeneralFrancais)->DonneParent(), &general);
}

TEST_F(Operations, ReglagesSimples) {
  // The currency symbol does not decide the locale: regions 0, 3, 5 and 6 use the dollar, but only
  // 3 gives fr-CA. Region 0, the undefined one, shares the code "quebec" with 3 and 6.
  struct Cas {
    int region;
    const char* chaine;
    const char* symbole;
    const char* code;
  } cas[] = {{0, "fr-FR", "$", "quebec"}, {1, "fr-FR", "€", "belgique"}, {2, "fr-FR", "€", "france"},
             {3, "fr-CA", "$", "quebec"}, {4, "fr-FR", "CHF", "suisse"}, {5, "fr-FR", "$", "antilles"},
             {6, "fr-FR", "$", "quebec"}};
  VerbuleFR module;
  ContextePerso installe;
  // The module reads the settings installed in the context it receives, not those of the fixture,
  // so the loop below writes each region to both objects.
  ASSERT_TRUE(module.InitialiseContextePerso(installe, true));
  auto* fr = dynamic_cast<ReglagesFR*>(installe.DonneReglagesLangue(1));
  ASSERT_NE(fr, nullptr);
  // The lookup by identifier must return the very object held by the installed settings, not an
  // equal one.
  EXPECT_EQ(installe.DonneReglage(IdReglage(2, 1, 7)), fr->Donne(pos::kAuteurRegion));
  for (const Cas& c : cas) {
    Mets(pos::kAuteurRegion, c.region);
    fr->Mets(pos::kAuteurRegion, std::int32_t{c.region});
    EXPECT_EQ(reglages.DonneChaineRegion().PreteUTF8(), c.chaine);
    EXPECT_EQ(reglages.DonneSymboleMonetaire().PreteUTF8(), c.symbole);
    EXPECT_EQ(module.DonneCodeRegion(installe).PreteUTF8(), c.code);
    EXPECT_EQ(reglages.EstRegionIndefinie(), c.region == 0);
  }
  // Choices 0 and 1 settle the code themselves, as {0, 1} and {1, 0} show; choice 2 defers to the
  // ambiguity setting, where 0 gives "trad" and 1 gives "rect".
  struct Ortho {
    int choix, ambiguite;
    const char* code;
  } orthos[] = {{0, 1, "trad"}, {1, 0, "rect"}, {1, 1, "rect"}, {2, 0, "trad"}, {2, 1, "rect"}};
  for (const Ortho& o : orthos) {
    fr->Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{o.choix});
    fr->Mets(pos::kRectificationChoixAmbiguiteRectification, std::int32_t{o.ambiguite});
    EXPECT_EQ(module.DonneCodeOrthographe(installe).PreteUTF8(), o.code);
  }
  // This context never went through InitialiseContextePerso, so the module has to answer with its
  // fallback codes.
  ContextePerso vide;
  EXPECT_EQ(module.DonneCodeOrthographe(vide).PreteUTF8(), "trad");
  EXPECT_EQ(module.DonneCodeRegion(vide).PreteUTF8(), "quebec");
  // The factory hands over ownership, hence the unique_ptr around the raw result.
  std::unique_ptr<ReglagesMonolingues> cree(module.CreeReglages(vide));
  EXPECT_NE(dynamic_cast<ReglagesFR*>(cree.get()), nullptr);

  // Number separators kept apart.
  Reglage* t = reglages.Donne(pos::kTypographieNombresTriades);
  Reglage* d = reglages.Donne(pos::kTypographieNombresDecimales);
  // The two lists number the same separators differently: triads 1 clashes with decimals 0, and
  // triads 2 with decimals 1. The setting just changed keeps its value and the other one gives
  // way, so {1, 0} becomes {1, 1} when the triads changed but {0, 0} when the decimals did. {3, 0}
  // has no clash and stays as it is.
  struct Sep {
    int t, d;
    bool tChange;
    int tApres, dApres;
  } seps[] = {{1, 0, true, 1, 1}, {1, 0, false, 0, 0}, {2, 1, true, 2, 0}, {2, 1, false, 0, 1}, {3, 0, true, 3, 0}};
  for (const Sep& s : seps) {
    t->MetsValeur(std::int32_t{s.t});
    d->MetsValeur(std::int32_t{s.d});
    reglages.CoordonneSeparateursNombres(s.tChange ? t : d);
    EXPECT_EQ(t->ValeurEntier(), s.tApres);
    EXPECT_EQ(d->ValeurEntier(), s.dApres);
  }
  // A setting that is neither separator must be accepted without effect on the call; no value is
  // checked afterwards.
  reglages.CoordonneSeparateursNombres(reglages.Donne(pos::kAuteurRegion));

  // Pronunciation.
  reglages.MetsPrononciation(0);
  // The first toggle leaves the unset state 0 for 1; from then on the value alternates between 1
  // and 2 and does not return to 0.
  reglages.BasculePrononciation();
  EXPECT_EQ(reglages.DonnePrononciation(), 1);
  reglages.BasculePrononciation();
  EXPECT_EQ(reglages.DonnePrononciation(), 2);
  reglages.BasculePrononciation();
  EXPECT_EQ(reglages.DonnePrononciation(), 1);
  reglages.InitialisePrononciation();
  EXPECT_EQ(reglages.DonnePrononciation(), 1);
  // Back at 0, the pronunciation is chosen from the region: region 2 gives 2.
  reglages.MetsPrononciation(0);
  Mets(pos::kAuteurRegion, 2);
  reglages.InitialisePrononciation();
  EXPECT_EQ(reglages.DonnePrononciation(), 2);

  // Pronoun codes: 0 and 1 leave gender and number to the context.
  const int codes[][3] = {{0, 1, 3}, {1, 1, 3}, {2, 3, 2}, {3, 2, 2}, {4, 3, 1}, {5, 2, 1}};
  // Each row is code, gender, number. Codes 2 and 3 carry number 2, codes 4 and 5 number 1; within
  // each pair the odd code is the one with gender 2, so 5 reads as gender 2, number 1.
  for (const auto& c : codes) {
    Mets(pos::kPronomsNous, c[0]);
    Mets(pos::kPronomsVous, c[0]);
    EXPECT_EQ(reglages.DonneGenreNous(), c[1]);
    EXPECT_EQ(reglages.DonneGenreVous(), c[1]);
    EXPECT_EQ(reglages.DonneNombreNous(), c[2]);
    EXPECT_EQ(reglages.DonneNombreVous(), c[2]);
  }

  reglages.ActiveReglagesRapides();
  EXPECT_TRUE(reglages.Booleen(pos::kReglRapidesAmbig));
  reglages.MetsChoixRectification(2);
  EXPECT_EQ(Entier(pos::kRectificationChoixRectificationOrthographe), 2);
  // The import also switches off the quick setting that ActiveReglagesRapides turned on above.
  reglages.ImportePreferences(FichePreferences{false, 3, true, false, true});
  EXPECT_EQ(Entier(pos::kRectificationChoixAmbiguiteRectification), 1);
  EXPECT_FALSE(reglages.Booleen(pos::kGeneral2emePour2e));
  EXPECT_TRUE(reglages.Booleen(pos::kGeneralFeminisationDesTitres));
  EXPECT_FALSE(reglages.Booleen(pos::kMajusculesTolererMajusculesNonAccentuees));
  EXPECT_FALSE(reglages.Booleen(pos::kReglRapidesAmbig));
  // The out-of-list 7 does not reach the spelling choice, which reads 2 after the import.
  reglages.ImportePreferences(FichePreferences{true, 7, false, false, false});
  EXPECT_EQ(Entier(pos::kRectificationChoixRectificationOrthographe), 2);
}

TEST_F(Operations, Questionnaire) {
  std::vector<Reglage*> questions;
  reglages.DonneQuestionsQuestionnaire(questions);
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(questions[1], reglages.Donne(pos::kQuestionnaireTitreHabilete));
  std::vector<Reglage*> auteur;
  reglages.DonneReglagesAuteur(auteur);
  // The vector comparison fixes the order as well as the content: region first, then ability.
  EXPECT_EQ(auteur, (std::vector<Reglage*>{reglages.Donne(pos::kAuteurRegion), reglages.Donne(pos::kAuteurHabilete)}));
  // One pair is seeded with null to show that an existing entry is kept: two pairs are added for a
  // total of three, and the null survives.
  std::map<const Reglage*, const Reglage*> paires{{reglages.Donne(pos::kQuestionnaireHabilete), nullptr}};
  reglages.AjouteCorrespondancesQuestionnaire(paires);
  EXPECT_EQ(paires.size(), 3u);
  EXPECT_EQ(paires[reglages.Donne(pos::kQuestionnaireHabilete)], nullptr);
  EXPECT_EQ(paires[reglages.Donne(pos::kQuestionnaireRegion)], reglages.Donne(pos::kAuteurRegion));

  reglages.AppliqueReponsesQuestionnaire();  // answers still at 0
  EXPECT_EQ(Entier(pos::kAuteurRegion), 0);
  // Applying the answers also settles the pronunciation, here 2 for region 0.
  EXPECT_EQ(reglages.DonnePrononciation(), 2);
  // A value of -1 means no answer and leaves the stored one alone. The region stays at 0 here, and
  // in the next call the -1 for spelling preserves this 2, which the second application then
  // carries to the rectification choice.
  reglages.MetsReponsesQuestionnaire(0, -1, 0, 2);
  EXPECT_EQ(Entier(pos::kQuestionnaireRegion), 0);
  EXPECT_EQ(Entier(pos::kQuestionnaireHabilete), 0);
  EXPECT_EQ(Entier(pos::kQuestionnaireOrthographe), 2);
  reglages.MetsReponsesQuestionnaire(0, 3, 0, -1);
  EXPECT_EQ(Entier(pos::kQuestionnaireHabilete), 1);
  reglages.AppliqueReponsesQuestionnaire();
  EXPECT_EQ(Entier(pos::kAuteurRegion), 3);
  EXPECT_EQ(Entier(pos::kAuteurHabilete), 1);
  EXPECT_EQ(Entier(pos::kRectificationChoixRectificationOrthographe), 2);
  // The pronunciation was already 2, so applying the answers recomputes it for region 3 rather
  // than filling it only when unset.
  EXPECT_EQ(reglages.DonnePrononciation(), 1);
}

TEST_F(Operations, Profils) {
  const ReglagesGlobaux* g = contexte.DonneReglagesGlobaux();
  struct Cas {
    int code, orthographe, ambiguite;
  } cas[] = {{8, 2, 0}, {2, 1, 1}, {4, 0, 0}, {10, 1, 1}};
  for (const Cas& c : cas) {
    // A new context and new settings for each code keep one profile's values from satisfying the
    // checks of the next.
    ContextePerso contexte2;
    ReglagesFR r(contexte2);
    r.AppliqueProfilSelonCode(g, c.code);
    EXPECT_EQ(r.Entier(pos::kRectificationChoixRectificationOrthographe), c.orthographe) << c.code;
    EXPECT_EQ(r.Entier(pos::kRectificationChoixAmbiguiteRectification), c.ambiguite) << c.code;
    EXPECT_EQ(r.Entier(pos::kAuteurRegion), 3);
    EXPECT_EQ(r.Entier(pos::kAuteurHabilete), 2);
    EXPECT_TRUE(r.Booleen(pos::kExpressionsAnglaisesRemplacerCalques));
    EXPECT_FALSE(r.Booleen(pos::kGeneralFiltreDesDetections));
    // Code 10 shares its spelling pair {1, 1} with code 2 but differs in typography: dash 2 and no
    // space before the semicolon, against 1 and 5 for the other codes.
    EXPECT_EQ(r.Entier(pos::kTypographieTiretSeparateur), c.code == 10 ? 2 : 1);
    EXPECT_EQ(r.Entier(pos::kEspacementsEspaceAvantPointVirgule), c.code == 10 ? 0 : 5);
  }
  // The flag lives outside the settings objects, so it can still be read after the one that
  // received code 4 is gone.
  EXPECT_TRUE(DrapeauProfilCode4.load());

  // From here the profiles pile up on the fixture's object, so each check targets values read
  // right after its own profile.
  reglages.AppliqueProfilQuebecComplet();
  EXPECT_EQ(Entier(pos::kTypographieNombresEspace), 4);
  EXPECT_EQ(Entier(pos::kMajusculesMajusculesInhabituelles), 2);
  EXPECT_FALSE(reglages.Booleen(pos::kReglRapidesAmbig));
  reglages.AppliqueProfilSansRegionTermesSensibles();
  EXPECT_EQ(Entier(pos::kAuteurRegion), 0);
  EXPECT_EQ(Entier(pos::kConfusionsPleonasmes), 2);
  EXPECT_TRUE(reglages.Booleen(pos::kInconvenantsAlerterInconvenants));
  reglages.AppliqueProfilQuebecTypographieAllegee();
  EXPECT_TRUE(reglages.Booleen(pos::kEspacementsCorrigerEspacesSignesPonctuation));
  reglages.AppliqueProfilQuebecFeminin();
  EXPECT_EQ(Entier(pos::kPronomsVous), 5);
  // The region is the second argument: 4 ends up in the author's region.
  reglages.AppliqueProfilRegionOrthographe(1, 4);
  EXPECT_EQ(Entier(pos::kAuteurRegion), 4);
  EXPECT_EQ(Entier(pos::kRectificationChoixAmbiguiteRectification), 1);
  reglages.AppliqueProfilQuebecParDefaut(g);
  EXPECT_EQ(Entier(pos::kRegionalismesAlerterQuebec), 1);
  reglages.AppliqueValeursAleatoires(g);
  // Panels 0 to 13 are scanned; panel 14, which holds derived settings, is left out. Entries
  // without a value or a key are skipped, and every remaining random value must be one its setting
  // permits.
  for (std::size_t p = 0; p < 14; ++p)
    for (const Reglage* r : reglages.DonnePanneau(p))
      if (r->PossedeValeur() && !r->DonneCle().empty()) {
        EXPECT_TRUE(r->EstValeurPermise(r->ValeurEntier()));
      }
}

TEST_F(Operations, Copies) {
  Mets(pos::kAuteurRegion, 5);
  CorrespondanceReglages correspondance;
  // The caller owns the clone. The map is filled with the original settings as keys and their
  // copies as values.
  std::unique_ptr<ReglagesMonolingues> copie(reglages.CloneAvecCorrespondances(correspondance));
  auto* fr = dynamic_cast<ReglagesFR*>(copie.get());
  ASSERT_NE(fr, nullptr);
  // The copy stays attached to the same context, so it must not outlive it.
  EXPECT_EQ(&fr->DonneContexte(), &contexte);
  EXPECT_EQ(correspondance.size(), 561u);
  // Equality is about values: the two objects hold distinct settings and still compare equal.
  EXPECT_TRUE(fr->Egal(reglages));
  Reglage* region = fr->Donne(pos::kAuteurRegion);
  EXPECT_EQ(correspondance[reglages.Donne(pos::kAuteurRegion)], region);
  EXPECT_EQ(fr->ReglagePourCle("reglages.auteur.region"), region);
  // Parent and logical parent links must point inside the copy; a link left on the original would
  // dangle once the original is destroyed.
  EXPECT_EQ(region->DonneParent(), fr->Donne(pos::kAuteurTitreRegion));
  EXPECT_EQ(fr->Donne(pos::kNiveauxAlerterFamiliers)->DonneParentLogique(),
            fr->Donne(pos::kNiveauxAlerterNiveauxDeLangue));
  // Derived settings of the copy combine the copy's settings.
  for (const Reglage* c : fr->DonnePanneau(14)[0]->DonneReglagesCombines()) EXPECT_EQ(c->DonneId().Module(), 2u);
  // Comparing addresses shows that the combination was rewired to the copy, which an identifier
  // check alone does not.
  EXPECT_EQ(fr->DonnePanneau(14)[0]->DonneReglagesCombines()[2], fr->Donne(pos::kAuteurRegionQuebecCanada));
  region->MetsValeur(std::int32_t{1});
  EXPECT_EQ(Entier(pos::kAuteurRegion), 5);
  // The result lists settings of the argument, not of the receiver: the pointer returned is the
  // copy's region, the one set to 1 while the original keeps 5.
  auto changes = reglages.CalculeChgmtReglages(*fr);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], region);
  std::unique_ptr<ReglagesMonolingues> simple(reglages.Clone());
  EXPECT_TRUE(simple->Egal(reglages));
}

}  // namespace
