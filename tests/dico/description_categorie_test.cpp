// The grammatical description of a form: category label with gender and
// number marks, on small dictionaries and on hand-made records.
#include <gtest/gtest.h>

#include "constantes/libelles_categories.h"
#include "dico/formes/description_categorie.h"
#include "dico_test.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

using rdico::InfoFormeDicoFrancais;

// GenreNombre and the inflection list are set separately because the description can draw on
// either: the word's own marks, or the inflections of the form.
std::shared_ptr<InfoFormeDicoFrancais> Forme(std::uint16_t categ, std::vector<std::uint8_t> flexions,
                                             std::uint8_t genreNombre = 0, std::uint32_t infoMot = 0) {
  auto f = std::make_shared<InfoFormeDicoFrancais>();
  f->InfoMot->NoCateg = categ;
  f->InfoMot->GenreNombre = genreNombre;
  f->InfoMot->Info = infoMot;
  f->InfoMot->IdentDico = rdico::kIdentDicoPlumeralFR;
  // The list ends at the entry numbered 255, so flexions must leave one place free. With no
  // inflection the end mark is the first entry.
  for (std::size_t i = 0; i < flexions.size(); ++i) f->NosFlexions[i] = {flexions[i], 3, 0, 0};
  f->NosFlexions[flexions.size()].NoFlexion = 255;
  return f;
}

std::string Texte(const kdt::ChaineN& c) { return c.PreteUTF8(); }

TEST(LibellesCategories, TroisFormesEtCategoriesSansLibelle) {
  // The tables are indexed by category number. Category 18 has a different label in each, while
  // the short one falls back to the plain «adv.».
  EXPECT_EQ(Texte(NomsCategoriesCourts()[18]), "adv.");
  EXPECT_EQ(Texte(NomsCategoriesAbreges()[18]), "adv. interr.");
  EXPECT_EQ(Texte(NomsCategories()[18]), "adverbe interrogatif");
  EXPECT_EQ(Texte(NomsCategoriesAbreges()[43]), "préposition");
  // A category without a label gives an empty string, so callers must expect one.
  EXPECT_TRUE(NomsCategories()[22].EstVide());
  EXPECT_TRUE(LibelleCategorie(763, 2).EstVide());
  // Each label that is not empty adds 1, so adding or removing a label changes the total.
  int etiquetees = 0;
  for (const auto& l : NomsCategories()) etiquetees += !l.EstVide();
  EXPECT_EQ(etiquetees, 184);
  EXPECT_TRUE(EstCategorieNominale(677) && EstCategorieNominale(756) && !EstCategorieNominale(151));
}

TEST(DescriptionCategorie, MarquesDeGenreEtDeNombre) {
  struct Cas {
    std::uint16_t categ;
    std::vector<std::uint8_t> flexions;
    std::uint8_t genreNombre;
    int forme;
    bool avecFlexions;
    const char* attendu;
  };
  // In GenreNombre, 0x1 marks the feminine, 0x2 the masculine and 0x4 the plural. With
  // inflections, a mark appears only for what they settle: 17 and 18 are both masculine but differ
  // in number, giving «n. m.», while 17 and 19 are both singular but differ in gender, giving «n.
  // m. f. s.». Without them, inflection 18 with 0x4 gives only «nom pluriel».
  const Cas cas[] = {
      {45, {17, 18}, 0x2, 0, false, "n. m."},  // masculine-only word
      {45, {17, 18}, 0x2, 2, false, "nom masculin"},
      {83, {19}, 0x1, 2, false, "initiale féminine"},  // a category of feminine name
      {45, {18, 20}, 0, 0, true, "n. m. f. pl."},      // both genders, not a human noun
      {45, {17, 18}, 0, 0, true, "n. m."},
      {45, {17, 19}, 0, 1, true, "n. m. f. s."},
      {45, {18}, 0x4, 2, false, "nom pluriel"},
      {205, {65}, 0, 2, true, "verbe"},  // a past participle shown as a verb
      {151, {21}, 0x2, 0, true, "v."},   // not nominal: no mark
  };
  for (const Cas& c : cas) {
    auto f = Forme(c.categ, c.flexions, c.genreNombre);
    kdt::ChaineN t;
    f->DonneChaineDescription(t, nullptr, c.categ, true, true, c.forme, true, c.avecFlexions);
    EXPECT_EQ(Texte(t), c.attendu);
  }
  // A human noun of both genders gets no both-genders mark.
  auto humain = Forme(45, {18, 20});
  // Descriptor 1645 makes the difference: the same inflections 18 and 20 gave «n. m. f. pl.» in
  // the table above. The plural mark stays.
  humain->Descripteurs.push_back(rdico::DescripteurSemantique(1645));
  kdt::ChaineN t;
  EXPECT_EQ(Texte(humain->DonneDescriptionCourte(t, nullptr, true)), "n. pl.");
  // A first name of both genders does; a first name that is also a brand does not.
  auto prenom = Forme(68, {17, 19});
  // 1783 is put on the word and 1692, below, on the form itself, so both places are consulted. The
  // second is added to the same record, and it alone removes the gender mark.
  prenom->InfoMot->Descripteurs.push_back(rdico::DescripteurSemantique(1783));
  EXPECT_EQ(Texte(prenom->DonneChaineDescription(t, nullptr, 68, true, false, 2, true, false)),
            "nom propre masculin et féminin");
  prenom->Descripteurs.push_back(rdico::DescripteurSemantique(1692));
  EXPECT_EQ(Texte(prenom->DonneChaineDescription(t, nullptr, 68, true, false, 2, true, false)), "nom propre");
  // The short category leaves out the gender even though the word is marked masculine.
  EXPECT_EQ(Texte(Forme(45, {17}, 0x2)->DonneCategorieCourte(t, nullptr)), "n.");
}

