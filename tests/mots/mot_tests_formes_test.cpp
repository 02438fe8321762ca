// Form, ending and identity tests of a reading and its small queries.
#include <gtest/gtest.h>

#include "fabrique_mots_test.h"
#include "lectures_essai.h"
#include "mots/predicats_mots_fixes_codes.h"

using essai::Lecture;

// Who takes gender and number agreement: the nominal categories, but not a
// word of traits 58 or 56, nor a one-character symbol.
TEST(MotTestsFormes, Accordable) {
  const struct {
    const char* texte;
    std::uint16_t categorie;
    std::initializer_list<std::uint16_t> traits;
    bool accordable;
  } cas[] = {
      {"pomme", 45, {}, true}, {"beau", 51, {}, true},     {"mange", 151, {}, false},
      {"vite", 35, {}, false}, {"vieux", 51, {58}, false}, {"chose", 45, {56}, false},
      {"%", 45, {346}, false}, {"km", 45, {346}, true},    {"€", 45, {3184}, false},
  };
  for (const auto& c : cas) {
    std::unique_ptr<Mot> m(Lecture<Mot_AvecMorpho>(nullptr, c.texte, c.categorie, c.traits));
    EXPECT_EQ(m->EstAccordable(), c.accordable) << c.texte;
  }
}

TEST(MotTestsFormes, TerminaisonsEtTextes) {
  std::unique_ptr<Mot> m(Lecture(nullptr, "Grand", 51));
  EXPECT_TRUE(m->FormeFinitParDOuT());
  EXPECT_TRUE(m->EstChaine(kdt::ChaineN("grand")));
  EXPECT_TRUE(m->FormeTerminePar(kdt::ChaineN("AND")));
  EXPECT_FALSE(m->FormeTerminePar(kdt::ChaineN("grands")));
  EXPECT_TRUE(m->AFormeCanonique(kdt::ChaineN("Grand")));
  EXPECT_FALSE(m->AFormeCanonique(kdt::ChaineN("grand")));
  std::unique_ptr<Mot> nombre(Lecture(nullptr, "1.25", 69));
  EXPECT_TRUE(nombre->FormeCanoniqueTermineParPointEtDeuxChiffres());
  std::unique_ptr<Mot> court(Lecture(nullptr, "1.5", 69));
  EXPECT_FALSE(court->FormeCanoniqueTermineParPointEtDeuxChiffres());
  std::unique_ptr<Mot> refaire(Lecture(nullptr, "refaire", 151));
  EXPECT_TRUE(refaire->FormeCanoniqueTermineParFaire());
  EXPECT_FALSE(refaire->FormeCanoniqueTermineParMent());
  // A year written in four digits, with the number flag.
  std::unique_ptr<Mot> annee(Lecture(nullptr, "1999", 100));
  EXPECT_FALSE(annee->EstNombreDeNCaracteres(4));
  annee->MetsDrapeau(28, true);
  EXPECT_TRUE(annee->EstNombreDeNCaracteres(4));
  EXPECT_FALSE(annee->EstNombreDeNCaracteres(2));
  // Diacritics do not make two lemmas differ.
  std::unique_ptr<Mot> a(Lecture(nullptr, "élève", 45)), b(Lecture(nullptr, "eleve", 45));
  EXPECT_TRUE(a->AMemeLemme(b.get()));
  EXPECT_FALSE(a->AMemeLemme(nullptr));
}

TEST(MotTestsFormes, FormeSansVariante) {
  const struct {
    const char* texte;
    std::initializer_list<std::uint16_t> traits;
    std::uint8_t genre, nombre;
    bool sansVariante;
  } cas[] = {
      {"a", {}, 1, 1, true},        {"yeux", {}, 1, 2, true},      {"Yeux", {}, 1, 2, true},
      {"table", {}, 2, 1, false},   {"chose", {1028}, 2, 1, true}, {"fée", {3524}, 2, 1, true},
      {"roi", {3524}, 1, 1, false}, {"gens", {3525}, 1, 2, true},  {"gent", {3525}, 2, 1, false},
  };
  for (const auto& c : cas) {
    essai::Lectures l({c.texte});
    Mot* m = l.Ajoute({.categorie = 45, .traits = c.traits, .genre = c.genre, .nombre = c.nombre});
    EXPECT_EQ(m->EstFormeSansVariante(), c.sansVariante) << c.texte;
  }
}

