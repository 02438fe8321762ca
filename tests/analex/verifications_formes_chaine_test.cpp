// The form checks that settle readings by markers the built lexicon gives no
// word (unit words, enumerators), on small dictionaries: each case tells
// which readings stay active after the chain, with its twin where the check
// does not apply.
#include "analex_test_commun.h"

namespace {

// Units «m2» and «h» (inflection information 1703), an enumerator «1», a
// noun homograph of «mangent» so that a corrected verb has a rival reading.
std::vector<FormeTest> Formes(bool unites) {
  const std::vector<std::uint16_t> unite = unites ? std::vector<std::uint16_t>{1703} : std::vector<std::uint16_t>{};
  return AvecFormesDeBase({
      {"mangent", 36, "", 45, {20}},
      {"m2", 90, "", 45, {17, 18}, {}, {}, 50, unite},
      {"h", 91, "", 45, {17, 18}, {}, {}, 50, unite},
      {"/", 92, "", 196},
      {"1", 93, "", 85},
  });
}

// Whether an active reading of that category covers [debut, fin).
bool Active(const AnalyseTest& a, int debut, int fin, int categorie) {
  for (Mot* m : a.analex.LecturesParDebut(debut))
    if (m->DonneFin() == fin && m->DonneCategorie() == categorie && m->EstNonElimine()) return true;
  return false;
}

}  // namespace

TEST(VerificationsFormes, LecturesEcarteesParLesMarques) {
  DicoAnalexTest avecUnites(Formes(true)), sansUnites(Formes(false));
  struct Cas {
    bool unites;
    const char* texte;
    int debut, fin, categorie;
    bool active;
  };
  for (const Cas& c : {
           // A corrected verb at the sentence start gives way to its rival
           // reading; inside the sentence both stay.
           Cas{true, "mangen des pommes", 0, 1, 151, false},
           Cas{true, "mangen des pommes", 0, 1, 45, true},
           Cas{true, "les mangen des pommes", 1, 2, 151, true},
           // Units on both sides of «/»: the identifier over the three tokens
           // goes, the words stay; without the marks an identifier stays.
           Cas{true, "les m2/h mangent", 1, 4, 84, false},
           Cas{true, "les m2/h mangent", 1, 2, 45, true},
           Cas{true, "les m2/h mangent", 3, 4, 45, true},
           Cas{false, "les m2/h mangent", 1, 4, 84, true},
           // Before a unit the enumerator goes and the number stays; before
           // another noun the number goes.
           Cas{true, "les 1 m2 mangent", 1, 2, 85, false},
           Cas{true, "les 1 m2 mangent", 1, 2, 69, true},
           Cas{true, "les 1 pommes mangent", 1, 2, 85, true},
           Cas{true, "les 1 pommes mangent", 1, 2, 69, false},
       }) {
    AnalyseTest a((c.unites ? avecUnites : sansUnites).contexte, c.texte);
    ASSERT_EQ(a.Analyse(), 0) << c.texte;
    EXPECT_EQ(Active(a, c.debut, c.fin, c.categorie), c.active)
        << c.texte << " [" << c.debut << "," << c.fin << ") " << c.categorie;
  }
}

namespace {

// A unit «km/h» filed whole (inflection information 1703) whose «/» has trait
// 2121 and whose «h» has trait 3719, a unit «m2» and an identifier «12 m2» of
// the dictionary, a word «B52» also filed as an identifier, a code «B 12».
// Without the marks, the same words carry neither traits nor information.
std::vector<FormeTest> FormesUnitesEtCodes(bool marques) {
  const std::vector<std::uint16_t> unite = marques ? std::vector<std::uint16_t>{1703} : std::vector<std::uint16_t>{};
  auto trait = [marques](std::uint16_t t) { return marques ? std::vector<std::uint16_t>{t} : std::vector<std::uint16_t>{}; };
  return AvecFormesDeBase({
      {"km", 90, "", 45, {17, 18}, {}, {}, 50, unite},
      {"h", 91, "", 45, {17, 18}, trait(3719), {}, 50, unite},
      {"/", 92, "", 196, {}, trait(2121)},
      {"km/h", 93, "", 45, {17, 18}, {}, {}, 50, unite},
      {"m2", 94, "", 45, {17, 18}, {}, {}, 50, unite},
      {"12 m2", 95, "", 84},
      {"B52", 96, "", 45, {17}},
      {"B52", 97, "", 84},
      {"C52", 98, "", 84},
      {"B", 99, "", 45, {17}},
      {"B 12", 100, "", 45, {17}},
  });
}

}  // namespace

