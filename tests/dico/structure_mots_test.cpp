// Look-ups of the structure by word number (category text, encyclopedic
// filters, phonetic transcriptions), the frame operations of the search and
// the summaries manager.
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

#include "dico/recherche/resumes_dicos_fr.h"
#include "dico_test.h"
#include "kdt/exceptions.h"

namespace {

using Structure = rdico::RechercheDicoGrimoireFrancaisPrive::Structure;

// Each row gives a spelling, its word number, the canonical spelling, the category and the
// inflection codes. "niche" appears twice on purpose, as noun 11 and as a form of verb 12, so a
// look-up by spelling alone would be ambiguous.
const std::vector<LigneDico> kLignes = {
    {"chat", 10, "chat", 45, {17}},     {"chats", 10, "chat", 45, {18}},    {"niche", 11, "niche", 45, {19}},
    {"niche", 12, "nicher", 151, {21}}, {"nicher", 12, "nicher", 151, {0}},
};

TEST(DicoStructureMots, CategorieDUnNumeroDeMot) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  const Structure& s = StructureDe(*r);
  EXPECT_EQ(s.CategoriePourNoMot(10).PreteUTF8(), "nom");
  // Word 12's canonical spelling "nicher" finds the verb, not the noun "niche".
  EXPECT_EQ(s.CategoriePourNoMot(12).PreteUTF8(), "verbe");
  // Both 13, just past the last word, and 0 give a null string and not an error.
  EXPECT_TRUE(s.CategoriePourNoMot(13).EstNulle());
  EXPECT_TRUE(s.CategoriePourNoMot(0).EstNulle());
}

TEST(DicoStructureMots, FiltresEncyclopediques) {
  // 70000 does not fit in 16 bits and 255 is the largest byte value, so storing either in too
  // narrow a field would break the round trip.
  const ListeInfoFiltreEncyclopedique filtres = {{0, 1}, {3, 2}, {70000, 255}};
  DicoTest::Reglages reglages;
  // Runs on the writer before the dictionary is opened. A word may receive its filters once; a
  // second call for word 10 must throw, even with the same list.
  reglages.avant = [&](rdico::EcrivainDicoGrimoire& e) {
    e.AjouteFiltresEncyclopediques(10, filtres);
    e.AjouteFiltresEncyclopediques(12, {});
    EXPECT_THROW(e.AjouteFiltresEncyclopediques(10, filtres), kdt::exceptions::Exception);
  };
  DicoTest dico(kLignes, reglages);
  auto r = dico.Ouvre();
  const Structure& s = StructureDe(*r);
  // The dummy entry shows what the call does to the list: a hit replaces it, even with nothing for
  // word 12, whose empty list was recorded. Word 11 has no record at all and returns false.
  ListeInfoFiltreEncyclopedique lus = {{9, 9}};
  ASSERT_TRUE(s.InfosFiltresEncylopediques(10, lus));
  EXPECT_EQ(lus, filtres);
  ASSERT_TRUE(s.InfosFiltresEncylopediques(12, lus));
  EXPECT_TRUE(lus.empty());
  lus = {{9, 9}};
  EXPECT_FALSE(s.InfosFiltresEncylopediques(11, lus));
  EXPECT_EQ(lus.size(), 1u);  // untouched on a miss

  // Unlike the filter look-up, a miss here empties the output, which is why the vector starts with
  // two elements.
  std::vector<rdico::InfoPhonetisation> infos(2);
  EXPECT_FALSE(
      s.InfosPhonetisationPourNoMotFlexions(10, 45, rdico::ListeFlexions{}, kdt::ChaineN("chat"), infos, false, false));
  EXPECT_TRUE(infos.empty());
}

TEST(DicoStructureMots, IndexPreteEtGestionnaireDesResumes) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  const Structure* index = r->PrendsIndexRechercheAvancee();
  ASSERT_EQ(index, &StructureDe(*r));
  r->LibereIndexRechercheAvancee(index);
  // Releasing the index does not use it up: it can be taken again and still answers.
  EXPECT_EQ(r->PrendsIndexRechercheAvancee()->FormeCanoniquePourNoMot(10).PreteUTF8(), "chat");
  EXPECT_EQ(r->DonneGenerateur(), nullptr);
  EXPECT_NE(index->DonneIndexFormes(), nullptr);
  DicoTest::Reglages sansIndex;
  sansIndex.sansIndexFormes = true;
  DicoTest dico2(kLignes, sansIndex);
  EXPECT_EQ(StructureDe(*dico2.Ouvre()).DonneIndexFormes(), nullptr);

  // Collects the distinct pointers the threads receive; a single element at the end means they all
  // got the same manager.
  std::set<const ResumesDicos::ResumesDicosGestionnaire*> vus;
  std::mutex m;
  std::vector<std::thread> fils;
  for (int i = 0; i < 8; ++i)
    fils.emplace_back([&] {
      // Called before taking the lock, so the threads can really race to create the manager; the
      // mutex protects only the set.
      const auto* g = rdico::DonneGestionnaireResumesFR();
      std::lock_guard<std::mutex> verrou(m);
      vus.insert(g);
    });
  for (auto& f : fils) f.join();
  ASSERT_EQ(vus.size(), 1u);
  ASSERT_NE(*vus.begin(), nullptr);
  EXPECT_TRUE(rdico::GestionnaireResumesFRCree());
  // Word 0 has no summary, and the manager answers with an empty string.
  EXPECT_TRUE(
      (*vus.begin())->DonneResumePourNoMot(&dico.Contexte(), 0, ResumesDicos::kDefinitions, false, 0).EstVide());
}

}  // namespace
