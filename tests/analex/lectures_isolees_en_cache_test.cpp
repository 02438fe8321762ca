// The readings of isolated texts asked again (Analex::CreeMotsPourChaine
// while the dictionary cache is active): fresh copies equal to the first
// answer, tied to the phrase under analysis; a list that already holds
// readings still goes through the list's filters; a change of dictionary
// empties what was kept.
#include <memory>
#include <string>
#include <vector>

#include "analex_test_commun.h"
#include "reglages/reglages_fr.h"

namespace {

struct Appel {
  const char* texte;
  bool articlePossible;
  bool formesSpeciales;
  bool ordonner;
  int typeAnalyse;
  int maxErreurs;
};

std::string Decrit(const Mot& m) {
  return m.DonneChaine().PreteUTF8() + " " + m.DonneTexte().PreteUTF8() + " " + std::to_string(m.DonneCategorie()) +
         " no " + std::to_string(m.DonneNoMot()) + " ecart " + std::to_string(m.DonneAttributOctet()) + " etat " +
         std::to_string(m.DonneEtat()) + " drapeaux " + std::to_string(m.DonneDrapeaux()) + " " +
         std::to_string(m.DonneDebut()) + "-" + std::to_string(m.DonneFin()) + " canonique " +
         m.DonneFormeCanonique().PreteUTF8() + (m.EstNonElimine() ? "" : " éliminée") + " detections " +
         std::to_string(m.Detections(0).size());
}

// The readings of one call, described; each reading's phrase is noted in
// `phrases`, then the readings are deleted.
std::vector<std::string> Lis(Analex& a, const Appel& c, std::vector<const PhraseImpl*>& phrases) {
  ListeMots l;
  a.CreeMotsPourChaine(l, kdt::ChaineN(c.texte), c.articlePossible, true, c.formesSpeciales, c.ordonner,
                       c.typeAnalyse, false, c.maxErreurs);
  std::vector<std::string> r;
  for (Mot* m : l) {
    r.push_back(Decrit(*m));
    phrases.push_back(m->DonnePhrase());
    delete m;
  }
  return r;
}

struct Fixture {
  explicit Fixture(const char* texte) : d(AvecFormesDeBase({{"pommmes", 90, "", 45}})), t(d.contexte, texte) {
    d.contexte.InstalleReglages(1, std::make_shared<ReglagesFR>(d.contexte), true);
    EXPECT_EQ(t.Analyse(), 0);
  }
  DicoAnalexTest d;
  AnalyseTest t;
};

const Appel kAppels[] = {
    {"pommes", false, false, false, 9, 0},  {"pomes", true, false, false, 9, 2},  {"les", false, true, true, 10, 0},
    {"des pommes", true, false, true, 9, 2}, {"zzzz", false, false, false, 9, 0}, {"pommmes", false, true, false, 9, 6},
};

TEST(LecturesIsoleesEnCache, LesLecturesRedemandeesSontCellesDuPremierAppel) {
  Fixture f("Les enfants mangent des pommes.");
  std::vector<std::vector<std::string>> premieres;
  std::vector<const PhraseImpl*> phrases1;
  for (const Appel& c : kAppels) premieres.push_back(Lis(f.t.analex, c, phrases1));
  EXPECT_FALSE(premieres[0].empty());
  EXPECT_TRUE(premieres[4].empty());

  // Asked again within the phrase, then on another phrase: the same
  // readings, each tied to the phrase then analysed as the first ones were
  // to theirs.
  auto autre = PhraseImpl::Jetonise(kdt::ChaineN("Des enfants."));
  Segment segment(autre.get(), 0, autre->NbJetons());
  for (PhraseImpl* p : {f.t.phrase.get(), autre.get()}) {
    f.t.analex.MetsPhrase(p, p == autre.get() ? &segment : &f.t.segment);
    std::vector<const PhraseImpl*> phrases2;
    for (std::size_t i = 0; i < std::size(kAppels); ++i)
      EXPECT_EQ(Lis(f.t.analex, kAppels[i], phrases2), premieres[i]) << kAppels[i].texte;
    ASSERT_EQ(phrases2.size(), phrases1.size());
    for (std::size_t i = 0; i < phrases1.size(); ++i)
      EXPECT_EQ(phrases2[i], phrases1[i] ? p : nullptr) << i;
  }
}

TEST(LecturesIsoleesEnCache, LaLectureRetenueParUnCritereEstCopieeSeule) {
  Fixture f("Les enfants mangent des pommes.");
  struct Cas {
    const char* texte;
    unsigned critere;
    ReferenceMot reference;
  };
  const Cas cas[] = {
      {"les", 1, {{}, 11, 0}},  {"les", 6, {{}, 0, 53}},
      {"pommes", 7, {{}, 0, 0}}, {"pommes", 3, {rdico::kIdentDicoPlumeralFR.Vue(), 50, 45}},
      {"les", 6, {{}, 0, 45}},  // none
  };
  const auto lis = [&](const Cas& c, const PhraseImpl*& phrase) {
    std::unique_ptr<Mot> m(f.t.analex.CreeMotSelonCritere(kdt::ChaineN(c.texte), c.critere, c.reference, 9, true, false));
    phrase = m ? m->DonnePhrase() : nullptr;
    return m ? Decrit(*m) : std::string("aucune");
  };
  std::vector<std::string> premieres;
  std::vector<const PhraseImpl*> phrases;
  for (const Cas& c : cas) premieres.push_back(lis(c, phrases.emplace_back()));
  EXPECT_EQ(premieres[0].substr(0, 8), "les les ");
  EXPECT_EQ(premieres.back(), "aucune");
  auto autre = PhraseImpl::Jetonise(kdt::ChaineN("Des enfants."));
  Segment segment(autre.get(), 0, autre->NbJetons());
  f.t.analex.MetsPhrase(autre.get(), &segment);
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const PhraseImpl* phrase = nullptr;
    EXPECT_EQ(lis(cas[i], phrase), premieres[i]) << i;
    EXPECT_EQ(phrase, phrases[i] ? autre.get() : nullptr) << i;
  }
}

