/*
 * Checks the guesser that reads a form as a verb from its ending and the infinitive rebuilt from
 * that reading. Most cases go through one chain: Devine runs the guesser and copies out the
 * readings, Lecture picks the one made by a given ending, and DonneInfinitif joins that reading to
 * the form again. The expected model numbers and infinitives stand in tables that VerifieLectures
 * walks. Other tests look at the ending table itself, the refusals and the options, and the last
 * one feeds hand-built readings straight to the merging step.
 */
#include "mots/devine_verbe.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "mots/morphologie.h"

namespace {

// The readings are copied into a vector because the array is local, and only the first `nb` slots
// count. Each call also checks that the returned flag agrees with the count, so every test using
// this helper covers that rule too.
std::vector<FlexionDevinee> Devine(const char* mot, bool premiere = false, bool poidsPlein = false) {
  std::array<FlexionDevinee, kNbTerminaisonsVerbales> resultats;
  std::int32_t nb = -1;
  const bool trouve = TrouveInfinitifPremierGroupe(kdt::ChaineN(mot), resultats, nb, premiere, poidsPlein);
  EXPECT_EQ(trouve, nb > 0) << mot;
  // A count still at -1 is raised to 0, which gives an empty vector; without this the end of the
  // range would come before its beginning.
  return {resultats.begin(), resultats.begin() + std::max(nb, 0)};
}

// The reading of `mot` by the row of ending `terminaison`, if the guesser keeps one.
std::optional<FlexionDevinee> Lecture(const char* mot, const char* terminaison) {
  // The first matching row wins. The reading is copied into the optional before the temporary
  // vector dies with the loop.
  for (const auto& r : Devine(mot))
    if (r.terminaison.terminaison == kdt::ChaineN(terminaison)) return r;
  return std::nullopt;
}

// Invariants of the ending table: a row takes off no more letters than its ending has, its group
// runs from 1 to 4, and its first weight stops at 128, the value that the full-weight option asks
// for below.
TEST(DevineVerbe, Table) {
  ASSERT_EQ(TableTerminaisonsVerbales.size(), 150u);
  EXPECT_EQ(TableTerminaisonsVerbales.front().terminaison, kdt::ChaineN(u"dre"));
  EXPECT_EQ(TableTerminaisonsVerbales.back().terminaison, kdt::ChaineN(u"t"));
  for (const auto& t : TableTerminaisonsVerbales) {
    const std::string fin = t.terminaison.PreteUTF8();
    EXPECT_LE(t.enleves, t.terminaison.Longueur()) << fin;
    EXPECT_GE(t.groupe, 1) << fin;
    EXPECT_LE(t.groupe, 4) << fin;
    EXPECT_LE(t.poids[0], 128) << fin;
    // An inverted row, as for «aimè», is first person only, and a past participle is never
    // inverted.
    if (t.inverse) {
      EXPECT_EQ(t.personne, kPersonne1) << fin;
    }
    if (t.mode & kModeParticipePasse) {
      EXPECT_EQ(t.inverse, 0) << fin;
    }
  }
  // Rows mended to agree with their neighbours.
  EXPECT_EQ(TableTerminaisonsVerbales[59].nombre, kSingulier);    // isses
  EXPECT_EQ(TableTerminaisonsVerbales[71].personne, kPersonne3);  // dait
  EXPECT_EQ(TerminaisonsInfinitif[1], kdt::ChaineN(u"er"));
  EXPECT_TRUE(TerminaisonsInfinitif[0].EstNulle());
  EXPECT_TRUE(TerminaisonsInfinitif[5].EstNulle());
}

// `terminaison` is an input, not a result: several rows can read one form («aimerais» has more
// than two readings), so a case must name the row it means.
struct CasLecture {
  const char* forme;
  const char* terminaison;
  std::uint16_t modele;
  const char* infinitif;
};

void VerifieLectures(const std::vector<CasLecture>& cas) {
  for (const auto& c : cas) {
    auto r = Lecture(c.forme, c.terminaison);
    // ASSERT_TRUE leaves this helper at the first missing reading, before `*r` is used. The
    // remaining cases of that table are skipped, but the calling test goes on after the call.
    ASSERT_TRUE(r) << c.forme << " / " << c.terminaison;
    EXPECT_EQ(r->modele, c.modele) << c.forme;
    EXPECT_EQ(DonneInfinitif(kdt::ChaineN(c.forme), *r).PreteUTF8(), c.infinitif) << c.forme;
  }
}

// An infinitive must come back unchanged, capital included («Aimer»), so here the model number is
// the real result under test.
TEST(DevineVerbe, Infinitifs) {
  VerifieLectures({
      {"aimer", "er", 652, "aimer"},
      {"placer", "er", 671, "placer"},
      {"manger", "er", 676, "manger"},
      {"lever", "er", 663, "lever"},
      {"céder", "er", 678, "céder"},
      {"appeler", "er", 657, "appeler"},
      {"jeter", "er", 673, "jeter"},
      {"feuilleter", "er", 667, "feuilleter"},
      {"chanceler", "er", 659, "chanceler"},
      {"interpeler", "er", 672, "interpeler"},
      // Models whose stem letters stay: -uyer, -oyer, -evrer, -éguer, -équer, -écher.
      {"appuyer", "er", 658, "appuyer"},
      {"déployer", "er", 683, "déployer"},
      {"sevrer", "er", 690, "sevrer"},
      {"léguer", "er", 675, "léguer"},
      {"disséquer", "er", 664, "disséquer"},
      {"lécher", "er", 674, "lécher"},
      {"Aimer", "er", 652, "Aimer"},
      {"finir", "ir", 668, "finir"},
      {"courir", "rir", 660, "courir"},
      {"rendre", "dre", 688, "rendre"},
  });
}

// The stem change before a mute e has to be undone: a doubled consonant, a grave accent or an i
// for y in the form must not reach the infinitive.
TEST(DevineVerbe, FormesAccentueesDuPremierGroupe) {
  VerifieLectures({
      {"jette", "e", 673, "jeter"},
      {"appelle", "e", 657, "appeler"},
      {"feuillette", "e", 667, "feuilleter"},
      {"chancellent", "ent", 659, "chanceler"},
      {"achète", "e", 649, "acheter"},
      {"modèle", "e", 677, "modeler"},
      {"étiquète", "e", 667, "étiqueter"},
      {"cède", "e", 678, "céder"},
      {"sèvres", "es", 690, "sevrer"},
      {"lègue", "e", 675, "léguer"},
      {"dissèque", "e", 664, "disséquer"},
      {"lèche", "e", 674, "lécher"},
      {"essuie", "e", 658, "essuyer"},
      {"emploient", "ent", 683, "employer"},
      {"place", "e", 671, "placer"},
      {"mange", "e", 676, "manger"},
      {"aime", "e", 652, "aimer"},
      // Future and conditional stems alternate as the mute-e ones.
      {"jetterai", "erai", 673, "jeter"},
      {"achèterait", "erait", 649, "acheter"},
      {"essuierons", "erons", 658, "essuyer"},
      {"cèderont", "eront", 678, "céder"},
      {"placerai", "erai", 671, "placer"},
      {"aimerai", "erai", 652, "aimer"},
  });
  // `coupe` and `remplacement` act on the stem left once the ending is off. «jette» leaves «jett»;
  // cutting 3 letters and adding «et» gives «jet», hence «jeter». «essuie» leaves «essui», and 1
  // letter cut with «y» added gives «essuy». «cède» leaves «cèd», and 2 cut with «éd» added gives
  // «céd». An unaltered stem, as in «aime», has a cut of 0.
  auto jette = Lecture("jette", "e");
  ASSERT_TRUE(jette);
  EXPECT_EQ(jette->rectifiee, 0);
  EXPECT_EQ(jette->traditionnelle, 1);
  EXPECT_EQ(jette->alteree, 1);
  EXPECT_EQ(jette->coupe, 3);
  EXPECT_EQ(jette->remplacement, kdt::ChaineN(u"et"));
  auto essuie = Lecture("essuie", "e");
  ASSERT_TRUE(essuie);
  EXPECT_EQ(essuie->coupe, 1);
  EXPECT_EQ(essuie->remplacement, kdt::ChaineN(u"y"));
  EXPECT_EQ(essuie->rectifiee, 1);
  auto cede = Lecture("cède", "e");
  ASSERT_TRUE(cede);
  EXPECT_EQ(cede->coupe, 2);
  EXPECT_EQ(cede->remplacement, kdt::ChaineN(u"éd"));
  auto aime = Lecture("aime", "e");
  ASSERT_TRUE(aime);
  EXPECT_EQ(aime->alteree, 0);
  EXPECT_EQ(aime->coupe, 0);
}

TEST(DevineVerbe, FormesDevantVoyelle) {
  VerifieLectures({
      {"aimions", "ions", 652, "aimer"},
      {"aimiez", "iez", 652, "aimer"},
      {"mangeons", "ons", 676, "manger"},
      {"mangeait", "ait", 676, "manger"},
      {"plaçons", "ons", 671, "placer"},
      {"plaçâmes", "âmes", 671, "placer"},
      {"dépeçant", "ant", 661, "dépecer"},
      {"cédons", "ons", 678, "céder"},
      {"jetons", "ons", 673, "jeter"},
      {"appuyons", "ons", 658, "appuyer"},
      {"mangez", "ez", 676, "manger"},
      {"placé", "é", 671, "placer"},
      {"placées", "ées", 671, "placer"},
      {"levez", "ez", 663, "lever"},
      {"aimassé", "assé", 652, "aimer"},
      {"aimassè", "assè", 652, "aimer"},
      {"aimè", "è", 652, "aimer"},
  });
  // ç and ge only before a or o; c and g never there.
  EXPECT_FALSE(Lecture("aimions", "ons"));
  // The row «iez» already reads this form as «aimer»; taking only «ez» would leave «aimi» and a
  // wrong infinitive.
  EXPECT_FALSE(Lecture("aimiez", "ez"));
  EXPECT_FALSE(Lecture("placons", "ons"));
  EXPECT_FALSE(Lecture("mangons", "ons"));
  EXPECT_FALSE(Lecture("plaçez", "ez"));
  EXPECT_FALSE(Lecture("mangeez", "ez"));

  // The ç is an alteration like the others: «plaç» loses 1 letter, gains «c», and gives «placer».
  auto plaçons = Lecture("plaçons", "ons");
  ASSERT_TRUE(plaçons);
  EXPECT_EQ(plaçons->alteree, 1);
  EXPECT_EQ(plaçons->coupe, 1);
  EXPECT_EQ(plaçons->remplacement, kdt::ChaineN(u"c"));
}

// The two spelling flags are independent. All four forms belong to «aimer», so the difference
// comes from the ending alone: è counts for the rectified spelling, «assé» for the traditional
// one, «asse» for both.
TEST(DevineVerbe, OrthographesDesFormesInversees) {
  struct Cas {
    const char *forme, *terminaison;
    int traditionnelle, rectifiee;
  } cas[] = {
      {"aimè", "è", 0, 1},
      {"aimassè", "assè", 0, 1},
      {"aimassé", "assé", 1, 0},
      {"aimasse", "asse", 1, 1},
  };
  for (const auto& c : cas) {
    auto r = Lecture(c.forme, c.terminaison);
    ASSERT_TRUE(r) << c.forme;
    EXPECT_EQ(r->traditionnelle, c.traditionnelle) << c.forme;
    EXPECT_EQ(r->rectifiee, c.rectifiee) << c.forme;
  }
}

// The ending may take in a consonant of the stem: «du» is asked for «rendu» and «rrai» for
// «courrai», and the infinitive must still come out whole.
TEST(DevineVerbe, AutresGroupes) {
  VerifieLectures({
      {"finissons", "issons", 668, "finir"},
      {"finie", "ie", 668, "finir"},
      {"rendu", "du", 688, "rendre"},
      {"rendissent", "dissent", 688, "rendre"},
      {"couru", "u", 660, "courir"},
      {"courrai", "rrai", 660, "courir"},
  });
  // A group-3 stem ending in a vowel is no reading, unless the row is the infinitive.
  EXPECT_FALSE(Lecture("crois", "is"));
  ASSERT_TRUE(Lecture("finir", "ir"));
  // Participles in -ue after q or g are not of the courir group.
  EXPECT_FALSE(Lecture("vogue", "ue"));
  // The letter before «ue» decides: r is accepted here, where the g of «vogue» is not.
  EXPECT_TRUE(Lecture("courue", "ue"));
}

// `nb` starts at 7 so that the final 0 proves the guesser resets the count when it refuses a word,
// the empty one included.
TEST(DevineVerbe, MotsRefuses) {
  for (const char* mot : {"", "aie", "aimo", "lynx", "1234"}) {
    std::array<FlexionDevinee, kNbTerminaisonsVerbales> resultats;
    std::int32_t nb = 7;
    EXPECT_FALSE(TrouveInfinitifPremierGroupe(kdt::ChaineN(mot), resultats, nb, false, false)) << mot;
    EXPECT_EQ(nb, 0) << mot;
  }
  // Capitals are not the ground for refusal: «AIMER» is read, while «AIMO» fails as «aimo» does.
  EXPECT_FALSE(Devine("AIMO").size());
  EXPECT_FALSE(Devine("AIMER").empty());
}

TEST(DevineVerbe, Options) {
  // With `premiere` set, the guesser stops at one reading, the «er» row for «aimer».
  const auto premiere = Devine("aimer", true);
  ASSERT_EQ(premiere.size(), 1u);
  EXPECT_EQ(premiere[0].terminaison.terminaison, kdt::ChaineN(u"er"));
  EXPECT_GT(Devine("aimera").size(), 1u);

  const auto toutes = Devine("aimera");
  // The full-weight option must drop at least one reading of «aimera» and keep only rows whose
  // first weight is 128.
  const auto pleines = Devine("aimera", false, true);
  EXPECT_LT(pleines.size(), toutes.size());
  for (const auto& r : pleines) EXPECT_EQ(r.terminaison.poids[0], 128);

  // The caller's array bounds the results.
  EXPECT_GT(Devine("aimerais").size(), 2u);
  // «aimerais» has more than two readings, so an array of two fills up: the call still succeeds
  // and reports 2.
  std::array<FlexionDevinee, 2> petit;
  std::int32_t nb = 0;
  EXPECT_TRUE(TrouveInfinitifPremierGroupe(u"aimerais", petit, nb, false, false));
  EXPECT_EQ(nb, 2);
}

// The consonant matters as well as the vowel: «céd» and «zéb» both have é before it, yet get 678
// and 691. Stems too short to show a pattern, even the empty one, fall back on 652, the model of
// «aimer».
TEST(DevineVerbe, ModeleConjugaisonEr) {
  struct Cas {
    const char* radical;
    std::uint16_t modele;
  } cas[] = {
      {"appel", 657}, {"chancel", 659}, {"étiquet", 667}, {"interpel", 672}, {"interpell", 672},
      {"jet", 673},   {"model", 677},   {"achet", 649},   {"céd", 678},      {"zéb", 691},
      {"feb", 692},   {"aim", 652},     {"a", 652},       {"", 652},
  };
  for (const auto& c : cas) EXPECT_EQ(ModeleConjugaisonEr(kdt::ChaineN(c.radical), u"er"), c.modele) << c.radical;
}

}  // namespace