TEST(DescriptionCategorie, CasParticuliers) {
  kdt::ChaineN t;
  auto introducteur = Forme(45, {17}, 0x2);
  // Attribute 1280 replaces the whole label: neither «nom» nor the masculine mark of 0x2 remains.
  introducteur->Attributs.push_back({1280, 0, {}});
  EXPECT_EQ(Texte(introducteur->DonneDescriptionComplete(t, nullptr, true)), "introducteur");
  EXPECT_EQ(Texte(introducteur->DonneDescriptionCourte(t, nullptr, true)), "introd.");
  auto contraction = Forme(6, {});
  // Here the attribute is on the word, not on the form as for 1280 above.
  contraction->InfoMot->Attributs.push_back({1440, 0, {}});
  EXPECT_EQ(Texte(contraction->DonneDescriptionComplete(t, nullptr, true)), "déterminant");
  // The bit 0x20 of the word's Info changes «n.» into «n. comm.».
  EXPECT_EQ(Texte(Forme(45, {17}, 0, 0x20)->DonneDescriptionCourte(t, nullptr, false)), "n. comm.");
  // Some categories have no abbreviation: the short description still gives the full word.
  EXPECT_EQ(Texte(Forme(684, {})->DonneDescriptionCourte(t, nullptr, false)), "chiffre");
  // Locutions: with a locution suffix, or the locution label alone.
  const std::uint32_t kLocution = 0x400;
  EXPECT_EQ(Texte(Forme(35, {}, 0, kLocution)->DonneDescriptionComplete(t, nullptr, false)), "locution adverbiale");
  EXPECT_EQ(Texte(Forme(35, {}, 0, kLocution)->DonneDescriptionCourte(t, nullptr, false)), "loc. adv.");
  // Category 46 has no suffix of its own, so the gender mark follows the locution label and agrees
  // with it: «masculine», not «masculin».
  EXPECT_EQ(Texte(Forme(46, {}, 0x2, kLocution)->DonneDescriptionComplete(t, nullptr, false)), "locution masculine");
  // The locution bit has no effect on category 68.
  EXPECT_EQ(Texte(Forme(68, {}, 0, kLocution)->DonneDescriptionComplete(t, nullptr, false)), "nom propre");
  // A category without a locution label gives a null string. The others start with a space, so
  // they can be joined directly to «locution» or «loc.».
  EXPECT_TRUE(DonneLibelleCategorieLocution(22, true).EstNulle());
  EXPECT_EQ(Texte(DonneLibelleCategorieLocution(32, true)), " adverbiale");
  EXPECT_EQ(Texte(DonneLibelleCategorieLocution(32, false)), " adv. restr.");
}

TEST(DescriptionCategorie, PlurielDeLaGraphieRectifiee) {
  auto f = Forme(45, {18}, 0x4);
  // The entry is filled by position, and 526 is its code. Attribute 2678 with this code ties the
  // plural to the spelling setting.
  f->Attributs.push_back({2678, 0, ValeurTrait::Liste({{ValeurTrait::Entree::kCode, 0, {}, 526, 0, {}}})});
  // The form is the same in all three turns: setting 0 keeps its plural mark, and 1 and 2 drop it.
  for (auto [choix, attendu] : {std::pair{0, "n. pl."}, {1, "n."}, {2, "n."}}) {
    // A new context for each turn, so no setting carries over from the one before.
    ContextePerso contexte;
    auto reglages = std::make_shared<ReglagesFR>(contexte);
    reglages->Mets(reglages_fr::pos::kRectificationChoixRectificationOrthographe, std::int32_t(choix));
    contexte.InstalleReglages(1, reglages, true);
    kdt::ChaineN t;
    EXPECT_EQ(Texte(f->DonneDescriptionCourte(t, &contexte, false)), attendu) << choix;
  }
}

}  // namespace