TEST(VerificationsFormes, UnitesIdentificateursEtFinsEnChiffre) {
  DicoAnalexTest avecMarques(FormesUnitesEtCodes(true)), sansMarques(FormesUnitesEtCodes(false));
  struct Cas {
    bool marques;
    const char* texte;
    int debut, fin, categorie;
    bool active;
  };
  for (const Cas& c : {
           // A unit over «/» whose sign and right part carry the two traits:
           // the readings inside it go, the unit stays.
           Cas{true, "les km/h mangent", 1, 4, 45, true},
           Cas{true, "les km/h mangent", 1, 2, 45, false},
           Cas{true, "les km/h mangent", 3, 4, 45, false},
           Cas{false, "les km/h mangent", 1, 2, 45, true},
           Cas{false, "les km/h mangent", 3, 4, 45, true},
           // A number before a unit: the identifier over both goes.
           Cas{true, "les 12 m2 mangent", 1, 3, 84, false},
           Cas{true, "les 12 m2 mangent", 1, 2, 69, true},
           Cas{false, "les 12 m2 mangent", 1, 3, 84, true},
           // An identifier with the span of a word goes; alone it stays.
           Cas{true, "les B52 mangent", 1, 2, 84, false},
           Cas{true, "les B52 mangent", 1, 2, 45, true},
           Cas{true, "les C52 mangent", 1, 2, 84, true},
           // A form ending in a digit whose digits start a longer number
           // goes; the number it would cut stays. Before a number of its own
           // length it stays.
           Cas{true, "les B 12 345 mangent", 1, 3, 45, false},
           Cas{true, "les B 12 345 mangent", 2, 4, 69, true},
           Cas{true, "les B 12 345 mangent", 1, 2, 45, true},
           Cas{true, "les B 12 mangent", 1, 3, 45, true},
       }) {
    AnalyseTest a((c.marques ? avecMarques : sansMarques).contexte, c.texte);
    ASSERT_EQ(a.Analyse(), 0) << c.texte;
    EXPECT_EQ(Active(a, c.debut, c.fin, c.categorie), c.active)
        << c.texte << " [" << c.debut << "," << c.fin << ") " << c.categorie << (c.marques ? "" : " sans marques");
  }
}

// A free-standing hyphen at token 1 («m0 - m2 m3») read three ways: the dash,
// a suffix over the hyphen and the next token, and a word joined to the
// previous one by that hyphen. The look-up never files the last two together
// (it files a suffix on the word's own token and refuses the joined copy over
// a token that holds one), so the lattice is laid by hand.
TEST(VerificationsFormes, TiretIsoleDevantUnSuffixe) {
  struct Cas {
    const char* nom;
    int debut;       // token of the hyphen
    int colle;       // token glued to the next one (-1: none)
    bool suffixe;    // a suffix reading starts at the hyphen
    bool tranche;    // the check settles the position
  };
  for (const Cas& c : {
           Cas{"blanc devant le tiret", 1, -1, true, true},
           Cas{"tiret collé au mot d'avant", 1, 0, true, false},
           Cas{"pas de suffixe", 1, -1, false, false},
           Cas{"tiret en tête", 0, -1, true, false},
       }) {
    TreillisManuel t(4, c.colle);
    for (int i = 0; i < 4; ++i)
      if (i != c.debut) t.Ajoute(i, i + 1, 0, 0, 128, 45);
    Mot* tiret = t.Ajoute(c.debut, c.debut + 1, 0, 0, 128, 188);
    Mot* suffixe = c.suffixe ? t.Ajoute(c.debut, c.debut + 2, 0, 0, 128, 3) : nullptr;
    Mot* joint = t.Ajoute(c.debut, c.debut + 2, 0, 0, 128, 45);
    joint->MetsDrapeauMorpho4(true);
    t.analex.VerifieTiretSuffixe();
    EXPECT_EQ(tiret->DonneCategorie(), c.tranche ? 197 : 188) << c.nom;
    EXPECT_EQ(joint->DonneEtat(), c.tranche ? 1 : 0) << c.nom;
    if (suffixe) {
      EXPECT_EQ(suffixe->DonneEtat(), 0) << c.nom;
    }
  }
}
