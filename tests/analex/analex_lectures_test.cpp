// The readings each position gets: dictionary look-up, verb morphology,
// presumed readings, corrections with their spelling distance, case marks,
// equivalent readings, the lists and their queries, nested analyses.
#include "analex_test_commun.h"

#include "analex/detections_lexicales.h"
#include "mots/morphologie.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"Paris", 70, "", 68},
    {"pomme de terre", 80, "", 45, {19}},
    {"de", 90, "", 12},
    {"terre", 95, "", 45, {19}},
    {"été", 100, "", 45, {17}},
    {"l’", 110, "", 53, {17, 19}},
    {"l", 111, "", 45},
});

std::vector<int> Categories(const AnalyseTest& a, int p) {
  std::vector<int> c;
  for (auto& [forme, categorie] : a.Lectures(p)) c.push_back(categorie);
  std::sort(c.begin(), c.end());
  return c;
}

TEST(AnalexLectures, PhraseDuDictionnaire) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "Les enfants mangent des pommes.");
  ASSERT_EQ(a.Analyse(), 0);
  EXPECT_EQ(Categories(a, 0), (std::vector<int>{53, 148}));
  EXPECT_EQ(Categories(a, 1), (std::vector<int>{45}));
  EXPECT_EQ(Categories(a, 2), (std::vector<int>{151}));
  EXPECT_EQ(Categories(a, 6), (std::vector<int>{180}));  // «des» holds an extra token
  Mot* les = a.Lecture(0, "les", 53);
  ASSERT_NE(les, nullptr);
  EXPECT_EQ(les->DonneAttributOctet(), 0);  // a capital at the sentence start costs nothing
  EXPECT_EQ(les->DonneTexte().PreteUTF8(), "Les");
  EXPECT_EQ(les->DonneFin(), 1);
  EXPECT_EQ(les->DonneNombre(), kPluriel);
  Mot* mangent = a.Lecture(2, "mangent", 151);
  ASSERT_NE(mangent, nullptr);
  EXPECT_EQ(mangent->DonneLemme().PreteUTF8(), "manger");
  EXPECT_EQ(mangent->DonneModes(), kModeIndicatif | kModeSubjonctif);
  EXPECT_EQ(mangent->DonneTemps(), kTempsPresent);
  EXPECT_EQ(mangent->DonnePersonnes(), kPersonne3);
  EXPECT_EQ(mangent->DonneNombre(), kPluriel);
  Mot* pommes = a.Lecture(5, "pommes", 45);
  ASSERT_NE(pommes, nullptr);
  EXPECT_EQ(pommes->DonneGenre(), kFeminin);
  EXPECT_EQ(pommes->DonnePourcentage(), 128);
  // The lists: every reading in its start and its end list.
  for (Mot* m : a.analex.DonneToutesLectures()) {
    const ListeMots& fin = a.analex.LecturesParFin(m->DonneFin());
    EXPECT_NE(std::find(fin.begin(), fin.end(), m), fin.end());
  }
}

TEST(AnalexLectures, LocutionEtMotsDeLaLocution) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "des pommes de terre");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* locution = a.Lecture(1, "pomme de terre", 45);
  // «pommes de terre» is not the form «pomme de terre»: only the words.
  EXPECT_EQ(locution, nullptr);
  AnalyseTest b(dico.contexte, "une pomme de terre");
  ASSERT_EQ(b.Analyse(), 0);
  Mot* l = b.Lecture(1, "pomme de terre", 45);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->DonneFin(), 4);
  EXPECT_NE(b.Lecture(2, "de", 12), nullptr);
  EXPECT_NE(b.Lecture(3, "terre", 45), nullptr);
  EXPECT_EQ(b.analex.TrouveCategA(45, 1, 4, false, nullptr), l);
  // The noun «pomme» inside the dominant locution is set aside: the locution
  // is the one active noun there.
  const ListeMots noms = b.analex.TrouveToutCategA(45, 1, 0, false);
  ASSERT_EQ(noms.size(), 1u);
  EXPECT_EQ(b.Lecture(1, "pomme", 45)->DonneEtat(), 4);
  // The walk of every reading and the walk that stops at the first agree.
  EXPECT_EQ(noms.front(), b.analex.TrouveCategA(45, 1, 0, false, nullptr));
}

