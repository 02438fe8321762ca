// The paronym check of the confusion pass on a small dictionary: a reading of
// a word with a confusion trait gets the readings of the look-alike word its
// ending stands for, over its span, with the trait's detection, origin and
// confusion-kind code; a reading the trait's conditions exclude gets none.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analex/detections_lexicales.h"
#include "analex_test_commun.h"
#include "constantes/table_mots_fixes.h"

namespace {

// Each paronym pair: one word with the trait, its look-alike without it
// (the look-alikes carry the trait too where the check goes both ways).
const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"fatiguant", 300, "fatiguer", 151, {64}, {1428}},
    {"fatigant", 301, "fatigant", 51, {17}, {1428}},
    {"fatigante", 301, "fatigant", 51, {19}, {1428}},
    {"communiquant", 302, "communiquer", 151, {64}, {1428}},
    {"communicant", 303, "communicant", 45, {17}},
    {"négligeant", 304, "négliger", 151, {64}, {1428}},
    {"négligent", 305, "négligent", 51, {17}},
    {"précédent", 306, "précédent", 51, {17}, {1428}},
    {"précédant", 307, "précéder", 151, {64}},
    {"travail", 308, "travail", 45, {17}, {1426}},
    {"travails", 308, "travail", 45, {18}, {1426}},
    {"travaille", 309, "travailler", 151, {21, 23}},
    {"envies", 310, "envier", 151, {22}, {1427}},
    {"envi", 311, "envi", 45, {17}},
    {"arriver", 312, "arriver", 151, {63}, {3463}},
    {"arrivée", 313, "arrivée", 45, {19}},
    {"choc", 314, "choc", 45, {17}, {3688}},
    {"choque", 315, "choquer", 151, {21, 23}},
    {"emploi", 316, "emploi", 45, {17}, {3462}},
    {"emploie", 317, "employer", 151, {21, 23}},
    {"restaurent", 318, "restaurer", 151, {26, 50}, {1428}},
    {"restaurant", 319, "restaurant", 45, {17}},
    {"sensées", 320, "sensé", 51, {20}, {}, {{4989, "censé"}}},
    {"censées", 321, "censé", 51, {20}},
    {"salles", 322, "salle", 45, {20}, {}, {{4989, "sale"}}},
    {"sales", 323, "sale", 51, {18, 20}},
    {"lieue", 324, "lieue", 45, {19}, {}, {{4989, "lieu:45"}}},
    {"lieu", 325, "lieu", 45, {17}},
    {"venus", 326, "venir", 151, {67}, {3464}},
    {"venues", 327, "venue", 45, {20}},
    {"ma", 328, "", 53, {19}},
    {"pour", 329, "pour", 4},
    {"foi", 330, "foi", 45, {19}, {}, {{4989, "foie:45|fois:45@compte"}}},
    {"fois", 330, "foi", 45, {20}},
    {"foie", 331, "foie", 45, {17}},
    {"fois", 332, "fois", 45, {19, 20}},
    {"la", 333, "", 53, {19}},
    {"dernière", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeDernierAdj)), "dernier", 51, {19}},
    {"chaque", static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeChaque)), "chaque", 53, {17, 19}},
    {"chrétienne", 336, "chrétien", 51, {19}},
    // A placement test no table names.
    {"lieux", 337, "lieux", 45, {20}, {}, {{4989, "lieu:45@inconnu"}}},
});

}  // namespace

TEST(AnalexParonymes, LecturesDuParonyme) {
  DicoAnalexTest dico(kFormes);
  struct Cas {
    const char* phrase;
    const char* forme;  // the proposed reading at position 2
    int categorie;
    const char* detection;
    int origine, code;
  };
  for (const Cas& c : {
           // A present participle for the adjective or noun: «qu» → «c», «gu» → «g», «ea» → «e», «a» → «e».
           Cas{"Les enfants fatiguant.", "fatigant", 51, "Conf_ProtoPartPres_Gu_G", 2, 0},
           Cas{"Les enfants communiquant.", "communicant", 45, "Conf_ProtoPartPres_Qu_C", 2, 0},
           Cas{"Les enfants négligeant.", "négligent", 51, "Conf_ProtoPartPres_Eant_Ent", 2, 0},
           // The other way; «-ent» → «-ant» is the uncertain one.
           Cas{"Les enfants fatigant.", "fatiguant", 151, "Conf_ProtoPartPres_Gu_G", 2, 2},
           Cas{"Les enfants précédent.", "précédant", 151, "Conf_ProtoPartPres_Ant_Ent", 3, 2},
           // A present third person plural in «-ent» for the noun in «-ant».
           Cas{"Les enfants restaurent.", "restaurant", 45, "Conf_HomoGeneral", 3, 0},
           // Noun and verb of one stem.
           Cas{"Les enfants travail.", "travaille", 151, "Conf_ProtoInfYER_V_VE", 2, 0},
           Cas{"Les enfants envies.", "envi", 45, "Conf_ProtoInfYER_VE_V", 2, 0},
           Cas{"Les enfants arriver.", "arrivée", 45, "Conf_ProtoInfYER_VE_V", 3, 28},
           Cas{"Les enfants choc.", "choque", 151, "Conf_ProtoInfYER_VE_V", 3, 0},
           Cas{"Les enfants emploi.", "emploie", 151, "Conf_ProtoInfYER_V_VE", 2, 24},
           // A homophone partner named by its lemma, in the typed inflection.
           Cas{"Les enfants sensées.", "censées", 51, "Conf_HomoGeneral", 3, 0},
           // A noun's partner is an adjective.
           Cas{"Les enfants salles.", "sales", 51, "Conf_HomoGeneral", 3, 0},
           // Unless the trait names the partner's category («avoir lieue» for «lieu»).
           Cas{"Les enfants lieue.", "lieu", 45, "Conf_HomoGeneral", 3, 0},
           // A masculine participle for the noun in «-ue», after a determiner.
           Cas{"Pour ma venus.", "venues", 45, "Conf_ProtoInfYER_VE_V", 2, 0},
       }) {
    AnalyseTest a(dico.contexte, c.phrase);
    a.Analyse();
    Mot* p = a.Lecture(2, c.forme, c.categorie);
    ASSERT_NE(p, nullptr) << c.phrase;
    EXPECT_EQ(p->DonneFin(), 3) << c.phrase;
    EXPECT_TRUE(ADetectionLexicale(*p, c.detection)) << c.phrase;
    ASSERT_FALSE(p->Detections(0).empty()) << c.phrase;
    EXPECT_STREQ(NomDetectionLexicale(*p->Detections(0).front()), c.detection) << c.phrase;
    EXPECT_EQ(p->DonneOrigine(), c.origine) << c.phrase;
    EXPECT_EQ(p->DonneCodeFormeVerbale(), c.code) << c.phrase;
  }
}

