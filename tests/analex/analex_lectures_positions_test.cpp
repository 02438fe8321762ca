// Filing of readings (saved percentage, the corrected-start flag), the
// position accessors and the filters of single-word mode 1.
#include <algorithm>

#include "analex_test_commun.h"

namespace {

TEST(AnalexLecturesPositions, InsertionMemoriseEtMarque) {
  TreillisManuel t(4);
  Mot* m = new Mot;
  m->Initialise(2, 3, kdt::ChaineN("chat"), kdt::ChaineN("chta"), 2, nullptr);
  m->MetsPourcentage(77);
  t.analex.InsereLecture(m);
  EXPECT_EQ(m->DonnePourcentageSauve(), 77);
  EXPECT_EQ(t.analex.DonneInfoPos(2)->drapeaux[7], 1);  // record made for the corrected reading
  t.Ajoute(0, 1);
  EXPECT_EQ(t.analex.DonneInfoPos(0)->drapeaux[7], 0);
}

TEST(AnalexLecturesPositions, AccesseursDePosition) {
  TreillisManuel t(5);
  t.Ajoute(0, 2);
  t.Ajoute(0, 1);
  t.Ajoute(3, 4);
  EXPECT_EQ(t.analex.CompteJetonsAvecLectures(0), 0);
  EXPECT_EQ(t.analex.CompteJetonsAvecLectures(3), 1);
  EXPECT_EQ(t.analex.CompteJetonsAvecLectures(5), 2);
  EXPECT_EQ(std::u16string(t.analex.DonneTexteOrigAPosition(3)), u"m3 m4 ");
  EXPECT_TRUE(t.analex.DonneTexteOrigAPosition(9).empty());
  const std::pair<const char*, int> casses[] = {{"chat", 1}, {"CHAT", 2}, {"Chat", 6}, {"cHat", 3}, {"42", 0}};
  for (auto [texte, code] : casses) EXPECT_EQ(Analex::DonneCasseChaine(kdt::ChaineN(texte)), code) << texte;
  // Only the first 90 characters count.
  EXPECT_EQ(Analex::DonneCasseChaine(kdt::ChaineN(std::string(90, 'a') + "B")), 1);
}

// The answers kept per phrase are those of a walk over the source text from
// each token to the phrase's end, for another phrase too.
TEST(AnalexLecturesPositions, ChiffreEtLettreJusquALaFin) {
  Analex analex(nullptr);
  EXPECT_FALSE(analex.ChiffreDansTexteOrigDepuis(0));  // no phrase
  for (const char* texte : {"le paquet a2ps est là", "sans aucun chiffre", "42 , 7 !", "x", "mp3", "12 ans"}) {
    const auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(texte));
    Segment segment(phrase.get(), 0, phrase->NbJetons());
    analex.MetsPhrase(phrase.get(), &segment);
    for (int i = 0; i <= phrase->NbJetons() + 1; ++i) {
      const std::u16string_view v = analex.DonneTexteOrigAPosition(i);
      EXPECT_EQ(analex.ChiffreDansTexteOrigDepuis(i), std::any_of(v.begin(), v.end(), kdt::UniCaractere::EstChiffre))
          << texte << " " << i;
      EXPECT_EQ(analex.LettreDansTexteOrigDepuis(i), std::any_of(v.begin(), v.end(), kdt::UniCaractere::EstLettre))
          << texte << " " << i;
    }
  }
}

TEST(AnalexLecturesPositions, FiltresDuModeMot1) {
  Analex analex(nullptr);
  Mot locution, nom;
  locution.Initialise(0, 1, kdt::ChaineN("a"), kdt::ChaineN("a"), 0, nullptr);
  locution.MetsCategorie(38);
  nom.Initialise(0, 1, kdt::ChaineN("a"), kdt::ChaineN("a"), 0, nullptr);
  nom.MetsCategorie(45);
  EXPECT_FALSE(analex.RejetteEnModeMot1(&locution));  // sentence mode
  analex.EmpileEtat(3);                               // mode 1, kind 3
  EXPECT_TRUE(analex.RejetteEnModeMot1(&locution));
  EXPECT_FALSE(analex.RejetteEnModeMot1(&nom));
  analex.DepileEtat();
  analex.EmpileEtat(9);  // kind 9: no filter
  EXPECT_FALSE(analex.RejetteEnModeMot1(&locution));
  analex.DepileEtat();
  analex.EmpileEtat(0x103);  // mode 2
  EXPECT_FALSE(analex.RejetteEnModeMot1(&locution));
  analex.DepileEtat();
}

}  // namespace
