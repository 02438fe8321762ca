// What a French personal word gives the searches and the dictionary code:
// the morphology check, its dictionary forms and inflection records, its
// text for an inflection number, its inflections record.
#include "dico/perso/formes_dico_perso_fr.h"

#include <gtest/gtest.h>

#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/recherche/recuperation_forme_fr.h"

using rdico::InfoFormeCanoniqueDicoPersoFR;

namespace {

// The two routes differ in what is inferred. With 0 the French InitAvecForme chooses the category
// from the text. With another value the base class version is named explicitly, since the French
// one would infer a category of its own, and InfereAvecCategorie then builds the forms for the
// category given.
InfoFormeCanoniqueDicoPersoFR Mot(const char* texte, std::uint32_t categorie = 0) {
  InfoFormeCanoniqueDicoPersoFR f;
  if (categorie) {
    f.rdico::InfoFormeCanoniqueDicoPerso::InitAvecForme(kdt::ChaineN(texte));
    f.InfereAvecCategorie(categorie);
  } else {
    f.InitAvecForme(kdt::ChaineN(texte));
  }
  return f;
}

}  // namespace

TEST(FormesDicoPersoFR, VerificationDuChangementDeMorphologie) {
  auto f = Mot("zorglub");
  {
    // The guard acts when it leaves scope, so the category must change inside the block and the
    // result can only be checked after the closing brace.
    auto verification = f.CreeVerifieChangementMorpho();
    f._MetsCateg(kCategPersoAdverbe);
    EXPECT_EQ(f.FormesFlechies().size(), 4u);  // nothing until the check goes
  }
  EXPECT_TRUE(f.FormesFlechies().empty());
  {
    auto verification = f.CreeVerifieChangementMorpho();
    f._MetsCateg(kCategPersoNom);
  }
  // The adverb had no forms left, so becoming a noun again generates the full four.
  EXPECT_EQ(f.FormesFlechies().size(), 4u);
  // Cutting the list to the two masculine forms makes a regeneration visible: it would bring the
  // count back to four.
  f._MetsFormesFlechies({{1, kdt::ChaineN("zorglub")}, {2, kdt::ChaineN("zorglubs")}});
  {
    auto verification = f.CreeVerifieChangementMorpho();
    f._MetsCateg(kCategPersoAdjectif);
  }
  EXPECT_EQ(f.FormesFlechies().size(), 2u);  // still inflected: not regenerated
}