TEST(AnalexLectures, MotInconnuPresume) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "les zorglubs mangent");
  ASSERT_EQ(a.Analyse(), 0);
  // A noun and an adjective, and a weaker proper noun (a command name).
  EXPECT_EQ(Categories(a, 1), (std::vector<int>{45, 51, 68}));
  for (Mot* m : a.analex.LecturesParDebut(1)) {
    EXPECT_EQ(m->DonneChaine().PreteUTF8(), "zorglubs");
    EXPECT_TRUE(m->EstDrapeau8());
    EXPECT_EQ(m->DonneAttributOctet(), 1);
    if (m->DonneCategorie() == 68)
      EXPECT_LT(m->DonnePourcentage(), 128);
    else
      EXPECT_EQ(m->DonnePourcentage(), 128);  // 102 rescaled: the best of its span
    EXPECT_TRUE(ADetectionLexicale(*m, kOrthoMotInconnu));
  }
  // An unknown capitalised word inside the sentence: a presumed proper noun.
  AnalyseTest b(dico.contexte, "les Zorglubs mangent");
  ASSERT_EQ(b.Analyse(), 0);
  EXPECT_EQ(Categories(b, 1), (std::vector<int>{68}));
  // Adverb and noun in -ment; a symbol.
  AnalyseTest c(dico.contexte, "vitement €");
  ASSERT_EQ(c.Analyse(), 0);
  EXPECT_EQ(Categories(c, 0), (std::vector<int>{35, 45}));
  EXPECT_EQ(Categories(c, 1), (std::vector<int>{197}));
  // A sign with its variation selector or skin tone is one symbol.
  for (auto [texte, categories] :
       {std::pair{u8"\u270C\uFE0F", std::vector<int>{197}}, std::pair{u8"\U0001F44D\U0001F3FD", std::vector<int>{197}},
        std::pair{u8"\U0001F44D", std::vector<int>{197}}}) {
    AnalyseTest d(dico.contexte, reinterpret_cast<const char*>(texte));
    ASSERT_EQ(d.Analyse(), 0);
    EXPECT_EQ(Categories(d, 0), categories) << reinterpret_cast<const char*>(texte);
  }
}

TEST(AnalexLectures, FauteDeFrappeAvecSonEcart) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "les enfants mangent des pommess");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* pommes = a.Lecture(5, "pommes", 45);
  ASSERT_NE(pommes, nullptr);
  EXPECT_EQ(pommes->DonneAttributOctet(), 1);
  EXPECT_EQ(pommes->DonneTexte().PreteUTF8(), "pommess");
  EXPECT_LT(pommes->DonnePourcentage(), 128 + 1);
  EXPECT_EQ(pommes->DonneOrigine(), 9);
  // A letter typed three times is the repeated-letter proposal's.
  AnalyseTest r(dico.contexte, "les enfants mangent des pommmes");
  ASSERT_EQ(r.Analyse(), 0);
  Mot* repetee = r.Lecture(5, "pommes", 45);
  ASSERT_NE(repetee, nullptr);
  EXPECT_TRUE(repetee->ATraitLexical76());
  EXPECT_EQ(repetee->DonneAttributOctet(), 1);
  // A wrong accent: the reading with its diacritic mark.
  AnalyseTest b(dico.contexte, "les éte");
  ASSERT_EQ(b.Analyse(), 0);
  Mot* ete = b.Lecture(1, "été", 45);
  ASSERT_NE(ete, nullptr);
  EXPECT_GE(ete->DonneAttributOctet(), 1);
}

TEST(AnalexLectures, CasseDuNomPropreEtMajusculeEnDebut) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "Paris mangent");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* paris = a.Lecture(0, "Paris", 68);
  ASSERT_NE(paris, nullptr);
  EXPECT_EQ(paris->DonneAttributOctet(), 0);
  AnalyseTest b(dico.contexte, "les paris");
  ASSERT_EQ(b.Analyse(), 0);
  Mot* p = b.Lecture(1, "Paris", 68);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->DonneAttributOctet(), 1);
  EXPECT_TRUE(p->ATraitLexical20());
  EXPECT_TRUE(ADetectionLexicale(*p, kCasseMajusSurNP));  // the name's own capital left out
}

