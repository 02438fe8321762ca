// The French result word of the advanced search, the domain classes of the
// usage marks and the proverb-theme reader.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "commun/formes_dico_essai.h"
#include "commun/reglages_fr_essai.h"
#include "dico/recherche/mot_recherche_avancee_fr.h"
#include "kdt/exceptions.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/themes_proverbes.h"

namespace {

using essai::FormeDico;

class MotRechercheAvancee : public essai::AvecReglagesFR {
 protected:
  // Passed to each RemplisMotRechercheAvancee call of a test.
  ResultatsRechercheAvanceePriveeCommun resultats_;
};

TEST_F(MotRechercheAvancee, RemplissageDepuisLaForme) {
  // A demonym adjective is shown in lower case; another category keeps its capital.
  auto adjectif = FormeDico("Français", 51, {17, 18});
  // Bit 22 marks the demonym. Both words below carry it, so the difference in case comes from the
  // category, 51 or 45.
  adjectif->InfoMot->Info = 1u << 22;
  auto mot = adjectif->CreeMotRechercheAvancee();
  mot->RemplisMotRechercheAvancee(perso_, *adjectif, resultats_);
  EXPECT_EQ(mot->Forme().PreteUTF8(), "français");
  EXPECT_TRUE(mot->Gentile());
  EXPECT_EQ(mot->DonneCategorieAffichee().PreteUTF8(), "Gentile");
  // Lowering the capital makes the displayed form differ from the stored one, and the flag records
  // it; the noun keeps its spelling and has no flag.
  EXPECT_TRUE(mot->Drapeaux() & MotRechercheAvanceeImpl::kNonCanonique);
  auto nom = FormeDico("Français", 45, {17});
  nom->InfoMot->Info = 1u << 22;
  // These bits produce the "nonRectifiee" value checked below. The adjective leaves them unset and
  // gets an empty list.
  nom->Info = 0x4 | 0x3;
  auto motNom = nom->CreeMotRechercheAvancee();
  motNom->RemplisMotRechercheAvancee(perso_, *nom, resultats_);
  EXPECT_EQ(motNom->Forme().PreteUTF8(), "Français");
  EXPECT_FALSE(motNom->Drapeaux() & MotRechercheAvanceeImpl::kNonCanonique);

  // No language-level code: the neutral level; both spellings: «nonRectifiee».
  const auto& niveaux = motNom->ValeursDynamiques().at(kValDynNiveauxDeLangue).Valeurs;
  ASSERT_EQ(niveaux.size(), 1u);
  EXPECT_EQ(niveaux[0].first.PreteUTF8(), "1000");
  const auto& rectification = motNom->ValeursDynamiques().at(kValDynRectification).Valeurs;
  ASSERT_EQ(rectification.size(), 1u);
  EXPECT_EQ(rectification[0].first.PreteUTF8(), "nonRectifiee");
  // The rectification entry exists even without a value, since at() would throw otherwise. Domains
  // behave differently: with none, the entry itself is absent.
  EXPECT_TRUE(mot->ValeursDynamiques().at(kValDynRectification).Valeurs.empty());
  EXPECT_FALSE(motNom->PossedeValDyn(kValDynDomaines));

  // Clone returns a raw pointer that the caller owns, so it goes straight into a unique_ptr.
  std::unique_ptr<MotRechercheAvanceeImpl> copie(motNom->Clone());
  EXPECT_EQ(copie->Forme().PreteUTF8(), "Français");
  EXPECT_EQ(copie->ValeursDynamiques().size(), motNom->ValeursDynamiques().size());
}

TEST_F(MotRechercheAvancee, GenreNombreEtClasses) {
  MotRechercheAvanceeImplFR mot;
  // Codes 17 and 18 are the masculine singular and plural. One spelling for both makes the word
  // invariable but not epicene; 17 with 19, the feminine singular, gives the reverse.
  auto ms_mp = FormeDico("bleu", 51, {17, 18});
  EXPECT_TRUE(mot.EstMasculin(*ms_mp));
  EXPECT_TRUE(mot.EstInvariable(*ms_mp));
  EXPECT_FALSE(mot.EstEpicene(*ms_mp));
  EXPECT_FALSE(mot.EstFeminin(*ms_mp));
  auto fs = FormeDico("rouge", 51, {17, 19});
  EXPECT_TRUE(mot.EstEpicene(*fs));
  EXPECT_TRUE(mot.EstSingulier(*fs));
  EXPECT_FALSE(mot.EstPluriel(*fs));
  // Summarised as a verb: the number of the verb forms.
  auto verbe = FormeDico("aiment", 151, {26});
  // The flag changes how number is read: with it, code 26 is looked up among the verb forms and
  // counts as plural.
  mot.MetsDrapeau(MotRechercheAvanceeImpl::kResumeVerbe, true);
  EXPECT_TRUE(mot.EstPluriel(*verbe));
  EXPECT_FALSE(mot.EstSingulier(*verbe));
  EXPECT_EQ(mot.DonneClasseCategorie(*FormeDico("chat", 45, {})), 1u);
  EXPECT_EQ(mot.DonneClasseCategorie(*verbe), 4u);
  EXPECT_EQ(mot.DonneNbEtymologies(*verbe), 0u);

  // Marks without a domain class give 0, as 14 does and as 260 does just after 259, while the
  // all-ones value has a class of its own, 43.
  struct Cas {
    std::uint32_t marque, classe;
  } cas[] = {{0, 1}, {37, 1}, {14, 0}, {105, 25}, {259, 39}, {131, 22}, {0xFFFFFFFFu, 43}, {260, 0}};
  for (const auto& c : cas) EXPECT_EQ(ClasseDomainePourMarque(c.marque), c.classe) << c.marque;
}

TEST_F(MotRechercheAvancee, GraphieRectifieeDePeso) {
  MotRechercheAvanceeImplFR mot;
  kdt::ChaineN sortie("inchangé");
  // With the setting at 0 the call returns false and must leave the output alone, which the preset
  // text proves.
  reglages_->Mets(reglages_fr::pos::kRectificationChoixRectificationOrthographe, static_cast<std::int32_t>(0));
  EXPECT_FALSE(mot.AppliqueGraphieRectifiee(perso_, kdt::ChaineN("pesos"), sortie));
  EXPECT_EQ(sortie.PreteUTF8(), "inchangé");
  reglages_->Mets(reglages_fr::pos::kRectificationChoixRectificationOrthographe, static_cast<std::int32_t>(1));
  EXPECT_TRUE(mot.AppliqueGraphieRectifiee(perso_, kdt::ChaineN("pesos"), sortie));
  EXPECT_EQ(sortie.PreteUTF8(), "pésos");
  // The setting is still on, but "le peso" is refused: the word is not rewritten inside a longer
  // text.
  EXPECT_FALSE(mot.AppliqueGraphieRectifiee(perso_, kdt::ChaineN("le peso"), sortie));
}

TEST(ThemesProverbes, LectureEtRecherche) {
  // The process number keeps test runs in parallel from sharing a folder.
  const auto dossier = std::filesystem::temp_directory_path() / ("themes_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  const auto chemin = dossier / "themes.txt";
  {
    // The stream lives in its own block so that it is closed, and the file flushed, before the
    // themes are read. Fields are separated by tabs: number, theme, then keywords separated by
    // spaces.
    std::ofstream f(chemin);
    f << "3\tpatience\tattendre temps\n12\tpauvreté\targent\n";
  }
  const DonneesThemesProverbes themes{kdt::UniChemin(chemin.string())};
  ASSERT_EQ(themes.NbThemes(), 2u);
  // "Temps" finds theme 3 through its keyword "temps", so case is ignored; below, "pauvrete" finds
  // "pauvreté", so accents are too.
  const auto t = themes.DonneThemes(kdt::ChaineN("Temps"));
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].ID, 3);
  EXPECT_EQ(themes.DonneThemes(kdt::ChaineN("pauvrete")).front().ID, 12);
  // Proposals match by prefix: "pa" begins both "patience" and "pauvreté".
  EXPECT_EQ(themes.DonnePropositionsThemes(kdt::ChaineN("pa")).size(), 2u);
  // No file: no theme; a malformed line: an error naming the file.
  EXPECT_EQ(DonneesThemesProverbes(kdt::UniChemin((dossier / "absent.txt").string())).NbThemes(), 0u);
  {
    // Reopening truncates the file, so the line whose number is a word is the only one left.
    std::ofstream f(chemin);
    f << "trois\tpatience\n";
  }
  EXPECT_THROW(DonneesThemesProverbes{kdt::UniChemin(chemin.string())}, kdt::exceptions::Exception);
  std::filesystem::remove_all(dossier);
}

}  // namespace