TEST(LecturesIsoleesEnCache, UneListeDejaRempliePasseParSesFiltres) {
  Fixture f("Les enfants mangent des pommes.");
  std::vector<const PhraseImpl*> phrases;
  const Appel grammaticaux = {"les", false, false, false, 10, 0};
  ASSERT_FALSE(Lis(f.t.analex, grammaticaux, phrases).empty());
  // Kind 10 keeps the grammatical words of the whole list: the noun the
  // caller had put there goes, even with «les» asked before.
  ListeMots l;
  f.t.analex.CreeMotsPourChaine(l, kdt::ChaineN("pommes"), false, true, false, false, 9, false, 0);
  ASSERT_FALSE(l.empty());
  f.t.analex.CreeMotsPourChaine(l, kdt::ChaineN("les"), false, true, false, false, 10, false, 0);
  EXPECT_FALSE(l.empty());
  for (Mot* m : l) {
    EXPECT_NE(m->DonneCategorie(), 45) << Decrit(*m);
    delete m;
  }
}

TEST(LecturesIsoleesEnCache, UnAutreDictionnaireVideCeQuiEtaitGarde) {
  Fixture f("Les enfants mangent des pommes.");
  std::vector<const PhraseImpl*> phrases;
  const Appel zorglub = {"zorglub", false, false, false, 9, 0};
  EXPECT_TRUE(Lis(f.t.analex, zorglub, phrases).empty());
  DicoAnalexTest autre(AvecFormesDeBase({{"zorglub", 95, "", 45}}));
  f.d.contexte.InstalleRechercheDico(1, autre.recherche);
  f.t.analex.Recommence();
  f.t.analex.Reinitialise();
  ASSERT_EQ(f.t.Analyse(), 0);
  const std::vector<std::string> lues = Lis(f.t.analex, zorglub, phrases);
  ASSERT_EQ(lues.size(), 1u);
  EXPECT_EQ(lues[0].substr(0, 16), "zorglub zorglub ");
}

}  // namespace
