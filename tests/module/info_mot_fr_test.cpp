// The word information of a chosen analysis, on real sentences.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "analyse/analyseur.h"
#include "analyse/info_mot_fr.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/tables_analyse.h"
#include "commun/analyse_donnees_test.h"
#include "detections/gestion_fonctions_fr.h"
#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "module/interface_analex_fr.h"
#include "mots/mot.h"
#include "mots/variante_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/emplacement_fichiers.h"
#include "verbule/mot_prisme_mots.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {

class InfoMotFRTest : public AnalyseDonneesTest {};

// One record per word of the retained analysis, in text order, with the
// word's number, category and dictionary; the sentence has its record.
TEST_F(InfoMotFRTest, UnEnregistrementParMotDeLAnalyseRetenue) {
  Analyseur analyseur(*contexte_);
  analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
    return new ResAnalyseFR(segment, ctrl, a);
  });
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("Le cheval mange une pomme aujourd’hui."));
  CtrlCorr ctrl;
  auto segments = DecoupeEnSegments(*phrase);
  ASSERT_FALSE(segments.empty());
  std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segments.front()));
  auto* resultat = dynamic_cast<ResAnalyseFR*>(r.get());
  ASSERT_NE(resultat, nullptr);
  ASSERT_NE(resultat->DonneAnalyseRetenue(), nullptr);
  const auto& infos = resultat->DonneInfosMots();
  struct Attendu {
    std::uint16_t categorie;
    std::uint8_t grossiere;
  } attendus[] = {{0, 0}, {45, kCategGrossiereNom}, {151, kCategGrossiereVerbe},
                  {0, 0}, {45, kCategGrossiereNom}, {35, kCategGrossiereAdverbe}};
  ASSERT_GE(infos.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const InfoMotFR& m = *infos[i];
    if (attendus[i].categorie) {
      EXPECT_EQ(m.DonneCategorie(), attendus[i].categorie);
      EXPECT_EQ(m.DonneCategGrossiere(), attendus[i].grossiere);
    }
    EXPECT_TRUE(m.EstDuDicoPrincipal());
    EXPECT_GT(m.DonneNoMot(), 0);
    EXPECT_EQ(m.DonneIdMot(false).noMot, m.DonneNoMot());
    EXPECT_EQ(m.DonneLangue(), 1);
    // Without a companion the dictionary number serves whatever the flag.
    EXPECT_EQ(m.DonneCleComparaison(true), m.DonneCleComparaison(false));
    std::set<CleRepetition> cles;
    m.DonneClesRepetitionFamilles(cles, false, false, false);
    ASSERT_EQ(cles.size(), 1u);
    EXPECT_EQ(cles.begin()->numero, m.DonneNoMotDico() + 2000000);
    std::unique_ptr<InfoMot> copie(m.Clone());
    EXPECT_TRUE(copie->EstEgal(m));
    EXPECT_TRUE(m.TesteNumeroInconnu(false));
    EXPECT_FALSE(m.EstDansDicoPerso());
    EXPECT_EQ(m.DonneRangeLangues(false), (std::pair<int, int>{0, 0}));
  }
  // The result word of a record: the word of the dictionary again.
  InterfaceAnalexFR interface(*contexte_, nullptr);
  std::unique_ptr<InterfaceAnalex_MotResultat> cheval(
      infos[1]->DonneMotResultat(&interface, kdt::ChaineN("cheval"), false));
  ASSERT_NE(cheval, nullptr);
  EXPECT_EQ(cheval->NoMot(), infos[1]->DonneNoMot());
  EXPECT_EQ(cheval->NoCateg(), 45);
  EXPECT_EQ(infos[1]->DonneMotResultat(nullptr, kdt::ChaineN("cheval"), false), nullptr);
  // The descriptive text: the interface's analyser rebuilds the reading the
  // record describes; no French interface, no text.
  EXPECT_FALSE(infos[1]->DonneTexteHTML(kdt::ChaineN("cheval"), &interface).EstVide());
  EXPECT_TRUE(infos[1]->DonneTexteHTML(kdt::ChaineN("cheval"), nullptr).EstVide());
  // The prism word of a record: its dictionary, number and categories.
  std::unique_ptr<MotPourPrismeMots> prisme(infos[2]->CreeMotPourPrismeMots(false));
  ASSERT_NE(prisme, nullptr);
  EXPECT_EQ(prisme->DonneNoMot(), infos[2]->DonneNoMotDico());
  EXPECT_EQ(prisme->DonneCategorie(), 151);
  EXPECT_EQ(prisme->DonneCategGrossiere(), kCategGrossiereVerbe);
  EXPECT_EQ(prisme->DonneIdentDico(), rdico::kIdentDicoPlumeralFR);
  EXPECT_EQ(prisme->DonneLangue(), 1);
  // A variant's text: a French inflection variant of «cheval» gives the
  // spelling of the record's inflection; a spelling variant needs a root
  // word (the data has none), and a variant of another kind gives nothing.
  auto variante = [&](std::uint32_t type) {
    return std::make_unique<VarianteFR>(
        std::make_unique<JeuDeVariantesImpl>(1, infos[1]->DonneNoMot(), type, kdt::ChaineN()), kdt::ChaineN("cheval"),
        kdt::ChaineN("cheval"), infos[1]->DonneNoMot(), 0);
  };
  rdico::InstalleSourceGraphiesFlexion(&SourceGraphiesFlexionFR());
  kdt::ChaineN texte;
  EXPECT_TRUE(infos[1]->DonneTexteVariante(false, variante(2).get(), *contexte_, texte));
  EXPECT_EQ(texte.PreteUTF8(), "cheval");
  kdt::ChaineN rien;
  EXPECT_FALSE(infos[1]->DonneTexteVariante(false, variante(0).get(), *contexte_, rien));
  VarianteImpl autre(std::make_unique<JeuDeVariantesImpl>(1, 1, 2, kdt::ChaineN()), kdt::ChaineN("a"),
                     kdt::ChaineN("b"), 1, 0);
  EXPECT_FALSE(infos[1]->DonneTexteVariante(false, &autre, *contexte_, rien));
  EXPECT_TRUE(rien.EstVide());
  rdico::InstalleSourceGraphiesFlexion(nullptr);
  // The verb's inflection: «mange» keeps its first and third persons, the
  // first listed wins (present indicative, first person singular).
  EXPECT_EQ(infos[2]->DonneNoFlexion(), 21);
  EXPECT_EQ(infos[1]->DonneNoFlexion(), 17);
  EXPECT_FALSE(infos[1]->EstEgal(*infos[4]));
  EXPECT_EQ(resultat->DonneInfoPhrase().DonneAntecedents(), nullptr);
  // The retained tree fed the readability record: six words, the final
  // point left out.
  EXPECT_EQ(resultat->DonneLisibilite().NbMots, 6);
  EXPECT_EQ(resultat->DonneLisibilite().NbNomsPropres, 0);
  analyseur.TermineSegment();
}

TEST(InfoMotFR, CategoriesGrossieres) {
  EXPECT_EQ(DonneCategorieGrossiere(180), kCategGrossierePonctuation);
  EXPECT_EQ(DonneCategorieGrossiere(68), kCategGrossiereNomPropre);
  EXPECT_EQ(DonneCategorieGrossiere(4), kCategGrossiereAutre);
}

}  // namespace
