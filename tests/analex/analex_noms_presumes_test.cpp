// Presumed readings of unknown tokens: proper nouns over a presumed name, verbs
// guessed from their ending, first names, and the proper nouns that the
// phrase confirms.
#include "analex_test_commun.h"

#include "analex/detections_lexicales.h"
#include "mots/morphologie.h"
#include "mots/mots_fixes.h"
#include "constantes/table_mots_fixes.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"le", 12, "", 53},
    {"deux", 13, "", 71},
    {"il", 14, "", 113},
    {"phone", 15, "", 45},
    {"l’", 16, "", 53},
});

// The proper-noun readings starting at p: span, percentage, presumed by the
// phrase's names (flag 2).
struct NomPropre {
  int debut, fin;
  int pourcentage;
  bool parLaPhrase;
  bool operator==(const NomPropre&) const = default;
};

std::vector<NomPropre> NomsPropres(const AnalyseTest& a, int p) {
  std::vector<NomPropre> r;
  for (Mot* m : a.analex.LecturesParDebut(p))
    if (m->DonneCategorie() == 68 && m->EstNonElimine())
      r.push_back({m->DonneDebut(), m->DonneFin(), m->DonnePourcentage(), m->EstDrapeau2()});
  std::sort(r.begin(), r.end(), [](const NomPropre& x, const NomPropre& y) { return x.fin < y.fin; });
  return r;
}

// Hands the readings of p to the parser's discarded list.
void VidePosition(AnalyseTest& a, int p) {
  while (!a.analex.LecturesParDebut(p).empty()) a.analex.RetireLecture(a.analex.LecturesParDebut(p).front());
}

}  // namespace

TEST(AnalexNomsPresumes, NomPropreSurToutLeNomPresume) {
  DicoAnalexTest dico(kFormes);
  struct Cas {
    const char* texte;
    int position;
    int fin;  // of the one proper-noun reading
  };
  for (const Cas& c : {Cas{"les Zorglub Bidulec-Machin mangent", 1, 5}, Cas{"les iPhone mangent", 1, 2},
                       Cas{"les A380 mangent", 1, 2}}) {
    AnalyseTest a(dico.contexte, c.texte);
    ASSERT_EQ(a.Analyse(), 0) << c.texte;
    VidePosition(a, c.position);
    a.analex.AjouteLectureNomPropreAPosition(c.position);
    const ListeMots& l = a.analex.LecturesParDebut(c.position);
    ASSERT_EQ(l.size(), 1u) << c.texte;
    EXPECT_EQ(l.front()->DonneCategorie(), 68) << c.texte;
    EXPECT_EQ(l.front()->DonneFin(), c.fin) << c.texte;
    EXPECT_EQ(l.front()->DonnePourcentage(), 102) << c.texte;
    EXPECT_TRUE(ADetectionLexicale(*l.front(), kOrthoMotInconnu)) << c.texte;
  }
  // A position without record or an empty token: nothing.
  AnalyseTest a(dico.contexte, "les Zorglub mangent");
  ASSERT_EQ(a.Analyse(), 0);
  a.analex.AjouteLectureNomPropreAPosition(40);
  EXPECT_TRUE(a.analex.LecturesParDebut(40).empty());
}

TEST_F(AnalexDicoReel, PrenomPresume) {
  CacheMotsFixes::Cree(contexte_);
  struct Liberation {
    ~Liberation() { LibereCacheMotsFixes(); }
  } liberation;
  AnalyseTest a(contexte_, "les Anouk et Zorglubine");
  ASSERT_EQ(a.Analyse(), 0);
  for (auto [p, fixe] : {std::pair{1, MotFixeYzprenompresume}, std::pair{3, MotFixeZzprenompresume}}) {
    VidePosition(a, p);
    const kdt::ChaineN texte = a.analex.DonneTexteSegmentEntre(p, p + 1);
    Mot* m = a.analex.CreeLecturePrenomPresume(texte, p, p + 1);
    ASSERT_NE(m, nullptr) << p;
    EXPECT_TRUE(m->EstMotFixe(fixe)) << p;
    EXPECT_EQ(m->DonneCategorie(), 68);
    EXPECT_EQ(m->DonneChaine(), texte);
    EXPECT_EQ(m->DonneFormeCanonique(), texte);
    EXPECT_EQ(m->DonneFin(), p + 1);
    EXPECT_EQ(m->DonnePourcentage(), 100);
    EXPECT_TRUE(m->EstDrapeau8());
    EXPECT_TRUE(m->EstDrapeauMorpho3());  // typed with a capital
    EXPECT_EQ(m->DonneGenre(), 3);
    EXPECT_EQ(m->DonneNombre(), 3);
  }
}

