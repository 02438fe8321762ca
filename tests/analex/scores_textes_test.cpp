// A parser side that scores no text: the analyser builds no word window and
// its readings are those a model answering 0 for every window gives.
#include <string>
#include <vector>

#include "analex_test_commun.h"

namespace {

class ScoresTextes : public AnalexDicoReel {};

// Every reading of the segment, with what the scores could change.
std::vector<std::string> Lectures(const AnalyseTest& t) {
  std::vector<std::string> l;
  for (int p = 0; p < t.phrase->NbJetons(); ++p)
    for (Mot* m : t.analex.LecturesParDebut(p))
      l.push_back(std::to_string(m->DonneDebut()) + "-" + std::to_string(m->DonneFin()) + " " +
                  m->DonneChaine().PreteUTF8() + " " + std::to_string(m->DonneCategorie()) + " e" +
                  std::to_string(m->DonneEtat()) + " o" + std::to_string(m->DonneOrigine()) + " a" +
                  std::to_string(m->DonneAttributOctet()) + " p" + std::to_string(m->DonnePourcentage()));
  return l;
}

}  // namespace

TEST_F(ScoresTextes, SansModeleCommeModeleNul) {
  int scores = 0;
  for (const char* texte : {"Il boit de l'haut.", "Les enfant joue dans le jardin.", "Je vien demain matin.",
                            "Ils ont manger une pome de terre.", "Elle a trouvé sa clef sous le paillasson."}) {
    AnalyseTest sans(contexte_, texte);
    EXPECT_FALSE(sans.relais.ScoreLesTextes());
    sans.Analyse();
    AnalyseTest nul(contexte_, texte);
    nul.relais.MetsModele([](const std::vector<kdt::ChaineN>&) { return 0.0; });
    EXPECT_TRUE(nul.relais.ScoreLesTextes());
    nul.Analyse();
    EXPECT_EQ(Lectures(sans), Lectures(nul)) << texte;
    EXPECT_EQ(sans.relais.NbScores(), 0) << texte;
    scores += nul.relais.NbScores();
  }
  EXPECT_GT(scores, 0);
}