TEST(DevineVerbe, FusionDesLecturesRepetees) {
  // Two rows giving «aimer» for «aime» merge; a participle, another stem or
  // another model stays apart.
  auto lecture = [](std::uint16_t modele, std::uint8_t enleves, std::uint8_t mode, std::uint8_t personne,
                    std::uint8_t nombre) {
    FlexionDevinee f;
    f.modele = modele;
    f.terminaison.enleves = enleves;
    f.terminaison.groupe = kGroupeEr;
    f.terminaison.mode = mode;
    f.terminaison.temps = kTempsPresent;
    f.terminaison.personne = personne;
    f.terminaison.nombre = nombre;
    return f;
  };
  std::vector<FlexionDevinee> c = {
      lecture(652, 1, kModeIndicatif, kPersonne1, kSingulier), lecture(652, 1, kModeParticipePasse, 0, kSingulier),
      lecture(652, 1, kModeSubjonctif, kPersonne3, kPluriel),  lecture(652, 2, kModeImperatif, kPersonne2, kSingulier),
      lecture(657, 1, kModeImperatif, kPersonne2, kSingulier), lecture(652, 1, kModeImperatif, kPersonne2, kSingulier)};
  FusionneCandidatsInfinitif(kdt::ChaineN("aime"), c);
  EXPECT_FALSE(c[0].fusionnee);
  // Mode, person and number are bit sets joined by OR. The merged reading no longer tells which
  // person went with which mode or number.
  EXPECT_EQ(c[0].terminaison.mode, kModeIndicatif | kModeSubjonctif | kModeImperatif);
  EXPECT_EQ(c[0].terminaison.personne, kPersonne1 | kPersonne2 | kPersonne3);
  EXPECT_EQ(c[0].terminaison.nombre, kSingulier | kPluriel);
  for (std::size_t i : {1u, 3u, 4u}) EXPECT_FALSE(c[i].fusionnee) << i;
  // Merged readings stay in the vector with their flag set, so indexes do not move and a reader of
  // the list has to skip them. Entry 3 stays apart because taking 2 letters off «aime» gives
  // another stem, entry 4 because its model is 657.
  for (std::size_t i : {2u, 5u}) EXPECT_TRUE(c[i].fusionnee) << i;
  EXPECT_EQ(c[1].terminaison.mode, kModeParticipePasse);
}
