// The homophones the language model prefers, on the built dictionary with a
// model laid by the test: it finds «haut» unlikely wherever it is and
// prefers «eau».
#include <string>
#include <vector>

#include "analex/detections_lexicales.h"
#include "analex_test_commun.h"

namespace {

double ModeleEau(const std::vector<kdt::ChaineN>& fenetre) {
  double score = -30;
  for (const kdt::ChaineN& m : fenetre) {
    if (m == kdt::ChaineN("eau")) return -5;
    if (m == kdt::ChaineN("haut")) score = -40;
  }
  return score;
}

// The readings of «eau».
std::vector<Mot*> Eaux(const AnalyseTest& t) {
  std::vector<Mot*> l;
  for (int p = 0; p < t.phrase->NbJetons(); ++p)
    for (Mot* m : t.analex.LecturesParDebut(p))
      if (m->DonneChaine() == kdt::ChaineN("eau")) l.push_back(m);
  return l;
}

class PropositionsHomophones : public AnalexDicoReel {};

}  // namespace

TEST_F(PropositionsHomophones, HomophonePrefereParLeModele) {
  {  // No reading of «haut» is plausible: «eau», a noun, with its detection.
    AnalyseTest t(contexte_, "Il boit de l'haut.");
    t.relais.MetsModele(ModeleEau);
    t.Analyse();
    const std::vector<Mot*> v = Eaux(t);
    ASSERT_FALSE(v.empty());
    for (Mot* m : v) {
      EXPECT_EQ(m->DonneCategorie(), 45);
      EXPECT_EQ(m->DonneOrigine(), 4);
      EXPECT_EQ(m->DonneAttributOctet(), 1);
      EXPECT_TRUE(ADetectionLexicale(*m, "Conf_HomoGeneral"));
      ASSERT_NE(m->DonneLectureSource(), nullptr);
      EXPECT_EQ(m->DonneLectureSource()->DonneChaine(), kdt::ChaineN("haut"));
      EXPECT_EQ(m->DonneFin() - m->DonneDebut(), 1);
    }
  }
  // Nothing when the typed word is plausible, when the model scores nothing
  // (every reading then plausible), or when the homophone scores no better.
  struct Cas {
    const char* texte;
    double (*modele)(const std::vector<kdt::ChaineN>&);
  };
  const Cas rien[] = {
      {"Il boit de l'eau.", ModeleEau},
      {"Il boit de l'haut.", nullptr},
      {"Il boit de l'haut.", [](const std::vector<kdt::ChaineN>&) { return -40.0; }},
  };
  for (const Cas& c : rien) {
    AnalyseTest t(contexte_, c.texte);
    if (c.modele) t.relais.MetsModele(c.modele);
    t.Analyse();
    for (int p = 0; p < t.phrase->NbJetons(); ++p)
      for (Mot* m : t.analex.LecturesParDebut(p))
        EXPECT_FALSE(ADetectionLexicale(*m, "Conf_HomoGeneral")) << c.texte << " " << m->DonneChaine().PreteUTF8();
  }
}
