// Word predicates of the small word classes, the regional marks against the
// writer's region, proper nouns, participles and particular verbs, on
// readings placed in a sentence.
#include <gtest/gtest.h>

#include "lectures_essai.h"
#include "table_predicats_essai.h"
#include "mots/mot.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_positions_navigation.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_regions_actives.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_verbes_particuliers.h"
#include "reglages/services_reglages.h"

namespace {

using essai::Lectures;
using essai::Lu;

// The writer's region, read by the word predicates through the reader.
class Region {
 public:
  // Stores the value before installing the reader, which looks it up again at every call. The
  // object must stay in scope for as long as the predicates are asked.
  explicit Region(int r) {
    valeur_ = r;
    InstalleLecteurReglagesMots({[](const ContextePerso&) { return valeur_; }, nullptr});
  }
  // Installs an empty reader, so the region of one test does not reach the next.
  ~Region() { InstalleLecteurReglagesMots({}); }

 private:
  // Static because the reader is a lambda without captures. Regions therefore share one value and
  // one reader: keep a single one alive at a time, since a second would overwrite the region and
  // its destructor would remove the reader for both.
  static inline int valeur_ = 0;
};

TEST(PredicatsClassesRegionsVerbes, MarquesRegionalesSelonLaRegion) {
  ContextePerso contexte;
  // The two answers are independent. With {3167, 57} in region 2 both are true: 57 makes the
  // reading active while 3167 still marks it as foreign there. Alone, 3167 is active in region 3
  // and foreign in region 2, and 3168 is the reverse.
  const struct {
    std::vector<std::uint16_t> traits;
    int region;
    bool actif, horsRegion;
  } cas[] = {
      {{3167, 57}, 2, true, true},  // 57 applies in every region
      {{3168}, 2, true, false},     // 3168 applies outside Québec/Canada
      {{3168}, 3, false, true},
      {{3167}, 3, true, false},
      {{3167}, 2, false, true},
      {{}, 3, false, false},
  };
  for (const auto& c : cas) {
    Region r(c.region);
    // The context is passed along because the region is read through it.
    Lectures l({"mot"}, &contexte);
    Mot* m = l.Ajoute({.categorie = 45, .traits = c.traits});
    EXPECT_EQ(ATraitRegionalActif(m), c.actif) << c.traits.size() << " région " << c.region;
    EXPECT_EQ(m->EstRegionalismeHorsRegion(), c.horsRegion) << c.traits.size() << " région " << c.region;
  }
}

// The quick refusal before the regional tests: every trait they ask lets the
// reading through, traits outside them (even of the same bit in a 128-bit
// print) do not.
TEST(PredicatsClassesRegionsVerbes, RefusRapideDesMarquesRegionales) {
  ContextePerso contexte;
  // Each trait goes with 1064, which is not in the list, so a pass is due to the trait under test.
  // A trait wrongly refused here would make the regional tests answer false without looking.
  for (const std::uint16_t t : {105, 4289, 3166, 107, 111, 112, 58, 56, 57, 3167, 108, 3172, 3159, 106, 3168, 3153,
                                3840}) {
    Lectures l({"mot"}, &contexte);
    Mot* m = l.Ajoute({.categorie = 45, .traits = {1064, t}});
    EXPECT_TRUE(PeutAvoirTraitRegional(m)) << t;
  }
  Lectures l({"mot"}, &contexte);
  // 105 + 128 = 233 leaves the same remainder as 105 when divided by 128, so a print folded to 128
  // bits cannot tell them apart; the refusal needs an exact check as well. 3840 + 64 = 3904 does
  // the same for a division by 64.
  EXPECT_FALSE(PeutAvoirTraitRegional(l.Ajoute({.categorie = 45, .traits = {1064, 105 + 128, 3840 + 64}})));
  EXPECT_FALSE(PeutAvoirTraitRegional(l.Ajoute({.categorie = 45})));
}

// A regionalism of another region counts with its alert setting at 0 only;
// the writer's own region and region 0 never do.
TEST(PredicatsClassesRegionsVerbes, RegionalismeDAutreRegionSelonSonAlerte) {
  // Static locals can be read by lambdas without captures, so each row can change the settings
  // without installing the reader again.
  static int region = 0;
  static int alerteQuebec = 0;
  // Region 3 gets the alert of the row and every other region gets 1. This is why trait 115 fails
  // in region 2 even with the row's alert at 0.
  InstalleLecteurReglagesMots({.region = [](const ContextePerso&) { return region; },
                               .alerteRegion = [](const ContextePerso&, int r) { return r == 3 ? alerteQuebec : 1; }});
  ContextePerso contexte;
  // The first three rows keep trait 136 and region 2 and move the alert through 0, 1 and 2: just 0
  // passes. The next two keep the alert at 0 and show that region 3, to which 136 belongs, and
  // region 0 still refuse.
  const struct {
    std::vector<std::uint16_t> traits;
    int region, alerte;
    bool attendu;
  } cas[] = {
      {{136}, 2, 0, true},  {{136}, 2, 1, false}, {{136}, 2, 2, false},
      {{136}, 3, 0, false}, {{136}, 0, 0, false}, {{115}, 2, 0, false},  // Afrique: its alert is 1
  };
  for (const auto& c : cas) {
    region = c.region;
    alerteQuebec = c.alerte;
    Lectures l({"mot"}, &contexte);
    Mot* m = l.Ajoute({.categorie = 45, .traits = c.traits});
    EXPECT_EQ(EstRegionalismeDAutreRegionAlerteMin(m), c.attendu) << c.traits[0] << " région " << c.region;
  }
  // The reader has to be removed by hand, as no Region object does it here. The next check shows
  // that an alert reads as 1 when no reader is installed.
  InstalleLecteurReglagesMots({});
  EXPECT_EQ(DonneReglageAlerteRegion(&contexte, 3), 1);
}

// The lexeme's case code: 0 without a letter, 6 with an initial capital only.
TEST(PredicatsClassesRegionsVerbes, CodeDeCasseDeLaLexie) {
  // «ONU» and «McDo» start with a capital too but have others further on, so they fail; «12»
  // passes because it has no letter.
  for (const auto& [forme, attendu] :
       {std::pair{"Paris", true}, {"12", true}, {"maison", false}, {"ONU", false}, {"McDo", false}}) {
    Lectures l({forme});
    EXPECT_EQ(l.Ajoute({.categorie = 45})->EstCodeLexieEgal0Ou6(), attendu) << forme;
  }
}

// Region 0 answers false everywhere; a regionalism of the writer's own
// region is never one of another region.
TEST(PredicatsClassesRegionsVerbes, RegionalismesDeSaRegionEtDesAutres) {
  ContextePerso contexte;
  // One mark of the writer's region is enough: {136, 115} in region 3 counts as the writer's own
  // through 136, and 115 does not turn it into a foreign one. Alone, 115 is foreign in region 3
  // and the writer's own in region 5.
  const struct {
    std::vector<std::uint16_t> traits;
    int region;
    bool sienne, autre;
  } cas[] = {
      {{136}, 0, false, false}, {{136}, 3, true, false},       {{136}, 2, false, true},
      {{115}, 3, false, true},  {{136, 115}, 3, true, false}, {{115}, 5, true, false},
  };
  for (const auto& c : cas) {
    Region r(c.region);
    Lectures l({"mot"}, &contexte);
    Mot* m = l.Ajoute({.categorie = 45, .traits = c.traits});
    EXPECT_EQ(EstRegionalismeDeSaRegion(m), c.sienne) << c.traits[0] << " région " << c.region;
    EXPECT_EQ(EstRegionalismeDAutreRegion(m), c.autre) << c.traits[0] << " région " << c.region;
  }
}

using essai::VerifieSeul;

TEST(PredicatsClassesRegionsVerbes, FormesVerbalesEtParticipes) {
  // The rows work in contrasts. With modes at 2, «avoir» passes while «être» and «aller» fail;
  // «être» passes once modes is 1. Trait 2656 is accepted alone and refused beside 2681. Origin 3
  // falls within the excluded range 1 to 5, and a 207 reading at 77 percent is too low to count as
  // probable.
  VerifieSeul({
      // «être» in the subjunctive present never passes step 3.
      {P(EstCategorieExacte157OuMotAisOuFormeAvoirEtreAller),
       {.categorie = 151, .fixe = MotFixeEtreV, .nombre = 1, .modes = 2, .temps = 1, .personnes = 4},
       false},
      {P(EstCategorieExacte157OuMotAisOuFormeAvoirEtreAller),
       {.categorie = 151, .fixe = MotFixeAvoir, .nombre = 1, .modes = 2, .temps = 1, .personnes = 2},
       true},
      {P(EstCategorieExacte157OuMotAisOuFormeAvoirEtreAller),
       {.categorie = 151, .fixe = MotFixeAller, .nombre = 1, .modes = 2, .temps = 1, .personnes = 2},
       false},
      {P(EstCategorieExacte157OuMotAisOuFormeAvoirEtreAller),
       {.categorie = 151, .fixe = MotFixeEtreV, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4},
       true},
      {P(EstCategorieExacte157OuMotAisOuFormeAvoirEtreAller), {.categorie = 157}, true},
      {P(EstMotOuirEtModesBit8EtTempsEgal1EtPersonnesEgal2EtNombreEgal2),
       {.categorie = 151, .fixe = MotFixeOuir, .nombre = 2, .modes = 8, .temps = 1, .personnes = 2},
       true},
      {P(EstParticipe205EtTrait2670OuTrait2656Sans2681), {.categorie = 205, .traits = {2656, 2681}}, false},
      {P(EstParticipe205EtTrait2670OuTrait2656Sans2681), {.categorie = 205, .traits = {2656}}, true},
      {P(EstCategParticipePasse208SaufOrigine1A5), {.categorie = 208, .origine = 3}, false},
      {P(EstParticipe205OuAuxiliaire207ProbableSaufOrigine1A5), {.categorie = 207, .pourcentage = 77}, false},
      {P(EstNiVerbeNiAuxiliaire206NiPronomYNiEn), {.categorie = 150}, false},
      {P(EstNiVerbeNiAuxiliaire206NiPronomYNiEn), {.categorie = 45}, true},
  });
}

TEST(PredicatsClassesRegionsVerbes, ClassesEtTraits) {
  // Several rows sit on a boundary. A percentage of 77 fails because it must be above 77, category
  // 74 belongs to one ordinal test and not to the other, and 1138 is in its trait set where 1137
  // is not. With info 1811 a feminine noun passes whatever its text, but a masculine one depends
  // on it: «Iran», with its initial vowel, passes and «Japon» does not.
  VerifieSeul({
      {P(EstCategNumeralOrdinal73Ou74), {.categorie = 74}, true},
      {P(EstCategNumeralOrdinal75Ou73), {.categorie = 74}, false},
      {P(EstTrait992OuTrait993OuAdverbeComparatif36), {.categorie = 35, .traits = {992}}, true},
      {P(EstCategInterjectionEtPourcentageSup77SaufLectureDouteuse), {.categorie = 1, .pourcentage = 77}, false},
      {P(EstTraitParmi1135), {.categorie = 45, .traits = {1138}}, true},
      {P(EstTraitParmi1135), {.categorie = 45, .traits = {1137}}, false},
      {P(EstSansAttributNiOrigine), {.categorie = 45, .origine = 4}, false},
      {P(EstOrigineEgal4), {.categorie = 45, .origine = 4}, true},
      {P(EstFormeOuMotUnDetOuMotUnNumCardEtNombreBit1), {.categorie = 69, .nombre = 1, .texte = "1"}, true},
      {P(EstFormeOuMotUnDetOuMotUnNumCardEtNombreBit1), {.categorie = 71, .fixe = MotFixeUnNumCard, .nombre = 2}, false},
      {P(EstMotAllerArreterDevoirFaillirFaireManquerPouvoir), {.categorie = 151, .fixe = 1677}, true},
      {P(EstMotAllerArreterDevoirFaillirFaireManquerPouvoir), {.categorie = 151, .fixe = 1832}, false},
      {P(EstNomPropreInfoFlexion1560), {.categorie = 68, .infos = {1811}, .genre = 2, .nombre = 1}, true},
      {P(EstNomPropreInfoFlexion1560), {.categorie = 68, .infos = {1811}, .genre = 1, .nombre = 1, .texte = "Japon"}, false},
      {P(EstNomPropreInfoFlexion1560), {.categorie = 68, .infos = {1811}, .genre = 1, .nombre = 1, .texte = "Iran"}, true},
  });
}

// A closing quotation mark stands in for «à», «de», «que» and «si» after it;
// an opening one never does.
TEST(PredicatsClassesRegionsVerbes, GuillemetFermantDevantLeConnecteur) {
  // The tokens stay the same in both turns; what changes is the text of the reading at position 0,
  // so the direction of the mark alone decides. The «à» after it must not satisfy the test for
  // «de» either.
  for (const auto& [ouvrant, attendu] : {std::pair{false, true}, {true, false}}) {
    Lectures l({"»", "à"});
    Mot* g = l.Ajoute({.categorie = 176, .texte = ouvrant ? "«" : "»"});
    l.Ajoute({.categorie = 5, .position = 1});
    EXPECT_EQ(EstAOuGuillemetFermantAvantA(g), attendu) << ouvrant;
    EXPECT_FALSE(EstDeOuGuillemetFermantAvantDe(g));
  }
  // The elided «s'» is «si» only before a masculine «il».
  for (const auto& [genre, attendu] : {std::pair{1, true}, {2, false}}) {
    Lectures l({"s'", "il"});
    Mot* si = l.Ajoute({.categorie = 171, .fixe = MotFixeSiConj, .morpho = 4});
    // The cast is needed because the pair holds an int, and braces refuse to narrow a variable to
    // eight bits.
    l.Ajoute({.categorie = 113, .position = 1, .fixe = MotFixeIl, .genre = static_cast<std::uint8_t>(genre)});
    EXPECT_EQ(EstSiOuGuillemetFermantAvantSi(si), attendu) << genre;
  }
}

// The fixed word is the same in both checks, so the typed text has to be looked at: «puisse»
// passes and «peut» does not.
TEST(PredicatsClassesRegionsVerbes, FormeDePouvoir) {
  Lectures l({"puisse"});
  EXPECT_TRUE(EstMotPouvoirPuisseOuPuissent(l.Ajoute({.categorie = 151, .fixe = MotFixePouvoir, .texte = "puisse"})));
  EXPECT_FALSE(EstMotPouvoirPuisseOuPuissent(l.Ajoute({.categorie = 151, .fixe = MotFixePouvoir, .texte = "peut"})));
}

}  // namespace

