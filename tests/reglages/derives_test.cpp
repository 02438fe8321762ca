// Derived settings (panel 14) and the display test of declared settings.
#include <gtest/gtest.h>

#include "reglages/positions_reglages.h"
#include "reglages/reglages_derives.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"

using namespace reglages_fr;

namespace {

// Works on settings as the constructor leaves them, with the initial set applied. The tests move
// declared settings and then ask the derived ones of panel 14 whether a detection is shown, since
// a derived setting takes its answer from its components.
class Derives : public ::testing::Test {
 protected:
  ContextePerso contexte;
  ReglagesFR reglages{contexte};
  // The derived settings have no key and are reached by identity: module 2, panel 14, index k.
  const Reglage* Derive(std::size_t k) { return reglages.DonneReglage(IdReglage(2, 14, k)); }
  // For sliders, lists and radio groups, whose value is an integer. Check boxes are set in the
  // tests with reglages.Mets and a bool.
  void Mets(PositionReglage p, std::int32_t v) { reglages.Mets(p, v); }
  // Keeps the order of the list, so a comparison with DonneReglagesCombines checks the order of
  // the components as well as which objects they are.
  std::vector<const Reglage*> Positions(std::initializer_list<PositionReglage> l) {
    std::vector<const Reglage*> r;
    for (PositionReglage p : l) r.push_back(reglages.Donne(p));
    return r;
  }
};

TEST_F(Derives, ClassesEtComposants) {
  ASSERT_EQ(reglages.DonnePanneau(14).size(), 26u);
  for (std::size_t k = 0; k < 26; ++k) {
    const Reglage* d = Derive(k);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->PossedeCle());
    // The index fixes the class: 0 to 7 regionalism or level, 8 to 15 OR, 16 to 18 rare word with
    // minimal confusions, 19 to 25 AND, which makes 8 + 8 + 3 + 7 = 26.
    const bool classe = k < 8    ? dynamic_cast<const ReglageRegionalismeOuNiveau*>(d) != nullptr
                        : k < 16 ? dynamic_cast<const ReglageCombineOU*>(d) != nullptr
                        : k < 19 ? dynamic_cast<const ReglageMotRareEtConfMin*>(d) != nullptr
                                 : dynamic_cast<const ReglageCombineET*>(d) != nullptr;
    EXPECT_TRUE(classe) << k;
  }
  // The order carries meaning: first the regionalism stop, then the level stop, then the author's
  // region. RegionalismeOuNiveau below shows how the three are combined.
  EXPECT_EQ(Derive(0)->DonneReglagesCombines(),
            Positions({pos::kRegionalismesAlerterQuebecMoyen, pos::kNiveauxAlerterFamiliersMoyen,
                       pos::kAuteurRegionQuebecCanada}));
  EXPECT_EQ(
      Derive(7)->DonneReglagesCombines(),
      Positions({pos::kRegionalismesAlerterBelgiqueMax, pos::kNiveauxAlerterFamiliersMax, pos::kAuteurRegionBelgique}));
  EXPECT_EQ(Derive(8)->DonneReglagesCombines().size(), 6u);
  EXPECT_EQ(Derive(13)->DonneReglagesCombines(),
            Positions({pos::kNiveauxAlerterLitterairesMax, pos::kNiveauxAlerterArchaiquesMoyen}));
  EXPECT_EQ(Derive(16)->DonneReglagesCombines(),
            Positions({pos::kConfusionsAlerterHomonymes, pos::kConfusionsAlerterMotsRares}));
  EXPECT_EQ(Derive(18)->DonneReglagesCombines(),
            Positions({pos::kConfusionsAlerterHomonymes, pos::kConfusionsAlerterParonymes,
                       pos::kConfusionsAlerterMotsRares}));
  EXPECT_EQ(Derive(19)->DonneReglagesCombines(),
            Positions({pos::kRegionalismesAlerterQuebecMoyen, pos::kConfusionsAlerterMotsCritiques}));
  EXPECT_EQ(Derive(25)->DonneReglagesCombines(),
            Positions({pos::kRegionalismesAlerterQuebecMax, pos::kOffensantsAlerterInjurieuxMax}));
  // The setting put forward for display comes from the second component, the language level, not
  // from the regionalism in first place.
  for (std::size_t k = 0; k < 8; ++k)
    EXPECT_EQ(Derive(k)->DonneReglageAffiche(), Derive(k)->DonneReglagesCombines()[1]->DonneReglageAffiche());
  // For these three it is the rare-words check box itself, not one of the confusion sliders.
  for (std::size_t k = 16; k < 19; ++k)
    EXPECT_EQ(Derive(k)->DonneReglageAffiche(), reglages.Donne(pos::kConfusionsAlerterMotsRares));
}

