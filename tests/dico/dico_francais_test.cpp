// The spelling list search, its special forms and filters, and the readings of
// its forms, on the French dictionary built from the lexicon.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "analex/analex.h"
#include "analex/formes_speciales_fr.h"
#include "analex/lectures_dico.h"
#include "commun/chemins_test.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/contexte_perso.h"

namespace {

using rdico::InfoFormeDicoFrancais;

// The dictionary is opened once and shared by all the tests of the class, so a test must not
// change the context or the search.
class DicoFrancais : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto dossier = std::filesystem::path(kDonneesConstruites) / "Dicos";
    // Without the built dictionary contexte_ stays null, which is what SetUp tests in order to
    // skip instead of fail.
    if (!std::filesystem::exists(dossier)) return;
    contexte_ = new ContextePerso();
    auto r = rdico::RechercheDicoGrimoireFrancais::Ouvre(*contexte_, kdt::UniChemin(dossier.string()));
    // The plain pointer is taken before release() hands the object to the context. The context
    // then owns the search, and recherche_ is valid only as long as it lives.
    recherche_ = r.get();
    contexte_->InstalleRechercheDico(1, std::shared_ptr<rdico::InterfaceRechercheDico>(r.release()));
    CacheMotsFixes::Cree(*contexte_);
  }
  static void TearDownTestSuite() {
    // The cache was created on the context, so it goes first. If the dictionary was missing, the
    // delete below acts on null and does nothing.
    CacheMotsFixes::Libere();
    delete contexte_;
    contexte_ = nullptr;
  }
  void SetUp() override {
    if (!contexte_) GTEST_SKIP() << "French dictionary not built";
  }
  static rdico::ListeFormesDico Cherche(const char* texte, const rdico::OptionsRechercheDico& options = {}) {
    rdico::ListeFormesDico l;
    recherche_->DonneMots(kdt::ChaineN(texte), options, l);
    return l;
  }
  static std::shared_ptr<InfoFormeDicoFrancais> DeCategorie(const rdico::ListeFormesDico& l, std::uint16_t categorie) {
    // Returns the first form of that category, or null. The cast is not checked at run time: it
    // relies on a French search yielding only French forms.
    for (auto& f : l)
      if (f->NoCateg() == categorie) return std::static_pointer_cast<InfoFormeDicoFrancais>(f);
    return nullptr;
  }

  static inline ContextePerso* contexte_ = nullptr;
  static inline rdico::RechercheDicoGrimoireFrancais* recherche_ = nullptr;
};

TEST_F(DicoFrancais, NombreEnChiffresCopieSonMotFixe) {
  auto l = Cherche("1234");
  ASSERT_EQ(l.size(), 1u);
  const auto& f = static_cast<const InfoFormeDicoFrancais&>(*l[0]);
  // Runs the detector on the whole text, characters 0 to 4, to learn which placeholder stands for
  // this kind of number. The expected word is thus worked out, not written in.
  DetecteurFormesSpecialesFR d(kdt::ChaineN("1234"), {0, 4}, true, true);
  const auto fixe = DetecteurFormesSpecialesFR::DonneNoMotFixePourType(d.DonneFormes()->front().Type);
  EXPECT_EQ(f.Forme, kdt::ChaineN("1234"));
  // The result is a mixture: the text stays as typed, while the word number and the lemma come
  // from the placeholder.
  EXPECT_EQ(f.NoMot, static_cast<std::uint32_t>(DonneNoMotPourMotFixe(fixe)));
  // The record of the placeholder's reading: its lemma stays.
  const Mot* modele = DonneMotFixe(fixe);
  ASSERT_NE(modele, nullptr);
  EXPECT_EQ(f.FormeCanonique, modele->DonneInfoForme()->FormeCanonique);
  EXPECT_FALSE(f.FormeCanonique.EstVide());
}

TEST_F(DicoFrancais, FiltreDesFormesVerbales) {
  EXPECT_NE(DeCategorie(Cherche("mangeait"), 151), nullptr);
  rdico::OptionsRechercheDico o;
  // The option removes conjugated forms but not the infinitive: «mangeait» no longer has a verb
  // reading, and «manger» keeps its own.
  o.Mets(rdico::NePasInclureFlexionsVerbales, 1);
  EXPECT_EQ(DeCategorie(Cherche("mangeait", o), 151), nullptr);
  EXPECT_NE(DeCategorie(Cherche("manger", o), 151), nullptr);
}

TEST_F(DicoFrancais, LectureDUnVerbeEnGerSansSonE) {
  auto forme = DeCategorie(Cherche("mangeait"), 151);
  ASSERT_NE(forme, nullptr);
  Analex analex(contexte_);
  // The call returns an object that the caller must free, hence the unique_ptr. It is declared
  // after analex, so the word is destroyed before the analyser it was given.
  std::unique_ptr<Mot> m(rdico::CreeMotPourInfoFormeDico(forme->Forme, kdt::ChaineN("mangait"), forme->FormeCanonique,
                                                         0, 1, &analex, forme, kdt::ChaineN("mangait")));
  ASSERT_NE(m, nullptr);
  // The text read is «mangait», without the e of the dictionary form. The word is still created
  // with the lemma «manger», and the attribute 1 marks this reading.
  EXPECT_EQ(m->DonneAttributOctet(), 1);
  EXPECT_EQ(m->DonneLemme().PreteUTF8(), "manger");
}

}  // namespace
