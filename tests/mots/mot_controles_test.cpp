// What the lexical analyser's gate asks of a reading: abbreviations, usage
// value, regional tests, text differences, variant marks, inflected forms.
#include <gtest/gtest.h>

#include "fabrique_mots_test.h"
#include "reglages/services_reglages.h"

using essai::Lecture;

TEST(MotControles, AbreviationsSymbolesEtSigles) {
  const struct {
    std::uint16_t trait;
    // The three answers widen from left to right: what passes one passes the next. Traits 346 and
    // 3184 count as abbreviations only when the argument is true, and 450 and 458 only in the
    // broadest test.
    bool abreviation, avecSymbole, sigle;
  } cas[] = {{337, true, true, true},   {338, true, true, true},   {345, true, true, true},
             {346, false, true, true},  {3184, false, true, true}, {450, false, false, true},
             {458, false, false, true}, {999, false, false, false}};
  for (auto c : cas) {
    std::unique_ptr<Mot> m(Lecture(nullptr, "km", 45, {c.trait}));
    EXPECT_EQ(m->EstAbreviation(), c.abreviation) << c.trait;
    EXPECT_EQ(m->EstAbreviation(true), c.avecSymbole) << c.trait;
    EXPECT_EQ(m->EstSigleOuAbreviation(), c.sigle) << c.trait;
  }
}

TEST(MotControles, ValeurDUsage) {
  InfoFormeLexie f = essai::Forme("pomme", 45, 50);
  f->InfoMot->OctetSigne = 42;
  Mot m;
  m.Initialise(0, 1, f->Forme, f->Forme, 0, essai::NouvelleLexie(nullptr, f, 45));
  // This first call is what fixes the value; the byte is changed only afterwards, so a 42 below
  // can only come from the kept value.
  EXPECT_EQ(m.DonneFrequence(false), 42);
  f->InfoMot->OctetSigne = 7;  // read once: kept by the lexeme, and by a copy
  EXPECT_EQ(m.DonneFrequence(true), 42);
  std::unique_ptr<Mot> copie(m.Clone(nullptr, 0));
  EXPECT_EQ(copie->DonneFrequence(false), 42);
  m.DonneLexie()->MetsDrapeau(5, true);  // lexemes of flag 5 have no usage value of their own
  // The argument chooses the answer when there is no own value: 30 if true, -1 if false. A reading
  // without a form, at the end of the test, gives -1 even with true.
  EXPECT_EQ(m.DonneFrequence(true), 30);
  EXPECT_EQ(m.DonneFrequence(false), -1);
  // A lexeme initialised again reads its new form.
  InfoFormeLexie g = essai::Forme("poire", 45, 51);
  g->InfoMot->OctetSigne = 9;
  copie->DonneLexie()->InitialiseDepuisForme(nullptr, g->Forme, 45, g);
  EXPECT_EQ(copie->DonneFrequence(false), 9);
  Mot sansForme;
  EXPECT_EQ(sansForme.DonneFrequence(true), -1);
}

TEST(MotControles, AdjectifInvariableEnNombre) {
  const struct {
    std::uint16_t categorie;
    // Rows 17 and 18 are the masculine singular and plural, 19 and 20 the feminine ones. Both
    // numbers of one gender are needed: 17 with 19 covers two genders in the singular only, and
    // fails.
    std::initializer_list<std::uint8_t> flexions;
    bool invariable;
  } cas[] = {
      {51, {17, 18}, true}, {51, {19, 20}, true}, {51, {17}, false}, {51, {17, 19}, false}, {45, {17, 18}, false}};
  for (const auto& c : cas) {
    InfoFormeLexie f = essai::Forme("marron", c.categorie, 60);
    essai::AjouteFlexions(f, c.flexions);
    Mot m;
    m.Initialise(0, 1, f->Forme, f->Forme, 1, essai::NouvelleLexie(nullptr, f, c.categorie));
    EXPECT_EQ(m.TesteLexieE(), c.invariable) << c.categorie << " " << c.flexions.size();
  }
  // A reading without a lexeme answers false.
  EXPECT_FALSE(Mot().TesteLexieE());
}

