// One-line morphological descriptions of readings of the three classes.
#include <gtest/gtest.h>

#include "fabrique_mots_test.h"
#include "constantes/table_mots_fixes.h"

using essai::Lecture;

namespace {

// The type sets how the word is marked off: 11 puts it between \vI and \vi, 3 between \vG and \vg,
// and 0 between French quotation marks. The rest of the line stays the same.
std::string Description(const Mot& m, int type = 11) {
  kdt::ChaineN t;
  return m.DonneDescriptionMorpho(t, type).PreteUTF8();
}

}  // namespace

TEST(MotDescription, NomsAdjectifsEtTypesDeBalisage) {
  std::unique_ptr<Mot_AvecMorpho> chat(Lecture<Mot_AvecMorpho>(nullptr, "chat", 45));
  chat->MetsGenre(1);
  chat->MetsNombre(1);
  EXPECT_EQ(Description(*chat), "n. \vIchat\vi au masc. sing.");
  EXPECT_EQ(Description(*chat, 3), "n. \vGchat\vg au masc. sing.");
  EXPECT_EQ(Description(*chat, 0), "n. «chat» au masc. sing.");

  // Gender and number both undecided: none in category 87, given in 86.
  for (auto [categorie, attendu] :
       {std::pair{87, "no de tél. \vI0102\vi"}, std::pair{86, "fract. \vI0102\vi au masc./fém., sing./plur."}}) {
    std::unique_ptr<Mot_AvecMorpho> m(Lecture<Mot_AvecMorpho>(nullptr, "0102", static_cast<std::uint16_t>(categorie)));
    m->MetsGenre(3);
    m->MetsNombre(3);
    EXPECT_EQ(Description(*m), attendu) << categorie;
  }

  // A feminine adjective with flag 2 and without trait 1228 is euphonised;
  // with trait 1228 it is elided (an adjective's name is masculine).
  std::unique_ptr<Mot_AvecMorpho> belle(Lecture<Mot_AvecMorpho>(nullptr, "bel", 51));
  belle->MetsGenre(2);
  belle->MetsNombre(1);
  belle->MetsDrapeauMorpho2(true);
  EXPECT_EQ(Description(*belle), "adj. \vIbel\vi au fém. sing. (euphonisé)");
  std::unique_ptr<Mot_AvecMorpho> elide(Lecture<Mot_AvecMorpho>(nullptr, "grand'", 51, {1228}));
  elide->MetsGenre(2);
  elide->MetsNombre(1);
  elide->MetsDrapeauMorpho2(true);
  EXPECT_EQ(Description(*elide), "adj. \vIgrand'\vi au fém. sing. (élidé)");

  // Syntactic trait 59: only a feminine is told, as an exception.
  belle->MetsDrapeauMorpho2(false);
  // The gender and number set earlier still hold, and flag 2 was cleared just before, so no
  // euphonised mark follows the remark.
  belle->MetsTraitSyntaxique(59);
  EXPECT_EQ(Description(*belle), "adj. \vIbel\vi (exceptionnellement au fém. sing.)");
}

TEST(MotDescription, SignesEtContractions) {
  std::unique_ptr<Mot> point(Lecture(nullptr, ".", 180));
  // Punctuation is named, not quoted. The name depends on traits as well as on the sign: ")"
  // without a trait is a closing parenthesis, and "(" is given trait 1243 to be an opening one.
  EXPECT_EQ(Description(*point), "point assertif");
  std::unique_ptr<Mot> exclamation(Lecture(nullptr, "!", 180, {1232}));
  EXPECT_EQ(Description(*exclamation), "point d’exclamation");
  std::unique_ptr<Mot> parenthese(Lecture(nullptr, ")", 179));
  EXPECT_EQ(Description(*parenthese), "parenthèse fermante");
  std::unique_ptr<Mot> ouvrante(Lecture(nullptr, "(", 179, {1243}));
  EXPECT_EQ(Description(*ouvrante), "parenthèse ouvrante");
  // The straight quotation mark has no trait here and is given the word number of its entry in the
  // table of fixed words.
  std::unique_ptr<Mot> droit(Lecture(nullptr, "\"", 176, {}, 0, 1, 0, TableMotsFixes[MotFixeGuillemetDroit].noMot));
  EXPECT_EQ(Description(*droit), "guillemet droit");

  std::unique_ptr<Mot> de(Lecture(nullptr, "de", 6));
  EXPECT_EQ(Description(*de), "prép. \vIde\vi");
  de->MetsDrapeauMorpho2(true);  // the name of a preposition is feminine
  EXPECT_EQ(Description(*de), "prép. \vIde\vi (élidée)");

  std::unique_ptr<Mot> du(Lecture(nullptr, "du", 6));
  // Flag 0 turns the preposition into a contraction. No gender or number was set on this reading,
  // and the description says so with "genre?" and "nombre?" instead of leaving them out.
  du->MetsDrapeauMorpho0(true);
  EXPECT_EQ(Description(*du), "contraction \vIdu\vi?, genre?, nombre?");
}

TEST(MotDescription, Verbes) {
  std::unique_ptr<Mot_Verbe> mange(Lecture<Mot_Verbe>(nullptr, "mange", 151));
  mange->MetsModes(1);
  mange->MetsTemps(1);
  // Persons are bits, so 4 means the third person.
  mange->MetsPersonnes(4);
  mange->MetsNombre(1);
  const std::string d = Description(*mange);
  // Only the start and the part after the word are checked, so the test does not depend on how the
  // verb itself is written between the marks.
  EXPECT_EQ(d.rfind("v. \vI", 0), 0u) << d;
  EXPECT_NE(d.find("\vi, ind. prés., 3e sing."), std::string::npos) << d;
  mange->MetsDrapeauMorpho2(true);
  EXPECT_NE(Description(*mange).find(" (euphonique)"), std::string::npos);
  // Trait 1280 replaces the usual "v." at the head of the line; no mode, tense or person needs to
  // be set for that.
  std::unique_ptr<Mot_Verbe> introducteur(Lecture<Mot_Verbe>(nullptr, "dit", 151, {1280}));
  EXPECT_EQ(Description(*introducteur).rfind("introducteur \vI", 0), 0u);
}