TEST(AnalexNomsPresumes, NomPropreConfirmeParLaPhrase) {
  DicoAnalexTest dico(kFormes);
  struct Cas {
    const char* texte;
    int position;
    std::vector<NomPropre> noms;
  };
  for (const Cas& c : {
           // «Le Monde»: a name over a known word, presumed from its capitals.
           Cas{"Le Monde mange des pommes", 0, {{0, 2, 102, true}}},
           // Not within the last two positions of the range.
           Cas{"Le Monde", 0, {}},
           // A number, or a subject pronoun, inside it.
           Cas{"Deux Mondes mangent des pommes", 0, {}},
           Cas{"Il Mange des pommes", 0, {}},
           // «L’…» is left to the elision.
           Cas{"L’Oréal mange des pommes", 0, {}},
           // The name presumed by the look-up itself is not made twice.
           Cas{"les Zorglub mangent des pommes", 1, {{1, 2, 102, false}}},
           // A brand's inner capital is not respelt («phone»): the look-up
           // presumes the name itself, wherever it stands.
           Cas{"les iPhone et les iPhone des pommes", 1, {{1, 2, 102, false}}},
           Cas{"les iPhone et les iPhone des pommes", 4, {{4, 5, 102, false}}},
           Cas{"iPhone mange des pommes", 0, {{0, 1, 102, false}}},
           Cas{"les iPhone mangent des pommes", 1, {{1, 2, 102, false}}},
       }) {
    // Stopped before the passes: the percentages are those given.
    AnalyseTest a(dico.contexte, c.texte);
    a.ctrl.arret = true;
    ASSERT_EQ(a.Analyse(), 2) << c.texte;
    EXPECT_EQ(NomsPropres(a, c.position), c.noms) << c.texte;
  }
}

// On the French dictionary built from the lexicon: an unknown verb form gets
// a presumed verb per ending that fits, each with its morphology, and the
// noun and adjective weights of the first, and the weaker proper noun of a
// lower-case unknown word.
TEST_F(AnalexDicoReel, VerbePresumeSelonSaTerminaison) {
  struct Lecture {
    int categorie;
    std::string lemme;
    int modes, temps, personnes, nombre;
    int pourcentage;
    auto operator<=>(const Lecture&) const = default;
  };
  struct Cas {
    const char* phrase;
    std::vector<Lecture> lectures;  // at position 1, sorted
  };
  const int kIndSubj = kModeIndicatif | kModeSubjonctif;
  for (const Cas& c : {
           Cas{"ils googlent",
               {{45, "googlent", 0, 0, 0, 3, 108},
                {51, "googlent", 0, 0, 0, 3, 128},
                {68, "googlent", 0, 0, 0, 3, 64},
                {151, "googlenir", kModeIndicatif, kTempsPresent, kPersonne3, kSingulier, 44},
                {151, "googler", kIndSubj, kTempsPresent, kPersonne3, kPluriel, 96}}},
           Cas{"elles zorglubaient",
               {{68, "zorglubaient", 0, 0, 0, 3, 64},
                {151, "zorglubaienir", kModeIndicatif, kTempsPresent, kPersonne3, kSingulier, 44},
                {151, "zorglubaier", kIndSubj, kTempsPresent, kPersonne3, kPluriel, 96},
                {151, "zorgluber", kModeIndicatif, kTempsImparfait, kPersonne3, kPluriel, 128}}},
       }) {
    AnalyseTest a(contexte_, c.phrase);
    a.ctrl.arret = true;
    ASSERT_EQ(a.Analyse(), 2) << c.phrase;
    std::vector<Lecture> lectures;
    for (Mot* m : a.analex.LecturesParDebut(1)) {
      EXPECT_TRUE(m->EstDrapeau8()) << c.phrase;
      EXPECT_TRUE(ADetectionLexicale(*m, kOrthoMotInconnu)) << c.phrase;
      const bool verbe = m->DonneCategorie() == 151;
      lectures.push_back({m->DonneCategorie(), m->DonneLemme().PreteUTF8(), verbe ? m->DonneModes() : 0,
                          verbe ? m->DonneTemps() : 0, verbe ? m->DonnePersonnes() : 0, m->DonneNombre(),
                          m->DonnePourcentage()});
    }
    std::sort(lectures.begin(), lectures.end());
    EXPECT_EQ(lectures, c.lectures) << c.phrase;
  }
}
