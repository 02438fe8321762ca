// The analyser's cache of main-dictionary answers: kept forms are copies on
// the way in and on the way out; a sentence analysed again gets the same
// readings without a search; a change of the context's settings or
// dictionary empties the cache.
#include "analex/reponses_dico_en_cache.h"

#include <string>
#include <vector>

#include "analex_test_commun.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

using Formes = ReponsesDicoEnCache::Formes;

TEST(ReponsesDicoEnCache, ClesEtCopies) {
  ContextePerso contexte;
  auto recherche = std::make_shared<rdico::InterfaceRechercheDico>();
  contexte.InstalleRechercheDico(1, recherche);
  ReponsesDicoEnCache cache;
  const kdt::ChaineN de("de");
  // Nothing is served before the first validation.
  EXPECT_EQ(cache.Trouve(recherche.get(), de, 5), nullptr);
  cache.Valide(&contexte);
  ASSERT_EQ(cache.Trouve(recherche.get(), de, 5), nullptr);
  Formes donnees = {std::make_shared<rdico::InfoFormeDicoFrancais>()};
  donnees[0]->Forme = de;
  donnees[0]->Cout = 2;
  donnees[0]->InfoMot->Info = 7;
  cache.Garde(donnees);
  // The caller goes on changing the forms it was given.
  donnees[0]->Cout = 0;
  donnees[0]->InfoMot->Info = 0;

  const Formes* gardees = cache.Trouve(recherche.get(), de, 5);
  ASSERT_NE(gardees, nullptr);
  ASSERT_EQ(gardees->size(), 1u);
  EXPECT_NE((*gardees)[0], donnees[0]);
  EXPECT_EQ((*gardees)[0]->Cout, 2);
  EXPECT_EQ((*gardees)[0]->InfoMot->Info, 7u);
  Formes copies;
  ReponsesDicoEnCache::Copie(*gardees, copies);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(copies[0], (*gardees)[0]);
  EXPECT_NE(copies[0]->InfoMot, (*gardees)[0]->InfoMot);
  EXPECT_EQ(copies[0]->Forme.PreteUTF8(), "de");

  // Other flags (in any of their four parts), another text, another search.
  for (std::uint64_t cle : {std::uint64_t{4}, std::uint64_t{5} | (std::uint64_t{2} << 32)})
    EXPECT_EQ(cache.Trouve(recherche.get(), de, cle), nullptr) << cle;
  EXPECT_EQ(cache.Trouve(recherche.get(), kdt::ChaineN("des"), 5), nullptr);
  rdico::InterfaceRechercheDico autre;
  EXPECT_EQ(cache.Trouve(&autre, de, 5), nullptr);
  // A miss of another search keeps nothing.
  cache.Garde(donnees);
  EXPECT_EQ(cache.Taille(), 1u);

  // Suspended: nothing served until validated again, when it is still whole.
  cache.Suspend();
  EXPECT_EQ(cache.Trouve(recherche.get(), de, 5), nullptr);
  cache.Valide(&contexte);
  EXPECT_NE(cache.Trouve(recherche.get(), de, 5), nullptr);
  // Another dictionary in the context empties it.
  contexte.InstalleRechercheDico(1, std::make_shared<rdico::InterfaceRechercheDico>());
  cache.Valide(&contexte);
  EXPECT_EQ(cache.Taille(), 0u);
}

// Every reading of the segment: position, form, category and state.
std::vector<std::string> Lectures(const AnalyseTest& t) {
  std::vector<std::string> r;
  for (int p = 0; p <= t.phrase->NbJetons(); ++p)
    for (Mot* m : t.analex.LecturesParDebut(p))
      r.push_back(std::to_string(p) + " " + m->DonneChaine().PreteUTF8() + " " + std::to_string(m->DonneCategorie()) +
                  (m->EstNonElimine() ? "" : " éliminée"));
  return r;
}

int Reanalyse(AnalyseTest& t) {
  t.analex.Recommence();
  t.analex.Reinitialise();
  return t.Analyse();
}

TEST(ReponsesDicoEnCache, PhraseAnalyseeDeNouveau) {
  DicoAnalexTest d(AvecFormesDeBase({{"pommmes", 90, "", 45}}));
  auto reglages = std::make_shared<ReglagesFR>(d.contexte);
  d.contexte.InstalleReglages(1, reglages, true);
  // An unknown word too, for the tolerant search of a token.
  AnalyseTest t(d.contexte, "Les enfants mangent des pommmes et des pomes.");
  ASSERT_EQ(t.Analyse(), 0);
  const std::vector<std::string> premieres = Lectures(t);
  const int recherches = d.recherche->nb;
  ASSERT_GT(recherches, 0);

  // The same sentence again: the same readings, from the cache.
  ASSERT_EQ(Reanalyse(t), 0);
  EXPECT_EQ(Lectures(t), premieres);
  EXPECT_EQ(d.recherche->nb, recherches);

  // A setting changed: everything is searched again.
  reglages->Mets(reglages_fr::pos::kGeneralAbrevAEviter, !reglages->Booleen(reglages_fr::pos::kGeneralAbrevAEviter));
  ASSERT_EQ(Reanalyse(t), 0);
  EXPECT_EQ(Lectures(t), premieres);
  EXPECT_EQ(d.recherche->nb, 2 * recherches);

  // Another dictionary: searched in it.
  auto autre = std::make_shared<RechercheComptee>(d.recherche->Base());
  d.contexte.InstalleRechercheDico(1, autre);
  ASSERT_EQ(Reanalyse(t), 0);
  EXPECT_EQ(Lectures(t), premieres);
  EXPECT_EQ(autre->nb, recherches);
}

}  // namespace
