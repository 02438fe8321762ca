// Texts of a reading against the typed text, contractions, blanks after a
// word, trait texts and abbreviations, and numbers written in digits.
#include <gtest/gtest.h>

#include "fabrique_mots_test.h"

using essai::Lecture;

namespace {

// Takes the form and the typed text apart: Lecture builds the reading on the form, then MetsTexte
// puts the typed text in. The comparison tests need the two to differ, and the literals are read
// as UTF-8.
std::unique_ptr<Mot> AvecTexte(const char* forme, const char* texte, std::uint16_t categorie = 45) {
  std::unique_ptr<Mot> m(Lecture<Mot_AvecMorpho>(nullptr, forme, categorie));
  m->MetsTexte(kdt::ChaineN(texte));
  return m;
}

// Builds the second half of a contraction: a reading of category 53 whose gender and number are
// set by hand after construction, while its traits have to be given at construction.
std::unique_ptr<Mot> Article(const char* texte, std::uint8_t genre, std::uint8_t nombre,
                             std::initializer_list<std::uint16_t> traits = {}) {
  std::unique_ptr<Mot> m(Lecture<Mot_AvecMorpho>(nullptr, texte, 53, traits));
  m->MetsGenre(genre);
  m->MetsNombre(nombre);
  return m;
}

}  // namespace

// The two predicates answer different questions and no row satisfies both. «peut être» for
// «peut-être» differs by the hyphen alone and passes the first; «Peut être» differs by hyphen and
// capital and passes the second. A capital alone («Peut-être»), a lost accent or an added letter
// passes neither.
TEST(MotTextes, FormeEtTexteTape) {
  const struct {
    const char* forme;
    const char* texte;
    bool saufTraits, casseEtTraits;
  } cas[] = {
      {"peut-être", "peut-être", true, false},  {"peut-être", "peut être", true, false},
      {"peut-être", "Peut être", false, true},  {"peut-être", "Peut-être", false, false},
      {"peut-être", "peut-etre", false, false}, {"porte-clé", "porte-clés", false, false},
  };
  for (const auto& c : cas) {
    const auto m = AvecTexte(c.forme, c.texte);
    EXPECT_EQ(m->TexteEgalFormeSaufTraits(), c.saufTraits) << c.texte;
    EXPECT_EQ(m->TexteDiffereParCasseEtTraits(), c.casseEtTraits) << c.texte;
  }
}

// Capitals typed without their accents (lexical trait 25): «ECOLE» for «ÉCOLE».
TEST(MotTextes, CapitalesSansAccent) {
  // The first and fifth rows hold the same pair and differ by the trait, so the text alone is not
  // enough. With the trait, «école» / «ECOLE» still fails because the form has no capital, «ÉCOLE»
  // / «ÉCOLE» because no accent was lost, and «École» / «Écolé» because the typed text has gained
  // one.
  const struct {
    const char* forme;
    const char* texte;
    bool trait25, attendu;
  } cas[] = {
      {"ÉCOLE", "ECOLE", true, true},  {"École", "Ecole", true, true},   {"école", "ECOLE", true, false},
      {"ÉCOLE", "ÉCOLE", true, false}, {"ÉCOLE", "ECOLE", false, false}, {"École", "Écolé", true, false},
  };
  for (const auto& c : cas) {
    auto m = AvecTexte(c.forme, c.texte);
    m->MetsTraitLexical25(c.trait25);
    EXPECT_EQ(m->TexteEnCapitalesSansAccent(), c.attendu) << c.forme << " / " << c.texte;
  }
}