TEST(FormesDicoPersoFR, FlexionsEtFormesDico) {
  rdico::ListeFlexions liste{};
  bool r = false, t = false;
  // An adverb has no inflected forms to match, so even an unrelated text gets number 0 with
  // Regions 3, and both flags come back true.
  NosFlexionsPourChaine(Mot("vitement"), kdt::ChaineN("peu importe"), liste, r, t, false);
  EXPECT_EQ(liste[0].NoFlexion, 0);
  EXPECT_EQ(liste[0].Regions, 3);
  EXPECT_TRUE(r && t);
  const auto verbe = Mot("renouveler", kCategPersoVerbe);
  NosFlexionsPourChaine(verbe, kdt::ChaineN("renouvellerai"), liste, r, t, false);
  // A verb form's number is its conjugation index plus 21: index 12, the first person of the
  // future, gives 33. This spelling belongs to one region only, so Regions is 1 and just one of
  // the two flags is set.
  EXPECT_EQ(liste[0].NoFlexion, 12 + 21);
  EXPECT_EQ(liste[0].Regions, 1);
  EXPECT_TRUE(t);
  EXPECT_FALSE(r);
  const auto sans = CreeInfoFormeDicoPourFlexion(Mot("zorglub"), kdt::ChaineN("zorglub"), nullptr);
  EXPECT_EQ(sans->NosFlexions[0].NoFlexion, 0);
  EXPECT_EQ(sans->NosFlexions[0].Regions, 0);
  EXPECT_EQ(sans->Info & 3, 0u);
  // Here the text selects the form: zorglubs has type 2, and gender-number types are shifted by
  // 16, which gives 18.
  const auto d = CreeInfoFormeDicoPourChaine(Mot("zorglub"), kdt::ChaineN("zorglubs"));
  EXPECT_EQ(d->InfoMot->NoCateg, 45);
  EXPECT_EQ(d->FormeCanonique.PreteUTF8(), "zorglub");
  EXPECT_EQ(d->NosFlexions[0].NoFlexion, 18);
  EXPECT_EQ(d->Info & 4, 0u);  // not the canonical form itself
  EXPECT_EQ(FormePourNoFlexion(Mot("zorglub"), 17).PreteUTF8(), "zorglub");
  // A noun answers to 17 through 20 only, so 75 and 5 yield an empty string rather than an error.
  EXPECT_TRUE(FormePourNoFlexion(Mot("zorglub"), 75).EstVide());
  EXPECT_TRUE(FormePourNoFlexion(Mot("zorglub"), 5).EstVide());
  EXPECT_EQ(FormePourNoFlexion(Mot("googler"), 21).PreteUTF8(), "google");
  // A verb's record leaves Flexions empty, while the noun below lists its four forms.
  const auto fv = CreeFlexionsVariantesPourFormePerso(Mot("googler"));
  EXPECT_EQ(fv->Chaine.PreteUTF8(), "googler");
  EXPECT_TRUE(fv->Flexions.empty());
  EXPECT_EQ(CreeFlexionsVariantesPourFormePerso(Mot("zorglub"))->Flexions.size(), 4u);
  // A Latin phrase used as an adverb is labelled as an adverb.
  const auto latin = std::dynamic_pointer_cast<rdico::InfoFormeDicoPersoFR>(
      Mot("ad hoc", kCategPersoLocutionLatine).CreeInfoFormeDicoPersoPourForme(0));
  ASSERT_NE(latin, nullptr);
  EXPECT_EQ(latin->Info(), 2);
  EXPECT_EQ(latin->DonneLibelleCategorieForme(nullptr, 3).PreteUTF8(), "adverbe");
}

// The factory creates every French object the framework asks for.
TEST(FormesDicoPersoFR, Fabrique) {
  const rdico::CreationInfoFormeCanoniqueDicoPersoFR fabrique;
  EXPECT_TRUE(fabrique.AccepteLangue(kLangueFrancais));
  EXPECT_FALSE(fabrique.AccepteLangue(1));
  EXPECT_EQ(fabrique.CreeInfoFormeDicoPersoVide()->Langue(), kLangueFrancais);
  EXPECT_NE(
      std::dynamic_pointer_cast<rdico::InfoFormeCanoniqueDicoPersoFR>(fabrique.CreeInfoFormeCanoniqueDicoPersoVide()),
      nullptr);
  EXPECT_EQ(fabrique.DonneRecuperationFormeFR(), &rdico::RecuperationFormeFR);
  // The word is held in a variable because the next call takes a pointer into its list of forms;
  // index 1 is the masculine plural, type 2.
  const auto nom = Mot("zorglub");
  const auto pluriel = std::dynamic_pointer_cast<rdico::InfoFormeDicoFrancais>(
      fabrique.CreeInfoFormeDicoPourFlexionPerso(nom, kdt::ChaineN("zorglubs"), &nom.FormesFlechies()[1]));
  ASSERT_NE(pluriel, nullptr);
  EXPECT_EQ(pluriel->NosFlexions[0].NoFlexion, 18);
  EXPECT_EQ(pluriel->NosFlexions[0].Regions, 3);
  // With the text alone the form has to be looked up, and it must lead to the same number as the
  // pointer did.
  const auto pourChaine = std::dynamic_pointer_cast<rdico::InfoFormeDicoFrancais>(
      fabrique.CreeInfoFormeDicoPourChainePerso(nom, kdt::ChaineN("zorglubs")));
  ASSERT_NE(pourChaine, nullptr);
  EXPECT_EQ(pourChaine->NosFlexions[0].NoFlexion, 18);
}
