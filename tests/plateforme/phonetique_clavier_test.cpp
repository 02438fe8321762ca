// The phonetic generator (keys and spellings back) and the neighbouring keys
// of the typing-slip search.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "verbule/generateur_phonetique.h"
#include "verbule/proximite_clavier.h"

namespace {

using kdt::ChaineN;

std::vector<std::string> Cles(const char* texte) {
  std::vector<std::string> cles;
  for (const auto& [score, cle] : rdicophon::GenerateurPhonetiqueFR().Genere(nullptr, ChaineN(texte), 2))
    cles.push_back(kdt::Utf16VersUtf8(cle.U16()));
  return cles;
}

TEST(GenerateurPhonetique, MotsQuiSonnentPareilOntLaMemeCle) {
  const struct {
    const char* a;
    const char* b;
  } cas[] = {{"viens", "vient"},    {"vien", "viens"}, {"eau", "o"},      {"chapeau", "chapo"}, {"maison", "maizon"},
             {"appeler", "apeler"}, {"photo", "foto"}, {"gigot", "jigo"}, {"oiseau", "oizo"}};
  for (const auto& c : cas) EXPECT_EQ(Cles(c.a).front(), Cles(c.b).front()) << c.a << " " << c.b;
  EXPECT_NE(Cles("vin").front(), Cles("vent").front());
  EXPECT_TRUE(Cles("").empty());
  EXPECT_TRUE(Cles("123").empty());
  // A second reading scores lower: «-ien» read as «-ienne».
  const auto vien = rdicophon::GenerateurPhonetiqueFR().Genere(nullptr, ChaineN("vien"), 2);
  ASSERT_EQ(vien.size(), 2u);
  EXPECT_EQ(vien[0].first, 1.0);
  EXPECT_LT(vien[1].first, 1.0);
  EXPECT_EQ(Cles("vienne").front(), kdt::Utf16VersUtf8(vien[1].second.U16()));
}

TEST(GenerateurPhonetique, GraphiesDUneCleProchesDuTexte) {
  const rdicophon::GenerateurPhonetiqueFR g;
  std::vector<std::string> graphies;
  for (const auto& [score, cle] : g.Genere(nullptr, ChaineN("vien"), 2))
    for (const ChaineN& t : g.Graphies(cle, ChaineN("vien"), 2, 64)) graphies.push_back(kdt::Utf16VersUtf8(t.U16()));
  for (const char* attendu : {"viens", "vient", "vienne"})
    EXPECT_NE(std::find(graphies.begin(), graphies.end(), attendu), graphies.end()) << attendu;
  const auto proches = g.Graphies(ChaineN(Cles("maison").front().c_str()), ChaineN("maison"), 0, 64);
  ASSERT_EQ(proches.size(), 1u);
  EXPECT_EQ(proches[0], ChaineN("maison"));
  // Sorted by distance, and bounded.
  const auto peu = g.Graphies(ChaineN(Cles("apeller").front().c_str()), ChaineN("apeller"), 2, 3);
  EXPECT_EQ(peu.size(), 3u);
}

TEST(ProximiteToucheClavier, VoisinesSurLaRangee) {
  const ProximiteToucheClavierQWERTY& c = ProximiteToucheClavierQWERTY::Partagay();
  EXPECT_EQ(c.DonneCarGauche(u's'), u'a');
  EXPECT_EQ(c.DonneCarDroite(u'S'), u'd');
  EXPECT_EQ(c.DonneCarGauche(u'q'), 0);
  EXPECT_EQ(c.DonneCarDroite(u'p'), 0);
  EXPECT_EQ(c.DonneCarGaucheAZERTY(u'z'), u'a');
  EXPECT_EQ(c.DonneCarDroiteAZERTY(u'l'), u'm');
  EXPECT_EQ(c.DonneCarGaucheAZERTY(u'w'), 0);
  EXPECT_EQ(c.DonneCarDroite(u'é'), 0);
  EXPECT_EQ(c.DonneCarDroite(u'1'), 0);
}

}  // namespace