// The end of a corrected form takes the case of what was typed: all
// capitals, or an initial capital (first-flag bit 3) for a lexeme in lower
// case; nothing moves for a text in lower case without that bit.
TEST(MotTextes, CasseRestaureeEnFin) {
  // The position counts characters from 0 and is itself included: in «aujourd'hui» index 6 is the
  // «d», so case 2 from 6 gives «aujourD'HUI». The field «tous» decides whether the typed text
  // changes with the form: the first row leaves it in lower case, the second changes both.
  const struct {
    std::uint8_t casse;
    bool drapeau3;
    std::uint32_t position;
    bool tous;
    const char* forme;
    const char* texte;
  } cas[] = {
      {2, false, 0, false, "AUJOURD'HUI", "aujourd'hui"},
      {2, false, 6, true, "aujourD'HUI", "aujourD'HUI"},
      {1, false, 0, true, "aujourd'hui", "aujourd'hui"},
      {6, true, 0, true, "Aujourd'hui", "Aujourd'hui"},
  };
  for (const auto& c : cas) {
    // RestaureCasseFin rewrites the reading in place, so each row starts from a new one in lower
    // case.
    auto m = AvecTexte("aujourd'hui", "aujourd'hui");
    m->MetsEtatCasse(c.casse);
    // Bit 3 has the value 8. It is added with an OR so that the flags already on the reading stay.
    if (c.drapeau3) m->MetsDrapeauxMorpho(m->DonneDrapeauxMorpho() | 8u);
    m->RestaureCasseFin(c.position, c.tous);
    EXPECT_EQ(m->DonneChaine().PreteUTF8(), c.forme) << int(c.casse) << " " << c.position;
    EXPECT_EQ(m->DonneTexte().PreteUTF8(), c.texte) << int(c.casse) << " " << c.position;
  }
}

// A contraction leaves its result in both readings: after «à» + «lesdites» the preposition and the
// article each give «auxdites».
TEST(MotTextes, Contractions) {
  const struct {
    const char* preposition;
    std::uint16_t categorie;
    const char* article;
    std::uint8_t genre, nombre;
    // Decides whether the article gets trait 1067, carried here by the «ledit» forms. The
    // contraction then keeps the end of the word: «de» + «lesdites» gives «desdites», where plain
    // «les» gives «des».
    bool ledit;
    const char* attendu;
  } cas[] = {
      {"de", 6, "le", 1, 1, false, "du"},
      {"de", 6, "les", 1, 2, false, "des"},
      {"de", 6, "lesdites", 2, 2, true, "desdites"},
      {"à", 5, "les", 3, 2, false, "aux"},
      {"à", 5, "lesdites", 2, 2, true, "auxdites"},
      {"à", 5, "ledit", 1, 1, true, "audit"},
  };
  for (const auto& c : cas) {
    // Category 6 goes with «de» and 5 with «à». The reading is made anew for each row because the
    // contraction changes its form.
    std::unique_ptr<Mot> p(Lecture<Mot_AvecMorpho>(nullptr, c.preposition, c.categorie));
    const auto a =
        Article(c.article, c.genre, c.nombre,
                c.ledit ? std::initializer_list<std::uint16_t>{1067} : std::initializer_list<std::uint16_t>{});
    p->ContracteAvecArticle(a.get());
    EXPECT_EQ(p->DonneChaine().PreteUTF8(), c.attendu) << c.article;
    EXPECT_EQ(a->DonneChaine().PreteUTF8(), c.attendu) << c.article;
  }
  // No article, or a reading already contracted (first-flag bit 1): unchanged.
  std::unique_ptr<Mot> de(Lecture<Mot_AvecMorpho>(nullptr, "de", 6));
  de->ContracteAvecArticle(nullptr);
  EXPECT_EQ(de->DonneChaine().PreteUTF8(), "de");
  // Bit 1 has the value 2. The article that follows has the same text, gender and number as in the
  // row giving «des», so the flag alone explains why nothing changes.
  de->MetsDrapeauxMorpho(de->DonneDrapeauxMorpho() | 2u);
  const auto les = Article("les", 1, 2);
  de->ContracteAvecArticle(les.get());
  EXPECT_EQ(de->DonneChaine().PreteUTF8(), "de");
  EXPECT_EQ(les->DonneChaine().PreteUTF8(), "les");
}

TEST(MotTextes, BlancsApres) {
  std::unique_ptr<Mot> m(Lecture<Mot_AvecMorpho>(nullptr, "oui", 35));
  EXPECT_TRUE(m->DonneBlancsApres().EstVide());
  // The first argument is the number of blanks and the second their kind: 1 for a no-break space,
  // 0 for an ordinary one. A later call replaces the earlier blanks instead of adding to them, as
  // (1, 0) after (2, 1) leaves a single space.
  m->MetsEspaceApres(2, 1);
  EXPECT_EQ(m->DonneBlancsApres().U16(), u"\u00A0\u00A0");
  m->MetsEspaceApres(1, 0);
  EXPECT_EQ(m->DonneBlancsApres().U16(), u" ");
}