TEST(MotTestsFormes, ConditionsFlexionRegion) {
  essai::Lectures l({"belles"});
  Mot* m = l.Ajoute({.categorie = 51, .genre = 2, .nombre = 2});
  const struct {
    bool a;
    std::uint8_t marque;
    std::uint16_t nombre, genre, region;
    bool verifie;
  } cas[] = {
      {true, 64, 0, 0, 0, false},    {true, 128, 0, 0, 0, true},    {false, 64, 10, 9, 0, true},
      {false, 0, 2276, 0, 0, false}, {false, 0, 0, 2241, 0, false}, {false, 0, 4113, 4114, 0, true},
      {false, 0, 0, 0, 136, false},  {false, 0, 0, 0, 5, true},
  };
  for (const auto& c : cas)
    EXPECT_EQ(m->VerifieConditionsFlexionRegion(c.a, c.marque, c.nombre, c.genre, c.region), c.verifie)
        << c.nombre << " " << c.genre << " " << c.region;
}

// A verb proposed for a replaced participle becomes that participle.
TEST(MotTestsFormes, CompatiblePourSuggestion) {
  essai::Lectures l({"mangées", "manger"});
  Mot* participe = l.Ajoute({.categorie = 208, .position = 0, .genre = 2, .nombre = 2, .modes = 64});
  Mot* verbe = l.Ajoute({.categorie = 151, .position = 1, .texte = "mangees", .forme = "mangees"});
  EXPECT_TRUE(verbe->EstCompatiblePourSuggestion(participe, kdt::ChaineN("mangées")));
  EXPECT_EQ(verbe->DonneCategorie(), 208);
  EXPECT_EQ(verbe->DonneGenre(), 2);
  EXPECT_EQ(verbe->DonneNombre(), 2);
  // Not the same word, not a text of another length, not another category.
  EXPECT_FALSE(participe->EstCompatiblePourSuggestion(participe, kdt::ChaineN("mangées")));
  Mot* nom = l.Ajoute({.categorie = 45, .position = 1, .texte = "mangees", .forme = "mangees"});
  EXPECT_FALSE(nom->EstCompatiblePourSuggestion(participe, kdt::ChaineN("mangées")));
  Mot* adjectif = l.Ajoute({.categorie = 51, .position = 1, .texte = "mangees", .forme = "mangees"});
  EXPECT_FALSE(adjectif->EstCompatiblePourSuggestion(participe, kdt::ChaineN("mangé")));
  EXPECT_TRUE(adjectif->EstCompatiblePourSuggestion(participe, kdt::ChaineN("mangées")));
}

TEST(MotTestsFormes, MarquesUsageEtAccordDuParticipe) {
  essai::Lectures l({"mot"});
  Mot* m = l.Ajoute({.categorie = 45, .traits = {3176, 116}});
  std::vector<int> marques;
  m->AjouteMarquesUsage(marques);
  EXPECT_EQ(marques, (std::vector<int>{141, 143}));
  // Trait 3648 forbids the agreement and hands its value over.
  Mot* p = l.Ajoute({.categorie = 205, .valeurs = {{3648, ValeurTrait::Entier(7)}}, .modes = 64});
  ValeurTrait v;
  EXPECT_FALSE(p->ParticipePeutSAccorder(false, &v));
  EXPECT_EQ(v.Entrees().size(), ValeurTrait::Entier(7).Entrees().size());
  Mot* q = l.Ajoute({.categorie = 205, .modes = 64});
  EXPECT_TRUE(q->ParticipePeutSAccorder());
  Mot* r = l.Ajoute({.categorie = 205, .traits = {2659}, .modes = 64});
  EXPECT_FALSE(r->ParticipePeutSAccorder());
}

