// Result lists: demonym split, one form per word, bounded heap.
#include <gtest/gtest.h>

#include <algorithm>

#include "dico/formes/liste_resultats.h"
#include "kdt/exceptions.h"

namespace {

using namespace rdico;

// Builds a form that is its own canonical form. InfoMot is used right after construction, so the
// form must come with one already allocated.
InfoFormeFR Forme(const char* s, std::uint32_t mot, std::uint8_t cout = 0, std::uint16_t categ = 45) {
  auto f = std::make_shared<InfoFormeDicoFrancais>();
  f->Forme = kdt::ChaineN(s);
  f->FormeCanonique = f->Forme;
  f->NoMot = mot;
  f->Cout = cout;
  f->InfoMot->NoCateg = categ;
  return f;
}
// The cast is unchecked: it holds only while the lists contain French forms, as those made by
// Forme are.
const InfoFormeDicoFrancais& F(const std::shared_ptr<InfoFormeDico>& f) {
  return static_cast<const InfoFormeDicoFrancais&>(*f);
}

// One form of category 67 becomes two: 45 with its capital and 51 in lower case.
TEST(ListeResultats, GentileScinde) {
  ListeFormesDico l;
  ListeResultatsDico liste(l);
  liste.AjouteForme(Forme("Parisien", 5, 0, 67));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(F(l[0]).InfoMot->NoCateg, 45u);
  EXPECT_EQ(F(l[0]).Forme, kdt::ChaineN("Parisien"));
  EXPECT_EQ(F(l[1]).InfoMot->NoCateg, 51u);
  EXPECT_EQ(F(l[1]).Forme, kdt::ChaineN("parisien"));
  EXPECT_EQ(F(l[1]).FormeCanonique, kdt::ChaineN("parisien"));
  EXPECT_TRUE(F(l[0]).InfoMot->Info & (1u << 22));
  // With a shared InfoMot, giving one form category 51 would change the other as well.
  EXPECT_NE(F(l[0]).InfoMot, F(l[1]).InfoMot);
}

// The cheaper form of a word wins: cost 2 replaces 3, and at equal cost the first one stays.
TEST(ListeResultats, UneFormeParMot) {
  ListeFormesDico l;
  ListeResultatsDico liste(l);
  liste.AjouteFormeUniqueParMot(Forme("a", 1, 3));
  liste.AjouteFormeUniqueParMot(Forme("b", 1, 2));
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(F(l[0]).Forme, kdt::ChaineN("b"));
  liste.AjouteFormeUniqueParMot(Forme("c", 1, 2));
  EXPECT_EQ(F(l[0]).Forme, kdt::ChaineN("b"));
  EXPECT_THROW(liste.Retire(1), std::out_of_range);
}

// The root is the form that sorts last, so one comparison decides whether a newcomer is dropped or
// replaces it.
TEST(ListeResultats, TasBorne) {
  ListeFormesDico l;
  ListeResultatsDico liste(
      l, [](const InfoFormeDico& a, const InfoFormeDico& b) { return a.DonneForme() < b.DonneForme(); });
  for (const char* s : {"d", "b", "c"}) liste.AjouteFormeLimite(Forme(s, 1), 3);
  liste.AjouteFormeLimite(Forme("e", 2), 3);  // sorts after all three: dropped
  liste.AjouteFormeLimite(Forme("a", 3), 3);  // replaces the root "d"
  std::vector<std::string> r;
  for (auto& f : l) r.push_back(f->DonneForme().PreteUTF8());
  // A heap fixes only its root, so the texts are sorted before comparing.
  std::sort(r.begin(), r.end());
  EXPECT_EQ(r, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(l[0]->DonneForme(), kdt::ChaineN("c"));  // root: the last kept
  EXPECT_THROW(liste.AjouteFormeLimite(Forme("z", 4), 0), std::out_of_range);
}

}  // namespace