TEST_F(Derives, AffichageDesReglagesDeclares) {
  const Reglage* moyen = reglages.Donne(pos::kRegionalismesAlerterQuebecMoyen);
  const Reglage* max = reglages.Donne(pos::kRegionalismesAlerterQuebecMax);
  Mets(pos::kRegionalismesAlerterQuebec, 1);
  // A stop shows once the slider reaches it. At 1 the middle stop shows and the top one does not;
  // the top one needs 2.
  EXPECT_TRUE(moyen->OnAfficheDetection(false));
  EXPECT_FALSE(max->OnAfficheDetection(false));
  Mets(pos::kRegionalismesAlerterQuebec, 2);
  EXPECT_TRUE(max->OnAfficheDetection(false));
  // The section check box, logical parent of the sliders, silences them.
  reglages.Mets(pos::kRegionalismesAlerterRegionalismes, false);
  EXPECT_FALSE(max->OnAfficheDetection(false));
  // With true as argument the section check box no longer counts: in the same state the call above
  // gives false and this one true.
  EXPECT_TRUE(max->OnAfficheDetection(true));
  const Reglage* quebec = reglages.Donne(pos::kAuteurRegionQuebecCanada);
  Mets(pos::kAuteurRegion, 3);
  // An element of a list shows only while it is the chosen one. This element answers to region 3
  // and goes silent when the region becomes 1.
  EXPECT_TRUE(quebec->OnAfficheDetection(false));
  Mets(pos::kAuteurRegion, 1);
  EXPECT_FALSE(quebec->OnAfficheDetection(false));
  EXPECT_TRUE(reglages.Donne(pos::kGeneralNeManquant)->OnAfficheDetection(false));
  // A check box off hides its detections; a radio group or a list shows them
  // whatever its choice, 0 included (the check read the choice).
  EXPECT_FALSE(reglages.Donne(pos::kGeneralAlerteIdentAlphanum)->OnAfficheDetection(true));
  // A tolerance box governs what it tolerates: shown while it is off.
  const Reglage* tolere = reglages.Donne(pos::kPonctuationTolerePlusieursDeuxPoints);
  EXPECT_TRUE(tolere->OnAfficheDetection(true));
  reglages.Mets(pos::kPonctuationTolerePlusieursDeuxPoints, true);
  EXPECT_FALSE(tolere->OnAfficheDetection(true));
  for (const std::int32_t choix : {0, 1}) {
    Mets(pos::kElisionChoixElisionLorsque, choix);
    EXPECT_TRUE(reglages.Donne(pos::kElisionChoixElisionLorsque)->OnAfficheDetection(true)) << choix;
    Mets(pos::kAuteurRegion, choix);
    EXPECT_TRUE(reglages.Donne(pos::kAuteurRegion)->OnAfficheDetection(true)) << choix;
  }
}

TEST_F(Derives, RegionalismeOuNiveau) {
  // The concrete type gives access to AfficheParRegionalisme and AfficheParNiveau, which tell
  // which branch caused the display.
  const auto* d0 = dynamic_cast<const ReglageRegionalismeOuNiveau*>(Derive(0));
  ASSERT_NE(d0, nullptr);
  // Both section boxes must be on. The calls below pass false, so a section left off would silence
  // its sliders whatever their value.
  reglages.Mets(pos::kRegionalismesAlerterRegionalismes, true);
  reglages.Mets(pos::kNiveauxAlerterNiveauxDeLangue, true);
  // The rule is A or (B and C), with A the Quebec slider, B the familiar-language slider and C the
  // author's region. In the second row A is 0, but B is 1 and C is 3, so the detection shows by
  // level.
  struct Cas {
    int quebec, familiers, region;
    bool attendu, regional, niveau;
  } cas[] = {
      {1, 0, 0, true, true, false},    // A shows: B and C are not needed
      {0, 1, 3, true, false, true},    // B and C both show
      {0, 1, 1, false, false, false},  // C does not
      {0, 0, 3, false, false, false},  // B does not
  };
  for (const Cas& c : cas) {
    // The three settings are written again for each row, so no row depends on the one before.
    Mets(pos::kRegionalismesAlerterQuebec, c.quebec);
    Mets(pos::kNiveauxAlerterFamiliers, c.familiers);
    Mets(pos::kAuteurRegion, c.region);
    EXPECT_EQ(d0->OnAfficheDetection(false), c.attendu) << c.quebec << c.familiers << c.region;
    EXPECT_EQ(d0->AfficheParRegionalisme(), c.regional);
    EXPECT_EQ(d0->AfficheParNiveau(), c.niveau);
  }
}