TEST(MotTestsFormes, CategorieSimplifieeEtMotPrincipal) {
  essai::Lectures l({"chose"});
  Mot* p = l.Ajoute({.categorie = 208});
  EXPECT_EQ(p->DonneCategorieSimplifiee(), 151);
  Mot* n = l.Ajoute({.categorie = 45});
  EXPECT_EQ(n->DonneCategorieSimplifiee(), 45);
  EXPECT_EQ(n->DonneNoMotPrincipal(), n->DonneNoMot());
  EXPECT_EQ(n->DonneNoMotReference(), n->DonneNoMot());
  n->DonneInfoForme()->InfoMot->NoMotAnnexe = 77;
  EXPECT_EQ(n->DonneNoMotPrincipal(), 77);
}

// The usage trait a reading's form fits: the first of the list whose number
// or gender condition the reading meets (2930 and false when none does);
// EvalueAvecTampon answers the same without the code.
TEST(MotTestsFormes, TraitDUsageSelonLaForme) {
  const struct {
    std::initializer_list<std::uint16_t> traits;
    std::uint8_t genre, nombre;
    std::uint16_t code;  // 0: none fits
  } cas[] = {
      {{81, 84}, 1, 2, 81},   {{84}, 1, 2, 84},  {{84}, 1, 1, 0},   {{93}, 2, 1, 93},  {{83, 82}, 2, 1, 82},
      {{83, 82}, 1, 1, 83},   {{91}, 1, 2, 91},  {{91}, 1, 1, 0},   {{3160}, 1, 1, 3160}, {{3162}, 1, 2, 0},
      {{}, 1, 1, 0},
  };
  for (const auto& c : cas) {
    std::unique_ptr<Mot> m(Lecture<Mot_AvecMorpho>(nullptr, "forme", 45, c.traits));
    m->MetsGenre(c.genre);
    m->MetsNombre(c.nombre);
    std::uint16_t code = 0;
    EXPECT_EQ(m->DonneTraitDeFormeParmi81(&code) != 0, c.code != 0) << c.code;
    EXPECT_EQ(code, c.code ? c.code : 2930);
    EXPECT_EQ(EvalueAvecTampon(m.get()), c.code != 0);
  }
  // A verb form with trait 284 answers by the trait's fit alone.
  std::unique_ptr<Mot> v(Lecture<Mot_AvecMorpho>(nullptr, "forme", 151, {284, 81}));
  std::uint16_t code = 0;
  EXPECT_EQ(v->DonneTraitDeFormeParmi81(&code) != 0, v->ATraitPourSaFlexion(284));
  EXPECT_EQ(code, v->ATraitPourSaFlexion(284) ? 284 : 2930);
}

// Usage traits restricted to a form: 95 only in the feminine, 96 only in the
// plural, 94 always.
TEST(MotTestsFormes, TraitDeFormeParmi94) {
  const struct {
    std::initializer_list<std::uint16_t> traits;
    std::uint8_t genre, nombre;
    bool attendu;
  } cas[] = {{{94}, 1, 1, true}, {{95}, 2, 1, true}, {{95}, 1, 1, false}, {{96}, 1, 2, true},
             {{96}, 1, 1, false}, {{3165}, 1, 1, true}, {{}, 1, 1, false}};
  for (const auto& c : cas) {
    std::unique_ptr<Mot> m(Lecture<Mot_AvecMorpho>(nullptr, "forme", 45, c.traits));
    m->MetsGenre(c.genre);
    m->MetsNombre(c.nombre);
    EXPECT_EQ(m->ATraitDeFormeParmi94(), c.attendu);
  }
}

// An anglicism or calque mark of the form (any of the eight traits) makes it
// regional; other traits do not.
TEST(MotTestsFormes, FormeDicoTraitRegional) {
  for (typTrait t : {105, 4289, 3167, 3168, 106, 3166, 107, 108}) {
    std::unique_ptr<Mot> m(Lecture<Mot_AvecMorpho>(nullptr, "forme", 45, {t}));
    EXPECT_TRUE(m->AFormeDicoTraitRegional()) << t;
  }
  for (typTrait t : {111, 3172, 94}) {
    std::unique_ptr<Mot> m(Lecture<Mot_AvecMorpho>(nullptr, "forme", 45, {t}));
    EXPECT_FALSE(m->AFormeDicoTraitRegional()) << t;
  }
}
