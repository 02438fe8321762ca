// The result word and the query interface on their own (no dictionary).
#include <gtest/gtest.h>

#include "dico/perso/forme_canonique_perso_fr.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "module/verbule_fr.h"
#include "verbule/contexte_perso.h"
#include "visuel/donnees_visuel.h"

namespace {

// The abbreviation must match as written, order included: "adj. f. pl." gives "Adjectif" but "adj.
// pl. f." falls back to "Autre", as the empty string does. Several abbreviations can share a name:
// "v." and "p. p." both give "Verbe".
TEST(MotResultatFR, CategorieDepuisAbreviation) {
  struct Cas {
    const char* abreviation;
    const char* nom;
  } cas[] = {{"adj. f. pl.", "Adjectif"}, {"adj. pl. f.", "Autre"},   {"v.", "Verbe"},    {"", "Autre"},
             {"n. pr.", "Nom propre"},    {"dét. m.", "Determinant"}, {"p. p.", "Verbe"}, {"suff.", "Suffixes"}};
  for (const Cas& c : cas)
    EXPECT_EQ(DonneCategorieDepuisAbreviation(kdt::ChaineN(c.abreviation)).PreteUTF8(), c.nom) << c.abreviation;
}

// Without a form: category tests answer from the category, trait tests false.
TEST(MotResultatFR, SansForme) {
  MotResultatFR m;
  EXPECT_EQ(m.IdentDico(), rdico::kIdentDicoPlumeralFR);
  // Asked twice on purpose: the first call must not change what the second one answers.
  EXPECT_EQ(m.DonneFrequence(), -1);
  EXPECT_EQ(m.DonneFrequence(), -1);
  EXPECT_TRUE(m.EstMotExclu());
  EXPECT_EQ(m.DonneClasseCategorie(), 5);
  // Both borders are tested: 16 and 21 must be refused, 17 to 20 accepted.
  for (int f = 16; f <= 21; ++f) EXPECT_EQ(m.EstFlexionGenreNombre(f), f >= 17 && f <= 20);
  // From here on m is a word of category 68; it serves again below as the partner of the noun.
  m.MetsCategorie(68);
  EXPECT_TRUE(m.EstNomPropre());
  EXPECT_EQ(m.DonneCategorieForme(), 68);
  EXPECT_FALSE(m.ATraitRegional());
  EXPECT_TRUE(m.CategsEquivalentes(151, 205));
  EXPECT_FALSE(m.CategsEquivalentes(45, 51));
  MotResultatFR participe;
  participe.MetsCategorie(205);
  MotResultatFR verbe;
  verbe.MetsCategorie(151);
  EXPECT_TRUE(participe.CategorieCompatible(&verbe, false));
  MotResultatFR nom;
  nom.MetsCategorie(45);
  // The two comparisons differ in strictness: 45 corresponds to 68, yet the same pair is not
  // compatible.
  EXPECT_TRUE(nom.CategorieCorrespond(&m));
  EXPECT_FALSE(nom.CategorieCompatible(&m, false));
  // Both calls below receive this same byte. Category 35 must answer 0 and category 45 must answer
  // 15, the four low bits set.
  std::uint8_t masque = 0;
  MotResultatFR adverbe;
  adverbe.MetsCategorie(35);
  EXPECT_EQ(*adverbe.DonneMasqueGenreNombre(&masque), 0);
  EXPECT_EQ(*nom.DonneMasqueGenreNombre(&masque), 15);
}

// The category tables of the predicates.
TEST(MotResultatFR, ClassesDeCategories) {
  // A single word is reused for the whole test, so each predicate must answer from the category
  // set last and keep nothing from an earlier one.
  MotResultatFR m;
  for (int c : {181, 182, 186, 188}) {
    m.MetsCategorie(c);
    EXPECT_FALSE(m.EstPonctuation()) << c;
  }
  // 188 and 189 are neighbours on opposite sides: 188 is a symbol and no punctuation, 189 is
  // punctuation and no symbol.
  m.MetsCategorie(189);
  EXPECT_TRUE(m.EstPonctuation());
  EXPECT_FALSE(m.EstCategorieSymbole());
  m.MetsCategorie(195);
  EXPECT_FALSE(m.EstCategorieSymbole());
  for (int c : {188, 197}) {
    m.MetsCategorie(c);
    EXPECT_TRUE(m.EstCategorieSymbole()) << c;
  }
  // Only the first element names std::pair; the list's type is deduced from it and the other
  // braces convert to it, so it must stay spelled out. 727 and 728 test a border.
  for (auto [c, retenue] :
       {std::pair{2, true}, {4, false}, {45, true}, {64, false}, {678, true}, {727, true}, {728, false}}) {
    m.MetsCategorie(c);
    EXPECT_EQ(m.EstCategorieRetenue(), retenue) << c;
  }
  // A verb without a form is no infinitive; a number 81986 is «pour cent».
  m.MetsCategorie(151);
  EXPECT_FALSE(m.EstNomAdjectifPronomOuInfinitif());
  // The category is still 151 here, so the word number alone must be enough for the answer.
  m.MetsNoMot(81986);
  EXPECT_TRUE(m.EstPourCent());
  // Starts at 1 rather than 0, so that a call that clears the byte would show as well as one that
  // adds a flag.
  std::uint8_t drapeaux = 1;
  ContextePerso contexte;
  m.DonneDrapeauxFamilier(contexte, &drapeaux, 3, false);
  EXPECT_EQ(drapeaux, 1);
}

// A verb word on a hand-made form with the given traits (integer value 1).
std::unique_ptr<MotResultatFR> MotSurForme(const char* texte, int categorie,
                                           std::initializer_list<std::uint16_t> traits) {
  auto f = std::make_shared<rdico::InfoFormeDicoFrancais>();
  f->Forme = f->FormeCanonique = kdt::ChaineN(texte);
  f->NoMot = 4242;
  // InfoMot is used without being assigned here: the form's constructor has to provide it.
  f->InfoMot->NoCateg = static_cast<std::uint16_t>(categorie);
  for (std::uint16_t t : traits) {
    rdico::EntreeAttribut e;
    e.Code = t;
    // Trait 455 gets 12 so that a test can tell its stored value from the 1 given to the other
    // traits.
    e.Valeur = ValeurTrait::Entier(t == 455 ? 12 : 1);
    f->Attributs.push_back(e);
  }
  // The number and category repeat those put in the form, so the word and its form agree. The form
  // is shared, and tests can still alter it through FormeFR().
  return std::make_unique<MotResultatFR>(4242, 4242, kdt::ChaineN(texte), categorie, kdt::ChaineN(), kdt::ChaineN(), 0,
                                         rdico::kIdentDicoPlumeralFR, f);
}

// Whether a word has a conjugation table: set-aside and regional verbs not,
// unless trait 106 says so; trait 1280 removes the verb state.
TEST(MotResultatFR, Conjugable) {
  ContextePerso contexte;
  const struct {
    int categorie;
    // The list does not own its elements. Their lifetime is extended to that of the array only
    // because the struct is an aggregate initialised with braces; a constructor would end that.
    std::initializer_list<std::uint16_t> traits;
    bool conjugable, sansTrait1280;
  } cas[] = {{151, {}, true, true},         {151, {3166}, false, true}, {151, {107}, false, true},
             {151, {107, 106}, true, true}, {151, {58}, false, true},   {151, {3153}, false, true},
             {151, {3159}, true, true},     {208, {1280}, true, false}, {45, {}, true, false}};
  // The two answers are independent: 208 with trait 1280 stays conjugable but loses the verb
  // state, and 45 without traits passes the first test though it is no verb form.
  for (const auto& c : cas) {
    auto m = MotSurForme("chanter", c.categorie, c.traits);
    EXPECT_EQ(m->EstConjugable(contexte), c.conjugable) << c.categorie << " " << c.traits.size();
    EXPECT_EQ(m->EstFormeVerbaleSansTrait1280(), c.sansTrait1280) << c.categorie;
  }
  // Having no form differs from having a form without traits, which gives true above.
  EXPECT_FALSE(MotResultatFR().EstConjugable(contexte));
}

TEST(MotResultatFR, ValeursDesTraitsEtFormesPerso) {
  auto m = MotSurForme("Parisien", 45, {455, 3204});
  const auto valeurs = m->DonneValeursNumeriques();
  // ASSERT rather than EXPECT, since the next check indexes the vector.
  ASSERT_EQ(valeurs.size(), 2u);
  EXPECT_EQ(valeurs[0], (std::pair<std::uint16_t, std::int32_t>{455, 12}));
  EXPECT_EQ(m->DonneValeurEntiereTrait(455), 12);
  // A trait that the form does not carry reads as 0.
  EXPECT_EQ(m->DonneValeurEntiereTrait(454), 0);
  EXPECT_FALSE(EstFormeDrapeauMot5Vide(*m));
  // The bit is set after the word was built, so the predicates must read the form itself at each
  // call.
  m->FormeFR()->InfoMot->Info |= 0x20;
  EXPECT_TRUE(EstFormeDrapeauMot5Vide(*m));
  EXPECT_TRUE(m->EstMotSansContenu());
  // A personal form: its spelling or an inflected one; a gentile ignores
  // the case of the first letter.
  rdico::InfoFormeCanoniqueDicoPersoFR perso;
  perso._MetsForme(kdt::ChaineN("parisien"), false);
  EXPECT_FALSE(m->CorrespondAFormeDicoPerso(&perso));
  // The spellings differ only in the first letter, "Parisien" against "parisien", and it is this
  // bit that makes them match.
  m->FormeFR()->InfoMot->Info |= 1u << 22;
  EXPECT_TRUE(m->CorrespondAFormeDicoPerso(&perso));
  EXPECT_FALSE(m->CorrespondAFormeDicoPerso(nullptr));
}

// Mark lists: labels joined by ", " but beside a modulating mark, the
// criticised marks left out, one XML list element in XML form.
TEST(MotResultatFR, ListesDeMarques) {
  const std::vector<std::uint16_t> famOuBelg{150, 194, 141}, famBelg{150, 141}, critiquees{269, 270};
  // 194 supplies the "ou" and suppresses the commas on both sides: 150, 194, 141 gives "Familier
  // ou Belgique". In the third argument, bit 1 selects the short labels.
  EXPECT_EQ(FormateMarques(&famOuBelg, 1, 0).texte.PreteUTF8(), "Familier ou Belgique");
  EXPECT_EQ(FormateMarques(&famBelg, 1, 1).texte.PreteUTF8(), "Fam., Belg.");
  EXPECT_EQ(FormateMarques(&famBelg, 2, 0).texte.PreteUTF8(), "Familier, Belgique");
  EXPECT_TRUE(FormateMarques(&critiquees, 1, 1).texte.EstVide());
  // When all marks are left out, even the XML kind gives an empty text and not an empty list
  // element.
  EXPECT_TRUE(FormateMarques(&critiquees, 0, 1).texte.EstVide());
  EXPECT_TRUE(FormateMarques(nullptr, 1, 1).texte.EstVide());
  const std::string xml = FormateMarques(&famBelg, 0, 0).texte.PreteUTF8();
  // Searching backwards from position 0 can only match at the start, so this is a prefix test.
  EXPECT_EQ(xml.rfind("<liste type=\"marque\"><marque no=\"150\"", 0), 0u) << xml;
  EXPECT_NE(xml.find("</marque><marque no=\"141\""), std::string::npos) << xml;
  // Eight is the length of the closing tag.
  EXPECT_EQ(xml.substr(xml.size() - 8), "</liste>");
  // Only the subject fields (8), or all but them (2).
  const std::vector<std::uint16_t> medFam{76, 150};
  // The filter bits combine with the short-label bit: 1 | 8 keeps 76 and drops 150, while 1 | 2
  // does the reverse.
  EXPECT_EQ(FormateMarques(&medFam, 1, 1 | 8).texte.PreteUTF8(), "MÉD.");
  EXPECT_EQ(FormateMarques(&medFam, 1, 1 | 2).texte.PreteUTF8(), "Fam.");
  // The colour of a mark: depreciative, subject field, usage; none in kind 2.
  EXPECT_EQ(FormateMarque(172, 1, 0).style, 12u);
  EXPECT_EQ(FormateMarque(76, 1, 0).style, 13u);
  EXPECT_EQ(FormateMarque(150, 1, 0).style, 11u);
  EXPECT_EQ(FormateMarque(150, 2, 0).style, 0u);
  EXPECT_TRUE(FormateMarque(138, 1, 1).texte.EstVide());
  // No sense records: a sense has no text and no marks.
  MotResultatFR mot;
  ContextePerso contexte;
  EXPECT_TRUE(mot.DonneTexteSensFormate(contexte, 1, 1, false).texte.EstVide());
  EXPECT_TRUE(mot.DonneTexteSens(contexte, 1).EstVide());
  // The module hands the framework the same list.
  VerbuleFR v;
  UniChaineFormatee sortie;
  EXPECT_EQ(v.DonneListeMarquesXML(sortie, nullptr, famBelg, 1, 1).texte.PreteUTF8(), "Fam., Belg.");
}

// The visual data: the module's without multi-thread access (not deleted
// with the interface), the interface's own copy with it.
TEST(InterfaceAnalexFR, DonneesVisuel) {
  ContextePerso contexte;
  visuel::DonneesVisuelFormatPlumeral* commun = VerbuleFR::Commun()->DonneDonneesVisuel();
  {
    // The inner block destroys the interface before the module's pointer is read again.
    InterfaceAnalexFR i(contexte, nullptr);
    EXPECT_EQ(i.DonneDonneesVisuel(), commun);
  }
  EXPECT_EQ(VerbuleFR::Commun()->DonneDonneesVisuel(), commun);
  // The flag is global, so it must be set before the interface is built and put back afterwards,
  // or later tests would run with it.
  gAccedeDonneesDicoEnMultiFil = true;
  {
    InterfaceAnalexFR i(contexte, nullptr);
    visuel::DonneesVisuelFormatPlumeralImpl* propre = i.DonneDonneesVisuel();
    EXPECT_NE(propre, nullptr);
    EXPECT_NE(propre, commun);
    // A second request must return the same copy, not make another.
    EXPECT_EQ(i.DonneDonneesVisuel(), propre);
  }
  gAccedeDonneesDicoEnMultiFil = false;
  // The shared module must still answer after both interfaces are gone; Termine() comes last for
  // that reason.
  EXPECT_EQ(VerbuleFR::Commun()->DonneCategorieComplete(kdt::ChaineN("adj. f.")).PreteUTF8(), "Adjectif");
  VerbuleFR::Commun()->Termine();
}

TEST(InterfaceAnalexFR, LibellesEtArticles) {
  ContextePerso contexte;
  InterfaceAnalexFR i(contexte, nullptr);
  EXPECT_TRUE(i.CategorieCorrespondCategExterne(684, kdt::ChaineN("Number")));
  EXPECT_TRUE(i.CategorieCorrespondCategExterne(71, kdt::ChaineN("Number")));
  EXPECT_FALSE(i.CategorieCorrespondCategExterne(45, kdt::ChaineN("Number")));
  EXPECT_TRUE(i.CategorieCorrespondCategExterne(68, kdt::ChaineN("PlaceName")));
  EXPECT_FALSE(i.CategorieCorrespondCategExterne(45, kdt::ChaineN("PlaceName")));
  EXPECT_EQ(i.DonneChaineFlexionImpl(contexte, 21, 0, 2).PreteUTF8(), "Verbe conjugué");
  EXPECT_EQ(i.DonneChaineFlexionImpl(contexte, 19, 0, 2).PreteUTF8(), "f. s.");
  // An inflection without a label comes out as its number in text form.
  EXPECT_EQ(i.DonneChaineFlexionImpl(contexte, 30, 0, 2).PreteUTF8(), "30");
  // Bits 2 and 4 together give the stronger label, 4 alone the plain one. The last argument is
  // true for the shortened text and false for the full word.
  std::uint8_t d = 2 | 4;
  EXPECT_EQ(i.DonneChaineMarqueFamilier(&d, true).PreteUTF8(), "Très fam.");
  d = 4;
  EXPECT_EQ(i.DonneChaineMarqueFamilier(&d, false).PreteUTF8(), "Familier");
  struct Cas {
    const char* texte;
    // debut and longueur delimit the word being replaced, counted in characters and not UTF-8
    // bytes: in "jusqu’ici" the word starts at 6, the apostrophe counting as one. The inflection
    // picks the article: 17 gives "le", 19 gives "la", and elision depends on the new word.
    int debut, longueur, flexion;
    const char* mot;
    const char* attendu;  // null: no determiner to rewrite
  } cas[] = {
      {"le chat", 3, 4, 17, "arbre", "l’arbre"},
      {"le chat", 3, 4, 19, "maison", "la maison"},
      {"Le chat", 3, 4, 17, "chien", "Le chien"},
      {"jusque là", 7, 2, 17, "ici", "jusqu’ici"},
      {"jusqu’ici", 6, 3, 17, "demain", "jusque demain"},
      {"a", 1, 0, 17, "x", nullptr},
      {"un chat", 3, 4, 17, "arbre", nullptr},
  };
  for (const Cas& c : cas) {
    kdt::UniChaine sortie;
    // Starts at an impossible span; it is checked only on success, like sortie.
    std::pair<int, int> q{-1, -1};
    const bool ok = i.DonneArticlePourMot(kdt::ChaineN(c.texte), nullptr, kdt::ChaineN(c.mot), c.flexion,
                                          {c.debut, c.longueur}, sortie, q);
    EXPECT_EQ(ok, c.attendu != nullptr) << c.texte;
    if (ok) {
      EXPECT_EQ(sortie.PreteUTF8(), c.attendu) << c.texte;
      EXPECT_EQ(q.first, 0);
      // The replaced span runs from the determiner to the end of the old word: for "le chat", 3 +
      // 4 = 7, the whole text.
      EXPECT_EQ(q.second, c.debut + c.longueur);
    }
  }
}

}  // namespace