TEST(MotTextes, TextesDeTraitsEtAbreviations) {
  InfoFormeLexie f = essai::Forme("km", 45, 2000);
  // The attributes are put on the form record before the lexeme is built from it. Trait 345
  // carries a text and 58 an empty one, so that an empty text can be told from a missing trait.
  essai::AjouteAttribut(f, 345, ValeurTrait::Texte(kdt::ChaineN("kilomètre")));
  essai::AjouteAttribut(f, 58, ValeurTrait::Texte(kdt::ChaineN("")));
  std::unique_ptr<Mot> km(new Mot_AvecMorpho);
  km->Initialise(0, 1, kdt::ChaineN("km"), kdt::ChaineN("km"), 0, essai::NouvelleLexie(nullptr, f, 45));
  EXPECT_EQ(km->DonneTexteTraitComplet(345, 7, false, false).PreteUTF8(), "kilomètre");
  EXPECT_EQ(km->DonnePremierElementTrait(345).PreteUTF8(), "kilomètre");
  // A trait the form does not have gives a null string, not an empty one.
  EXPECT_TRUE(km->DonnePremierElementTrait(346).EstNulle());
  // Trait 58 without a text: the lemma.
  EXPECT_EQ(km->DonneTexteTraitOuLemme(0).PreteUTF8(), "km");
  std::unique_ptr<Mot> kilometre(Lecture<Mot_AvecMorpho>(nullptr, "kilomètre", 45));
  std::unique_ptr<Mot> metre(Lecture<Mot_AvecMorpho>(nullptr, "mètre", 45));
  // The abbreviation is recognised by its trait 345 text, compared whole with the other word:
  // «kilomètre» matches, but «mètre», which is only its end, does not. The relation runs one way,
  // since the reading of «kilomètre» was given no such text.
  EXPECT_TRUE(km->EstAbreviationDe(*kilometre));
  EXPECT_FALSE(km->EstAbreviationDe(*metre));
  EXPECT_FALSE(kilometre->EstAbreviationDe(*km));
}

TEST(MotNombres, SeparateursAmbigus) {
  // Three digits after the separator raise the doubt, as in «2.125», while the fourth digit of
  // «2.1250» settles it as decimal. «0,125» and «1,000» are not ambiguous despite their three
  // digits. «12,5» answers false three times, so a false from ASeparateurDecimal does not mean
  // that the number has no decimals.
  const struct {
    const char* forme;
    bool ambigu, decimal, milliers;
  } cas[] = {
      // No neighbour and no settings: an ambiguous separator reads as decimal
      // with a comma, never with a point; «00» at the end makes triads.
      {"2.125", true, false, false},  {"2,125", true, true, false},   {"2.1250", false, true, false},
      {"0,125", false, false, false}, {"1,000", false, false, false}, {"3.400", true, false, true},
      {"12,5", false, false, false},  {"1234", false, false, false},
  };
  for (const auto& c : cas) {
    std::unique_ptr<Mot> m(Lecture<Mot_AvecMorpho>(nullptr, c.forme, 69));
    EXPECT_EQ(m->EstNombreASeparateurAmbigu(), c.ambigu) << c.forme;
    EXPECT_EQ(m->ASeparateurDecimal(), c.decimal) << c.forme;
    EXPECT_EQ(m->ASeparateurDeMilliers(), c.milliers) << c.forme;
  }
  std::unique_ptr<Mot> mille(Lecture<Mot_AvecMorpho>(nullptr, "1,000", 69));
  EXPECT_TRUE(mille->FormeATroisZerosApresSeparateurs());
  // The zeros must all be there: «1,500» has three digits after its comma but fails.
  std::unique_ptr<Mot> autre(Lecture<Mot_AvecMorpho>(nullptr, "1,500", 69));
  EXPECT_FALSE(autre->FormeATroisZerosApresSeparateurs());
}