TEST(AnalexParonymes, ConditionsDuTrait) {
  DicoAnalexTest dico(kFormes);
  // A plural noun gets no verb; a feminine adjective no participle; a
  // participle after a noun, no noun («Les marins, venus de…»).
  for (const auto& [phrase, forme, categorie] : std::vector<std::tuple<const char*, const char*, int>>{
           {"Les enfants travails.", "travaillent", 151},
           {"Les enfants fatigante.", "fatiguant", 151},
           {"Les enfants venus.", "venues", 45},
       }) {
    AnalyseTest a(dico.contexte, phrase);
    a.Analyse();
    for (Mot* m : a.analex.LecturesParDebut(2)) EXPECT_NE(m->DonneCategorie(), categorie) << phrase << " " << forme;
  }
  // A proposed reading is filed once, even when the check runs again.
  AnalyseTest a(dico.contexte, "Les enfants fatiguant.");
  a.Analyse();
  Mot* verbe = a.Lecture(2, "fatiguant", 151);
  ASSERT_NE(verbe, nullptr);
  auto compte = [&a] {
    int n = 0;
    for (Mot* m : a.analex.LecturesParDebut(2)) n += m->DonneCategorie() == 51;
    return n;
  };
  const int avant = compte();
  a.analex.VerifieParonyme(verbe, 1428);
  EXPECT_EQ(compte(), avant);
  EXPECT_EQ(avant, 1);
}

TEST(AnalexParonymes, PartenairesMultiples) {
  DicoAnalexTest dico(kFormes);
  const auto actives = [](AnalyseTest& a, int position, int mot) {
    int n = 0;
    for (Mot* m : a.analex.LecturesParDebut(position))
      n += m->EstNonElimine() && m->DonneNoMot() == mot;
    return n;
  };
  // «fois» counted: it alone replaces the typed reading; «foie» is not proposed.
  for (const char* phrase : {"La dernière foi.", "Chaque foi."}) {
    AnalyseTest a(dico.contexte, phrase);
    a.Analyse();
    const int position = phrase[0] == 'L' ? 2 : 1;
    Mot* p = a.Lecture(position, "fois", 45);
    ASSERT_NE(p, nullptr) << phrase;
    EXPECT_EQ(p->DonneNoMot(), 332) << phrase;
    EXPECT_TRUE(ADetectionLexicale(*p, "Conf_HomoGeneral")) << phrase;
    EXPECT_EQ(actives(a, position, 330), 0) << phrase;
    EXPECT_EQ(actives(a, position, 331), 0) << phrase;
  }
  // Elsewhere, or before an adjective that qualifies it, «foie» alone, beside
  // the typed reading; «fois», also a plural of «foi», gives no reading of
  // «foi» with the detection.
  for (const auto& [phrase, position] :
       std::vector<std::pair<const char*, int>>{{"Les enfants foi.", 2}, {"La dernière foi chrétienne.", 2}}) {
    AnalyseTest a(dico.contexte, phrase);
    a.Analyse();
    EXPECT_NE(a.Lecture(position, "foie", 45), nullptr) << phrase;
    EXPECT_EQ(actives(a, position, 332), 0) << phrase;
    EXPECT_EQ(actives(a, position, 330), 1) << phrase;
  }
}

// A partner whose placement test no table names is no partner.
TEST(AnalexParonymes, TestDePlaceInconnu) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "Les lieux.");
  a.Analyse();
  EXPECT_EQ(a.Lecture(1, "lieu", 45), nullptr);
  EXPECT_NE(a.Lecture(1, "lieux", 45), nullptr);
}