TEST(MotControles, EcartDansLeRadical) {
  const struct {
    const char *forme, *tape;
    // Only the letters before the ending are compared when the lengths agree. For "maisons" the
    // ending is "ns", leaving "maiso": "maisonx" has the same stem, "maisans" has "maisa" and
    // differs.
    bool trait25, attendu;
  } cas[] = {
      {"aimé", "aimè", false, false},       // without the variant mark: never
      {"aimé", "aime", true, false},        // the ending only
      {"aimé", "aimè", true, true},         // «é» typed «è» after the stem
      {"maison", "miason", true, true},     // inside the stem
      {"maisons", "maisonx", true, false},  // form in «s»: the last two letters are the ending
      {"maisons", "maisans", true, true},  {"chat", "chats", true, true},  // lengths differ
      {"bon", "bom", true, true},                                          // three letters or fewer
  };
  for (const auto& c : cas) {
    std::unique_ptr<Mot> m(Lecture(nullptr, c.forme, 45, {}, 0, 1, 1));
    m->MetsTexte(kdt::ChaineN(c.tape));
    m->MetsTraitLexical25(c.trait25);
    EXPECT_EQ(m->EstEcartDansRadical(), c.attendu) << c.forme << " " << c.tape;
  }
  // A rectified-only reading whose lexeme's other spelling begins with the
  // typed stem and has its length: not in the stem.
  std::unique_ptr<Mot> m(Lecture(nullptr, "xbcd", 45, {}, 0, 1, 1));
  m->MetsTexte(kdt::ChaineN("abcd"));
  m->MetsTraitLexical25(true);
  // The form "xbcd" differs from the typed "abcd" at its first letter, while this other spelling
  // differs at the last letter only. It is taken into account once mark 29 is set, which turns the
  // answer to false.
  m->MetsFormeCanonique(kdt::ChaineN("abce"));
  EXPECT_TRUE(m->EstEcartDansRadical());
  m->MetsDrapeauMorpho29Seul();
  EXPECT_FALSE(m->EstEcartDansRadical());
}

TEST(MotControles, IdentificateurPossibleSurLaMemeEtendue) {
  essai::Phrase p({"le", "x4", "noir"});
  Mot* nom = p.Ajoute("x4", 45, 1, 2);
  Mot* lecture = nullptr;
  // Starts at a non-zero value to show that a failed search resets it to 0.
  std::uint32_t ident = 1;
  EXPECT_FALSE(nom->EstIdentificateurPossible(84, &lecture, &ident));
  EXPECT_EQ(lecture, nullptr);
  EXPECT_EQ(ident, 0u);
  Mot* identificateur = p.Ajoute("x4", 84, 1, 2);
  identificateur->MetsIdentFormePresumee(77);
  p.Ajoute("x4", 84, 1, 3);  // another span does not count
  EXPECT_TRUE(nom->EstIdentificateurPossible(84, &lecture, &ident));
  EXPECT_EQ(lecture, identificateur);
  EXPECT_EQ(ident, 77u);
  EXPECT_FALSE(identificateur->EstIdentificateurPossible(84));  // itself excluded
  // A reading in state 1 no longer counts as a candidate, though its span and category still
  // match.
  identificateur->MetsEtat(1);
  EXPECT_FALSE(nom->EstIdentificateurPossible(84));
}

TEST(MotControles, RegionalismesSelonLaRegion) {
  // Static, so that the lambda below can read it without a capture. The loop then changes region
  // by assigning it, with the reader installed once.
  static int region = 1;
  InstalleLecteurReglagesMots({[](const ContextePerso&) { return region; }, nullptr});
  ContextePerso contexte;
  Analex analex(&contexte);
  const struct {
    std::uint16_t trait;
    int region;
    // The two answers are not opposites: trait 105 in region 1 gives true for both and trait 58
    // false for both, while 3167 and 3168 swap them from one region to the other.
    bool actif, nominalSansVariante;
  } cas[] = {{105, 1, true, true},   {3167, 1, false, true}, {3167, 3, true, false}, {3168, 1, true, false},
             {3168, 3, false, true}, {58, 1, false, false},  {999, 1, false, true},
             {108, 3, true, true},   {108, 1, false, true},  {4289, 1, true, true}, {3166, 3, true, true},
             {3159, 3, false, false}, {3159, 1, false, true}, {3153, 1, false, false}};
  for (auto c : cas) {
    region = c.region;
    std::unique_ptr<Mot> m(Lecture(&analex, "char", 45, {c.trait}));
    EXPECT_EQ(m->EstRegionalismeActif(), c.actif) << c.trait << " " << c.region;
    EXPECT_EQ(m->EstNominalSansVariante(), c.nominalSansVariante) << c.trait << " " << c.region;
  }
  region = 3;
  EXPECT_EQ(DonneReglageRegion(&contexte), 3);
  // The reader is shared by the whole program, so it must be removed here or later tests would
  // still see region 3. Without a reader the region is 0.
  InstalleLecteurReglagesMots({});
  EXPECT_EQ(DonneReglageRegion(&contexte), 0);
}

