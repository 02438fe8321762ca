// Queries of a form record: regional use by region, inflection tests,
// attribute tests, the verb score and the representative form of a text.
#include <gtest/gtest.h>

#include "commun/formes_dico_essai.h"
#include "commun/reglages_fr_essai.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"

namespace {

using rdico::InfoFormeDicoFrancais;

using essai::FormeDico;

// A list value holding the code items `codes`.
ValeurTrait ListeCodes(std::initializer_list<std::uint16_t> codes) {
  std::vector<ValeurTrait::Entree> e;
  for (std::uint16_t c : codes) {
    ValeurTrait::Entree x;
    x.typeCle = ValeurTrait::Entree::kCode;
    x.code1 = c;
    e.push_back(x);
  }
  return ValeurTrait::Liste(std::move(e));
}

class RequetesForme : public essai::AvecReglagesFR {
 protected:
  void Region(int r) { reglages_->Mets(reglages_fr::pos::kAuteurRegion, static_cast<std::int32_t>(r)); }
};

TEST_F(RequetesForme, RegionalismesSelonLaRegion) {
  struct Cas {
    std::uint16_t code;
    ValeurTrait valeur;
    int region;
    bool horsRegion;
  } cas[] = {
      {121, {}, 2, false},                 // an excluded code never qualifies
      {116, {}, 1, false},                 // Belgicism in Belgium
      {116, {}, 2, true},                  // Belgicism in France
      {116, ListeCodes({336}), 2, false},  // a list with 336 does not qualify
      {116, ListeCodes({12}), 2, true},
      {136, {}, 3, false},  // Québécisme in Québec
      {3695, {}, 4, false},
      {117, {}, 1, true},                       // always out of region
      {116, ValeurTrait::Entier(3), 2, false},  // an integer value does not qualify
  };
  for (const auto& c : cas) {
    auto f = FormeDico("mot", 45);
    f->InfoMot->Attributs.push_back({c.code, 0, c.valeur});
    Region(c.region);
    EXPECT_EQ(f->EstRegionalismeHorsRegion(&perso_), c.horsRegion) << c.code << " région " << c.region;
  }
  // The walk goes on past a code that does not qualify.
  auto f = FormeDico("mot", 45);
  f->InfoMot->Attributs.push_back({139, 0, ListeCodes({336})});
  f->InfoMot->Attributs.push_back({116, 0, {}});
  Region(2);
  EXPECT_TRUE(f->EstRegionalismeHorsRegion(&perso_));

  auto deux = FormeDico("mot", 51, {17, 19});
  EXPECT_TRUE(deux->AFlexionsDeuxGenresSelonRegion(&perso_));
  deux->InfoMot->Attributs.push_back({3884, 0, {}});
  Region(3);
  EXPECT_FALSE(deux->AFlexionsDeuxGenresSelonRegion(&perso_));
  Region(1);
  EXPECT_TRUE(deux->AFlexionsDeuxGenresSelonRegion(&perso_));
  EXPECT_FALSE(FormeDico("mot", 51, {17, 18})->AFlexionsDeuxGenresSelonRegion(&perso_));

  auto signale = FormeDico("mot", 45);
  signale->Attributs.push_back({3159, 0, {}});
  EXPECT_FALSE(signale->ARegionalismeSignale(&perso_));
  Region(3);
  EXPECT_TRUE(signale->ARegionalismeSignale(&perso_));
}

TEST_F(RequetesForme, FlexionsEtAttributs) {
  EXPECT_FALSE(FormeDico("mot", 45, {19, 17})->AFlexionsFemininesSeulement());
  EXPECT_TRUE(FormeDico("mot", 45, {19, 20})->AFlexionsFemininesSeulement());
  EXPECT_TRUE(FormeDico("mot", 45, {18})->AFlexionsMasculinesSeulement());
  EXPECT_FALSE(FormeDico("mot", 45)->AFlexionsMasculinesSeulement());
  EXPECT_TRUE(FormeDico("mot", 45, {17, 20})->AFlexionsDeuxNombres());
  EXPECT_TRUE(FormeDico("aimé", 151, {21, 66})->EstParticipePasse());
  EXPECT_FALSE(FormeDico("aimé", 205, {66})->EstParticipePasse());
  EXPECT_TRUE(FormeDico("aimer", 151, {63})->EstVerbe());
  EXPECT_FALSE(FormeDico("aimer", 151, {63})->EstFlexionVerbale());
  rdico::ListeFlexions l{};
  EXPECT_TRUE(rdico::ToutesFlexionsEntre51Et56(l));
  l[0].NoFlexion = 51;
  l[1].NoFlexion = 57;
  EXPECT_FALSE(rdico::ToutesFlexionsEntre51Et56(l));

  auto f = FormeDico("abricot", 45);
  f->Attributs.push_back({307, 0, ListeCodes({1383, 20})});
  f->Attributs.push_back({500, 0, ListeCodes({1383})});
  EXPECT_TRUE(f->AttributOffensantAvecCode1383(307));
  EXPECT_FALSE(f->AttributOffensantAvecCode1355(307));
  EXPECT_FALSE(f->AttributOffensantAvecCode1383(500));  // not an offensive-term attribute
  EXPECT_TRUE(f->AAttributAvecCode(500, 1383));
  // Elision: a vowel or h elides unless 1230 or 1229; another letter only with 3461.
  EXPECT_TRUE(f->PermetElision());
  EXPECT_FALSE(f->PermetElisionPourTexte(kdt::ChaineN("")));
  f->Attributs.push_back({3461, 0, {}});
  EXPECT_TRUE(f->PermetElisionPourTexte(kdt::ChaineN("")));
  f->Attributs.push_back({1230, 0, {}});
  EXPECT_FALSE(f->PermetElision());
  auto adverbe = FormeDico("lentement", 35);
  EXPECT_TRUE(adverbe->EstAdverbeEnMent());
  adverbe->InfoMot->Attributs.push_back({4136, 0, {}});
  EXPECT_FALSE(adverbe->EstAdverbeEnMent());
  auto humain = FormeDico("enfant", 45);
  humain->InfoMot->Descripteurs.push_back(rdico::DescripteurSemantique(1645));
  EXPECT_FALSE(humain->EstEtreHumain());
  humain->InfoMot->Descripteurs.back().Code1 = 581;
  EXPECT_TRUE(humain->EstEtreHumain());
  auto affixes = FormeDico("antigel", 45);
  affixes->InfoMot->LongueurPrefixe = 4;
  affixes->InfoMot->LongueurSuffixe = 2;
  EXPECT_EQ(affixes->Prefixe().PreteUTF8(), "anti");
  EXPECT_EQ(affixes->Suffixe().PreteUTF8(), "el");
  EXPECT_EQ(affixes->Radical().PreteUTF8(), "g");
}

TEST_F(RequetesForme, ScoreEtFormeRepresentative) {
  // An infinitive spelled as the text: rank 1, position 0.
  EXPECT_EQ(rdico::ScoreFormeVerbalePourTexte(*FormeDico("aimer", 151, {63}), kdt::ChaineN("aimer")), 64u);
  EXPECT_EQ(rdico::ScoreFormeVerbalePourTexte(*FormeDico("aimer", 151, {72}), kdt::ChaineN("Aimer")), 2u * 64 + 51);
  EXPECT_EQ(rdico::ScoreFormeVerbalePourTexte(*FormeDico("aimera", 151, {35}), kdt::ChaineN("aime")), 5u * 64 + 15);

  // A verb list whose second form spells the text but scores no better.
  auto a = FormeDico("aime", 151, {21});
  auto b = FormeDico("aime", 151, {45});
  EXPECT_EQ(a->ChoisisFormePourTexte({a, b}, kdt::ChaineN("aime")), a);
  // It scores better: it is chosen.
  auto c = FormeDico("aime", 151, {63});
  EXPECT_EQ(b->ChoisisFormePourTexte({b, c}, kdt::ChaineN("aime")), c);

  // Other categories: the shortest form, completed by the longest one and
  // given every inflection.
  auto court = FormeDico("grand", 45, {17});
  auto longue = FormeDico("grand-mère", 45, {19});
  court->InfoMot->ChaineMot = kdt::ChaineN("grand");
  auto choisie = longue->ChoisisFormePourTexte({longue, court}, kdt::ChaineN("grand"));
  EXPECT_EQ(choisie, court);
  EXPECT_EQ(court->ChaineSupplementaire.PreteUTF8(), "-mère");
  EXPECT_TRUE(court->ContientFlexion(17) && court->ContientFlexion(19));
  InfoFormeDicoFrancais seule;
  EXPECT_THROW(seule.ChoisisFormePourTexte({}, kdt::ChaineN("x")), std::bad_weak_ptr);
}

}  // namespace