TEST(AnalexLectures, ElisionDuDictionnaire) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "l'été");
  ASSERT_EQ(a.Analyse(), 0);
  EXPECT_NE(a.Lecture(0, "l’", 53), nullptr);
  EXPECT_EQ(a.Lecture(0, "l", 45), nullptr);  // a form ends where a token ends
  EXPECT_NE(a.Lecture(1, "été", 45), nullptr);
}

TEST(AnalexLectures, AdmissionEtRetrait) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "les pommes");
  ASSERT_EQ(a.Analyse(), 0);
  // A reading with start = end is never filed.
  auto* vide = new Mot;
  vide->Initialise(1, 1, kdt::ChaineN("x"), kdt::ChaineN("x"), 0, nullptr);
  EXPECT_FALSE(a.analex.AjouteLecture(vide));
  delete vide;
  // After the analysis, a reading of the word number of an existing reading is refused.
  Mot* pommes = a.Lecture(1, "pommes", 45);
  ASSERT_NE(pommes, nullptr);
  Mot* copie = pommes->Clone(&a.analex, 0);
  EXPECT_FALSE(a.analex.AjouteLecture(copie));
  delete copie;
  // Taking a reading out hands it to the parser.
  const std::size_t avant = a.analex.LecturesParDebut(0).size();
  a.analex.RetireLecture(a.analex.LecturesParDebut(0).front());
  EXPECT_EQ(a.analex.LecturesParDebut(0).size(), avant - 1);
  EXPECT_EQ(a.relais.NbRetirees(), 1u);
}

TEST(AnalexLectures, RequetesAvantLeTreillis) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "les pommes");
  EXPECT_EQ(a.analex.TrouveLectureAPosition(0, nullptr, false), nullptr);
  a.Analyse();
  EXPECT_NE(a.analex.TrouveLectureAPosition(0, nullptr, false), nullptr);
  EXPECT_EQ(a.analex.DonnePorteeLectures(0), 1);
  EXPECT_EQ(a.analex.DonneJetonSuivantNonVide(0), 1);
  EXPECT_EQ(a.analex.DonneDernierJetonNonVide(1), 0);
  EXPECT_EQ(a.analex.DonneDernierJetonNonVide(0), -1);
  EXPECT_EQ(a.analex.DonneTexteSegmentEntre(0, 2).PreteUTF8(), "les pommes");
}

// The walks to the next and the last non-empty token skip an empty token and
// stop at the segment's bounds, from a position inside or outside the phrase.
TEST(AnalexLectures, JetonsNonVidesAuxBornes) {
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "les pommes les");
  a.Analyse();
  ASSERT_EQ(a.phrase->NbJetons(), 3);
  a.phrase->Jetons()[1].texte = kdt::ChaineN("");
  const struct {
    int i, suivant, dernier;
  } cas[] = {{-3, 0, -1}, {0, 2, -1}, {1, 2, 0}, {2, 3, 0}, {9, 3, 2}};
  for (const auto& c : cas) {
    EXPECT_EQ(a.analex.DonneJetonSuivantNonVide(c.i), c.suivant) << c.i;
    EXPECT_EQ(a.analex.DonneDernierJetonNonVide(c.i), c.dernier) << c.i;
  }
}

