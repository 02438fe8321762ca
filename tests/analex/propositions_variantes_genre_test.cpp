// The other-gender word of an exact noun, proposed on the built dictionary
// with a language model laid by the test that prefers the proposed form
// (the lattice keeps a correction the model scores well below the typed word).
#include <string>
#include <vector>

#include "analex/detections_lexicales.h"
#include "analex_test_commun.h"
#include "commun/chemins_test.h"
#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/formes/graphies_flexion.h"
#include "verbule/emplacement_fichiers.h"

namespace {

// With the other-gender spellings of the built inflection data.
class PropositionsVariantesGenre : public AnalexDicoReel {
 protected:
  static void SetUpTestSuite() {
    EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin(kDonneesConstruites));
    rdico::InstalleSourceGraphiesFlexion(&SourceGraphiesFlexionFR());
  }
  static void TearDownTestSuite() {
    rdico::InstalleSourceGraphiesFlexion(nullptr);
    EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin());
  }
};

// The proposed readings (origin 4, with the detection) starting at a position.
std::vector<Mot*> Proposees(const AnalyseTest& t, int p) {
  std::vector<Mot*> l;
  for (Mot* m : t.analex.LecturesParDebut(p))
    if (m->DonneOrigine() == 4 && ADetectionLexicale(*m, "Conf_HomoGeneral")) l.push_back(m);
  return l;
}

// The form the model prefers, for ModelePrefere.
thread_local const char* prefere = nullptr;
double ModelePrefere(const std::vector<kdt::ChaineN>& fenetre) {
  for (const kdt::ChaineN& m : fenetre)
    if (m == kdt::ChaineN(prefere)) return -5;
  return -30;
}

}  // namespace

TEST_F(PropositionsVariantesGenre, AutreGenreDuNom) {
  struct Cas {
    const char* texte;
    int position;
    const char* tape;
    const char* propose;
  };
  const Cas cas[] = {
      {"Il a épousé une acteur.", 4, "acteur", "actrice"},
      {"C'est un actrice.", 3, "actrice", "acteur"},
      {"Les boulangers ouvrent tôt.", 1, "boulangers", "boulangères"},
      {"Mon amie arrive.", 1, "amie", "ami"},
  };
  for (const Cas& c : cas) {
    AnalyseTest t(contexte_, c.texte);
    prefere = c.propose;
    t.relais.MetsModele(ModelePrefere);
    t.Analyse();
    const std::vector<Mot*> v = Proposees(t, c.position);
    ASSERT_EQ(v.size(), 1u) << c.texte;
    Mot* m = v[0];
    EXPECT_EQ(m->DonneChaine(), kdt::ChaineN(c.propose)) << c.texte;
    EXPECT_EQ(m->DonneCategorie(), 45);
    EXPECT_EQ(m->DonneAttributOctet(), 1);
    EXPECT_EQ(m->DonneFin() - m->DonneDebut(), 1);
    ASSERT_NE(m->DonneLectureSource(), nullptr);
    EXPECT_EQ(m->DonneLectureSource()->DonneChaine(), kdt::ChaineN(c.tape));
    EXPECT_TRUE(m->DonneLectureSource()->ATraitLexical73()) << c.texte;
  }
}

// Nothing for a noun of one gender, an epicene noun, or a noun typed with a
// misspelling.
TEST_F(PropositionsVariantesGenre, RienSansAutreGenre) {
  struct Cas {
    const char* texte;
    const char* prefere;
  };
  const Cas cas[] = {
      {"Ma sœur arrive.", "frère"},
      {"Un élève arrive.", "élève"},
      {"Un acteurr arrive.", "actrice"},
  };
  for (const Cas& c : cas) {
    AnalyseTest t(contexte_, c.texte);
    prefere = c.prefere;
    t.relais.MetsModele(ModelePrefere);
    t.Analyse();
    for (int p = 0; p < t.phrase->NbJetons(); ++p)
      EXPECT_TRUE(Proposees(t, p).empty()) << c.texte << " " << p;
  }
}

// Without a model the lattice keeps the proposal only where the determiner
// before it and the next adjective or participle agree with it.
TEST_F(PropositionsVariantesGenre, SansModeleSelonLesVoisins) {
  struct Cas {
    const char* texte;
    int position;
    bool gardee;
  };
  const Cas cas[] = {
      {"Une avocat est venue.", 1, true},
      {"Il a épousé une acteur.", 4, true},
      {"Une avocat est venu.", 1, false},
      // A participle after «avoir» agrees with no subject.
      {"Une avocat m'a appelé.", 1, true},
      {"Une avocat a été appelée.", 1, true},
      {"Les boulangers ouvrent tôt.", 1, false},
  };
  for (const Cas& c : cas) {
    AnalyseTest t(contexte_, c.texte);
    t.Analyse();
    EXPECT_EQ(Proposees(t, c.position).size(), c.gardee ? 1u : 0u) << c.texte;
  }
}