TEST_F(Derives, MotRareEtConfusionsMinimales) {
  reglages.Mets(pos::kConfusionsAlerterConfusions, true);
  reglages.Mets(pos::kConfusionsAlerterMotsRares, true);
  // Setting 16 looks at homonyms, 17 at paronyms and 18 at both. Each shows while its sliders are
  // not above 0, and -1 counts like 0. With homonyms 0 and paronyms 2, only 16 shows.
  struct Cas {
    int homonymes, paronymes;
    bool k16, k17, k18;
  } cas[] = {{0, 0, true, true, true},
             {1, 0, false, true, false},
             {2, 0, false, true, false},
             {0, 2, true, false, false},
             {-1, 0, true, true, true}};
  for (const Cas& c : cas) {
    Mets(pos::kConfusionsAlerterHomonymes, c.homonymes);
    Mets(pos::kConfusionsAlerterParonymes, c.paronymes);
    EXPECT_EQ(Derive(16)->OnAfficheDetection(false), c.k16) << c.homonymes << c.paronymes;
    EXPECT_EQ(Derive(17)->OnAfficheDetection(false), c.k17) << c.homonymes << c.paronymes;
    EXPECT_EQ(Derive(18)->OnAfficheDetection(false), c.k18) << c.homonymes << c.paronymes;
  }
  // The sliders go back to 0, where the three settings showed in the first row, so the rare-words
  // box being off is what hides them now.
  reglages.Mets(pos::kConfusionsAlerterMotsRares, false);
  Mets(pos::kConfusionsAlerterHomonymes, 0);
  Mets(pos::kConfusionsAlerterParonymes, 0);
  for (std::size_t k = 16; k < 19; ++k) EXPECT_FALSE(Derive(k)->OnAfficheDetection(false));
}

TEST_F(Derives, CombinesOuEt) {
  reglages.Mets(pos::kRegionalismesAlerterRegionalismes, true);
  reglages.Mets(pos::kConfusionsAlerterConfusions, true);
  // The six regional sliders start at 0, because a single one left higher could make the OR of
  // setting 8 show at once.
  for (PositionReglage p :
       {pos::kRegionalismesAlerterAntilles, pos::kRegionalismesAlerterBelgique, pos::kRegionalismesAlerterFrance,
        pos::kRegionalismesAlerterQuebec, pos::kRegionalismesAlerterSuisse, pos::kRegionalismesAlerterAutres})
    Mets(p, 0);
  EXPECT_FALSE(Derive(8)->OnAfficheDetection(false));
  // One slider at 1 is enough for the OR of setting 8. The same value does not make setting 9
  // show.
  Mets(pos::kRegionalismesAlerterSuisse, 1);
  EXPECT_TRUE(Derive(8)->OnAfficheDetection(false));
  EXPECT_FALSE(Derive(9)->OnAfficheDetection(false));
  Mets(pos::kRegionalismesAlerterQuebec, 1);
  // Setting 19 joins the middle Quebec stop and the critical-words box. The slider is already at
  // 1, so the box alone decides between the two results.
  reglages.Mets(pos::kConfusionsAlerterMotsCritiques, false);
  EXPECT_FALSE(Derive(19)->OnAfficheDetection(false));
  reglages.Mets(pos::kConfusionsAlerterMotsCritiques, true);
  EXPECT_TRUE(Derive(19)->OnAfficheDetection(false));
}

}  // namespace