TEST(MotNombres, DecoupeEtParties) {
  std::unique_ptr<Mot> ordinal(Lecture<Mot_AvecMorpho>(nullptr, "3e", 73));
  int separateur = 0, suffixe = 0;
  // Both indexes are written by the call: the separator is -1 when there is none, and the suffix
  // is where the letters start, so 1 for the «e» of «3e».
  ASSERT_TRUE(ordinal->DecoupeNombre(&separateur, &suffixe));
  EXPECT_EQ(separateur, -1);
  EXPECT_EQ(suffixe, 1);
  // With trait 28 the same text is no longer cut, although «3e» has not changed.
  ordinal->MetsTraitLexical28(true);
  EXPECT_FALSE(ordinal->DecoupeNombre(&separateur, &suffixe));

  std::unique_ptr<Mot> decimal(Lecture<Mot_AvecMorpho>(nullptr, "12,75", 69));
  // Without trait 24 the comma does not count as a decimal mark: it is dropped and the digits run
  // together, 12 and 75 giving «1275», with no decimal part.
  EXPECT_EQ(decimal->DonnePartieEntiere().PreteUTF8(), "1275");
  EXPECT_TRUE(decimal->DonnePartieDecimale().EstVide());
  // The trait changes how the same form is read: the comma now divides it into «12» and «75».
  decimal->MetsTraitLexical24(true);
  EXPECT_EQ(decimal->DonnePartieEntiere().PreteUTF8(), "12");
  EXPECT_EQ(decimal->DonnePartieDecimale().PreteUTF8(), "75");
  std::unique_ptr<Mot> mot(Lecture<Mot_AvecMorpho>(nullptr, "douze", 45));
  EXPECT_FALSE(mot->DecoupeNombre(&separateur, &suffixe));
}

TEST(MotNombres, NouvelleValeur) {
  // 999 becomes 1000: no format to keep, so groups of three with a
  // no-break space (the default); the decimals follow a comma.
  std::unique_ptr<Mot> m(Lecture<Mot_AvecMorpho>(nullptr, "999", 69));
  m->MetsValeurNombre(kdt::ChaineN("1000"), kdt::ChaineN(""));
  EXPECT_EQ(m->DonneChaine().U16(), u"1\u00A0000");
  EXPECT_FALSE(m->ATraitLexical24());
  // Trait 24 follows the decimals given: absent after «1000» with none, set after «25» and «5».
  // DonnePartieEntiere and DonnePartieDecimale depend on it, so form and trait have to change
  // together.
  m->MetsValeurNombre(kdt::ChaineN("25"), kdt::ChaineN("5"));
  EXPECT_EQ(m->DonneChaine().U16(), u"25,5");
  EXPECT_TRUE(m->ATraitLexical24());
  // A number written with spaces keeps its kind of blank.
  std::unique_ptr<Mot> espace(Lecture<Mot_AvecMorpho>(nullptr, "12 500", 69));
  // Groups are counted again from the right, whatever their places in the old number: 1250000
  // becomes 1, 250 and 000.
  espace->MetsValeurNombre(kdt::ChaineN("1250000"), kdt::ChaineN(""));
  EXPECT_EQ(espace->DonneChaine().PreteUTF8(), "1 250 000");
}

// Without an analyser to look the other unit up: nothing is found, but the
// power of the prefix is still given.
TEST(MotUnites, SansAnalyseur) {
  std::unique_ptr<Mot> km(Lecture<Mot_AvecMorpho>(nullptr, "km", 45, {1198}));
  std::unique_ptr<Mot> m(Lecture<Mot_AvecMorpho>(nullptr, "m", 45));
  // Starts at -1, a value neither call should leave, so the 1 and the 0 checked below must have
  // been written even though both calls return false.
  int puissance = -1;
  EXPECT_FALSE(km->EstMultipleDeUnite(*m, puissance));
  EXPECT_EQ(puissance, 1);
  EXPECT_FALSE(m->EstMultipleDeUnite(*km, puissance));
  EXPECT_EQ(puissance, 0);
  // Stays empty after the three failed requests, so the test has no reading to delete from it.
  std::vector<Mot*> proprietaire;
  EXPECT_EQ(km->DonneUniteAvecPuissance(proprietaire, 9), nullptr);
  EXPECT_EQ(km->DonneUniteAvecPuissance(proprietaire, 2), nullptr);
  EXPECT_EQ(m->DonneUniteAvecPuissance(proprietaire, 1), nullptr);
  EXPECT_TRUE(proprietaire.empty());
  EXPECT_FALSE(km->ExisteSousFormeCanonique());
  EXPECT_EQ(km->CreeMotPrincipal(nullptr), nullptr);
}