namespace {

// Context tests around «être», «ce» and «non» on small lattices.
TEST(PredicatsClassesRegionsVerbes, ContextesDeVerbesEtDeNoms) {
  {
    Lectures l({"est", "ce", "fini"});
    Mot* est = l.Ajoute({.categorie = 151, .fixe = MotFixeEtreV});
    l.Ajoute({.categorie = 122, .position = 1});
    Mot* fini = l.Ajoute({.categorie = 205, .position = 2});
    // Must be asked before the noun is added below: the participle is then the sole reading after
    // «ce», and it is not enough by itself.
    EXPECT_FALSE(EstEtreCeSuiviDeParticipeOuNom(est));  // «fini» is not followed by an adverb
    // Adds a second reading at the position of «fini». Readings of one word live side by side, and
    // the noun is enough to turn the answer to true.
    l.Ajoute({.categorie = 45, .position = 2});
    EXPECT_TRUE(EstEtreCeSuiviDeParticipeOuNom(est));  // a probable noun after «ce»
    EXPECT_FALSE(EstEtreCeSuiviDeParticipeOuNom(fini));
  }
  {
    Lectures l({"ville", "non", "loin"});
    l.Ajoute({.categorie = 45, .infos = {1645}});
    Mot* non = l.Ajoute({.categorie = 35, .position = 1, .fixe = MotFixeNonAdv});
    EXPECT_TRUE(EstNom1645OuNonApresNom1645(non));
    // The same adverb after a noun without info 1645 fails, so it is the mark on the noun that
    // counts and not its category.
    Lectures m({"chat", "non"});
    m.Ajoute({.categorie = 45});
    EXPECT_FALSE(EstNom1645OuNonApresNom1645(m.Ajoute({.categorie = 35, .position = 1, .fixe = MotFixeNonAdv})));
  }
}

// The auxiliary is looked for anywhere to the left, not only next to the word.
TEST(PredicatsClassesRegionsVerbes, AuxiliaireLoinAGauche) {
  Lectures l({"a", "très", "souvent", "bien"});
  l.Ajoute({.categorie = 206, .fixe = MotFixeAvoir});
  l.Ajoute({.categorie = 35, .position = 1});
  l.Ajoute({.categorie = 35, .position = 2});
  Mot* bien = l.Ajoute({.categorie = 35, .position = 3});
  // The search starts at position 3 and has to pass two adverbs to reach the auxiliary at 0.
  EXPECT_TRUE(EstAuxiliaireOuAdverbeApresAuxiliaire(bien));
  Mot* nom = l.Ajoute({.categorie = 45, .position = 3});
  // The noun shares position 3 with the adverb and sees the same auxiliary, which is what refuses
  // it here.
  EXPECT_FALSE(EstNomProbableSansAuxiliaireAvant(nom));
  // The same two questions without an auxiliary give the opposite answers, so the results above do
  // come from the word at position 0.
  Lectures m({"très", "bien"});
  m.Ajoute({.categorie = 35});
  EXPECT_FALSE(EstAuxiliaireOuAdverbeApresAuxiliaire(m.Ajoute({.categorie = 35, .position = 1})));
  EXPECT_TRUE(EstNomProbableSansAuxiliaireAvant(m.Ajoute({.categorie = 45, .position = 1})));
}

TEST(PredicatsClassesRegionsVerbes, RangDesComplements) {
  // Ranks do not follow the size of the code: 286 gives 11 but 61 gives 14. Several codes may
  // share a rank, as 60 and 58 do at 6, and code 0 gets 15 like 62, so a rank cannot be turned
  // back into a code.
  for (const auto& [code, rang] : {std::pair{295, 0}, {81, 1}, {60, 6}, {58, 6}, {286, 11}, {61, 14}, {62, 15}, {0, 15}})
    EXPECT_EQ(DonneRangRelation(static_cast<std::uint16_t>(code)), rang) << code;
}

}  // namespace