TEST(MotControles, DifferencesDeTexte) {
  // Builds a reading whose typed text differs from its dictionary form; the returned pointer owns
  // it, so each one lives until the end of its check.
  auto lecture = [](const char* forme, const char* texte, bool trait25) {
    auto* m = Lecture(nullptr, forme, 45);
    m->MetsTexte(kdt::ChaineN(texte));
    m->MetsTraitLexical25(trait25);
    return std::unique_ptr<Mot>(m);
  };
  // The missing accent must be on a capital, and trait 25 must be set: the same pair without it
  // fails.
  EXPECT_TRUE(lecture("École", "Ecole", true)->DiffereParMajusculesSansAccent());
  EXPECT_FALSE(lecture("École", "Ecole", false)->DiffereParMajusculesSansAccent());
  EXPECT_FALSE(lecture("école", "ecole", true)->DiffereParMajusculesSansAccent());  // a lower-case accent
  EXPECT_FALSE(lecture("École", "École", true)->DiffereParMajusculesSansAccent());
  // Both changes are needed together: a capital lowered and a hyphen replaced by a space.
  EXPECT_TRUE(lecture("Saint-Jean", "saint Jean", false)->DiffereParCasseEtTiret());
  EXPECT_FALSE(lecture("saint-jean", "saint jean", false)->DiffereParCasseEtTiret());  // no case change
  EXPECT_FALSE(lecture("Saint-Jean", "saint-Jean", false)->DiffereParCasseEtTiret());  // no hyphen change
  // Only accents typed without: the typed letter is the form's once unaccented.
  const struct {
    const char *forme, *texte;
    // Leaving out some of the accents is enough, as in "eté". An accent typed in excess, "où" for
    // "ou", does not count, nor does a change of letters such as "manger" for "mangé".
    bool trait25, accentSeule;
  } accents[] = {
      {"été", "ete", true, true},       {"été", "eté", true, true},
      {"à", "a", true, true},           {"été", "ete", false, false},  // case not conforming
      {"été", "été", true, false},      {"été", "ÉTÉ", true, false},   // same text but for case
      {"mangé", "manger", true, false}, {"ou", "où", true, false},
  };
  for (const auto& c : accents)
    EXPECT_EQ(lecture(c.forme, c.texte, c.trait25)->DifferenceAccentSeule(), c.accentSeule)
        << c.forme << " " << c.texte;
}

TEST(MotControles, PlurielEnAuxTapeEnAls) {
  auto* m = Lecture<Mot_AvecMorpho>(nullptr, "chevaux", 45, {}, 0, 1, 1);
  m->MetsNombre(2);
  // The typed text is the canonical form with a plain "s", where the dictionary plural is
  // "chevaux".
  m->MetsTexte(kdt::ChaineN("chevals"));
  m->MetsFormeCanonique(kdt::ChaineN("cheval"));
  std::unique_ptr<Mot> garde(m);
  EXPECT_TRUE(m->EstPlurielEnAlsPourAux());
  m->MetsAttributOctet(0);
  EXPECT_FALSE(m->EstPlurielEnAlsPourAux());  // not a correction
}

TEST(MotControles, MarquesDeVariante) {
  std::unique_ptr<Mot> simple(Lecture(nullptr, "pomme", 45));
  EXPECT_EQ(simple->DonneMarquesVariante(), 0x100u);
  std::unique_ptr<Mot> regional(Lecture(nullptr, "char", 45, {105, 971}, 0, 1, 1));
  // Each of the two traits brings its own bit, and the 0x100 of an unmarked reading is gone.
  EXPECT_EQ(regional->DonneMarquesVariante(), 0x10u | 0x800u);
  kdt::ChaineN etiquette("[x]");
  std::unique_ptr<Mot> admise(Lecture(nullptr, "char", 45, {106}));
  EXPECT_EQ(admise->DonneMarquesVariante(&etiquette), 0x100u);  // trait 106 is not set aside
  // The label held "[x]" before the call: it is emptied even when there is no mark to write.
  EXPECT_TRUE(etiquette.EstVide());
}

TEST(MotControles, FormeRegenereeDesTraitsDeLaLecture) {
  InfoFormeLexie f = essai::Forme("pommes", 45, 50);
  f->FormeCanonique = kdt::ChaineN("pomme");
  // Row 20, the feminine plural, is the only form this word is given, which decides both results
  // below.
  essai::AjouteFlexions(f, {20});
  Mot_AvecMorpho m;
  m.InitialiseAvecMorpho(0, 1, f->Forme, f->Forme, 0, essai::NouvelleLexie(nullptr, f, 45), 2, 2);
  std::unique_ptr<Mot_AvecMorpho> autre(Lecture<Mot_AvecMorpho>(nullptr, "poires", 45));
  autre->MetsGenre(2);
  autre->MetsNombre(2);
  // A wrong form is put in first, so that "pommes" can only come from the regeneration.
  m.MetsForme(kdt::ChaineN("x"));
  m.RegenereForme(autre.get());
  EXPECT_EQ(m.DonneChaine().PreteUTF8(), "pommes");  // feminine plural: the dictionary form
  // Both readings go to the singular, which would need row 19. The earlier "pommes" is not kept as
  // a fallback.
  m.MetsNombre(1);
  autre->MetsNombre(1);
  m.RegenereForme(autre.get());
  EXPECT_TRUE(m.DonneChaine().EstVide());  // no spelling known for the singular: an empty form
}