TEST(AnalexLectures, AnalysesImbriquees) {
  DicoAnalexTest dico(kFormes);
  Analex analex(&dico.contexte);
  analex.Reinitialise();
  analex.EmpileEtat(0x108);
  EXPECT_EQ(analex.Etat(), 2);
  EXPECT_EQ(analex.DonneTypeAnalyse(), 8);
  analex.DepileEtat();
  EXPECT_EQ(analex.Etat(), 4);
  analex.EmpileEtat(9);
  EXPECT_EQ(analex.Etat(), 1);
  analex.DepileEtat();
  // An isolated text: its readings come back in the caller's list.
  ListeMots liste;
  analex.CreeMotsPourChaine(liste, kdt::ChaineN("pommes"), false, false, false, false, 9, false, 0);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0]->DonneCategorie(), 45);
  EXPECT_EQ(analex.Etat(), 4);
  for (Mot* m : liste) delete m;
  liste.clear();
  analex.CreeMotsPourChaine(liste, kdt::ChaineN("pomes"), true, false, false, false, 9, false, 2);
  ASSERT_FALSE(liste.empty());
  EXPECT_EQ(liste[0]->DonneChaine().PreteUTF8(), "pommes");
  EXPECT_EQ(liste[0]->DonneAttributOctet(), 1);
  for (Mot* m : liste) delete m;
  // A leading article: the text whole, then without it; a last word «de»: without it.
  for (const char* texte : {"l'été", "les pommes", "pommes de"}) {
    liste.clear();
    analex.CreeMotsPourChaine(liste, kdt::ChaineN(texte), true, false, false, false, 9, false, 2);
    bool vu = false;
    for (Mot* m : liste) {
      vu |= m->DonneChaine() == kdt::ChaineN("été") || m->DonneChaine() == kdt::ChaineN("pommes");
      delete m;
    }
    EXPECT_TRUE(vu) << texte;
  }
}

struct CasReel {
  const char* phrase;
  int position;
  const char* forme;
  int categorie;
};

TEST_F(AnalexDicoReel, LecturesDePhrasesReelles) {
  const std::vector<CasReel> cas = {
      {"Les enfants mangent des pommes.", 0, "les", 53},
      {"Les enfants mangent des pommes.", 0, "les", 148},
      {"Les enfants mangent des pommes.", 1, "enfants", 45},
      {"Les enfants mangent des pommes.", 2, "mangent", 151},
      {"Les enfants mangent des pommes.", 5, "pommes", 45},  // after the extra token of «des»
      {"Les enfants mangent des pommes.", 6, ".", 180},
      {"Il fait beau aujourd’hui.", 0, "il", 113},
      {"Il fait beau aujourd’hui.", 3, "aujourd’hui", 35},
      {"Elle a lu l’article.", 3, "l’", 53},
      // The participle is also the form before an inverted «je» («mangé-je»).
      {"Il a mangé des pommes.", 2, "mangé", 205},
  };
  for (const CasReel& c : cas) {
    AnalyseTest a(contexte_, c.phrase);
    ASSERT_EQ(a.Analyse(), 0) << c.phrase;
    EXPECT_NE(a.Lecture(c.position, c.forme, c.categorie), nullptr) << c.phrase << " " << c.forme << " " << c.categorie;
  }
  AnalyseTest a(contexte_, "Les enfants mangent des pommes.");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* mangent = a.Lecture(2, "mangent", 151);
  ASSERT_NE(mangent, nullptr);
  EXPECT_EQ(mangent->DonneLemme().PreteUTF8(), "manger");
  EXPECT_EQ(mangent->DonneModes() & (kModeIndicatif | kModeSubjonctif), kModeIndicatif | kModeSubjonctif);
  EXPECT_EQ(mangent->DonnePersonnes(), kPersonne3);
  EXPECT_EQ(mangent->DonneNombre(), kPluriel);
}

TEST_F(AnalexDicoReel, InconnuEtFauteDeFrappe) {
  AnalyseTest a(contexte_, "Les enfants mangent des pommmes.");
  ASSERT_EQ(a.Analyse(), 0);
  Mot* pommes = a.Lecture(5, "pommes", 45);
  ASSERT_NE(pommes, nullptr);
  EXPECT_EQ(pommes->DonneAttributOctet(), 1);
  AnalyseTest b(contexte_, "les zqxwv mangent");
  ASSERT_EQ(b.Analyse(), 0);
  ASSERT_FALSE(b.analex.LecturesParDebut(1).empty());
  for (Mot* m : b.analex.LecturesParDebut(1)) EXPECT_TRUE(m->EstDrapeau8());
}

}  // namespace
