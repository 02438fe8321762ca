// The word tests that veto a neural «ce» / «se» / «ces» / «ses» proposal,
// on real sentences read with the built dictionary: each is asked of one
// reading of the sentence, found by its form and category.
#include <functional>

#include "analex_test_commun.h"
#include "mots/predicats_propositions_neuronales.h"

namespace {

struct CasMot {
  const char* phrase;
  const char* forme;
  int categorie;
  bool attendu;
};

// The last reading of the sentence with that form and category.
Mot* LectureDeForme(const AnalyseTest& a, const char* forme, int categorie) {
  Mot* trouve = nullptr;
  for (int p = 0; p < a.phrase->NbJetons(); ++p)
    if (Mot* m = a.Lecture(p, forme, categorie)) trouve = m;
  return trouve;
}

class MotsDesPropositionsNeuronales : public AnalexDicoReel {
 protected:
  void Verifie(const std::vector<CasMot>& cas, const std::function<bool(Mot*)>& test) {
    for (const CasMot& c : cas) {
      AnalyseTest a(contexte_, c.phrase);
      ASSERT_EQ(a.Analyse(), 0) << c.phrase;
      Mot* m = LectureDeForme(a, c.forme, c.categorie);
      ASSERT_NE(m, nullptr) << c.phrase << " " << c.forme;
      EXPECT_EQ(test(m), c.attendu) << c.phrase << " " << c.forme;
    }
  }
};

}  // namespace

TEST_F(MotsDesPropositionsNeuronales, QueDUneMiseEnReliefAvecInversion) {
  // Only the «que» of «c'est» + a prepositional phrase or «là», «ici»,
  // «alors», «ainsi»: a «que» right after «être», after an adjective, or
  // after a verb of the focus keeps the «c'est» proposal possible.
  Verifie({{"C'est là que se joue le match.", "que", 170, true},
           {"C'est dans la cuisine que s'est déroulé le drame.", "que", 170, true},
           {"C'est en 1990 que s'est tenu le congrès.", "que", 170, true},
           {"C'est alors que s'est produit l'accident.", "que", 170, true},
           {"Le problème est que c'est fini.", "que", 170, false},
           {"Le problème est que s'est fini.", "que", 170, false},
           {"C'est que c'est fini.", "que", 170, false},
           {"C'est vrai que c'est dur.", "que", 170, false},
           {"C'est pour ça qu'il dit que c'est fini.", "que", 170, false},
           {"Il faut que ce soit fini.", "que", 170, false}},
          EstQueApresEtre);
}

TEST_F(MotsDesPropositionsNeuronales, VerbeEssentiellementPronominal) {
  // «s'évanouir», «se souvenir» take «se» only; «se lever» also «c'est levé».
  Verifie({{"Il s'est évanoui.", "évanoui", 205, true},
           {"Il s'est évanoui.", "est", 206, true},
           {"Elle s'est souvenue de tout.", "souvenue", 205, true},
           {"Il s'est levé tôt.", "levé", 205, false},
           {"Il s'est levé tôt.", "est", 206, false},
           {"C'est fini.", "fini", 205, false}},
          [](Mot* m) { return EstContexteVetoCe(nullptr, m); });
}

TEST_F(MotsDesPropositionsNeuronales, MotQuiNeSuitPasUnDeterminant) {
  Verifie({{"Il voit les amis.", "les", 53, true},
           {"Il voit mon ami.", "mon", 53, true},
           {"Il voit Paul.", "Paul", 68, true},
           {"Il voit plusieurs amis.", "plusieurs", 53, true},
           {"Il voit quelques amis.", "quelques", 53, false},
           {"Il voit deux amis.", "deux", 71, false},
           {"Il voit différents amis.", "différents", 53, false},
           {"Il voit ses amis.", "amis", 45, false}},
          EstDeterminantOuNomPropreEtAutres);
}

TEST_F(MotsDesPropositionsNeuronales, MotSeulEntreDeuxSignes) {
  Verifie({{"Il a écrit : ses.", "ses", 53, true},
           {"Ses.", "ses", 53, true},
           {"Oui, ses, non.", "ses", 53, true},
           {"Il voit ses amis.", "ses", 53, false},
           {"Oui, ses amis.", "ses", 53, false},
           {"Il les voit, ses.", "ses", 53, true},
           {"Il les voit ses.", "ses", 53, false}},
          EstEntreDeuxDelimiteurs);
}
