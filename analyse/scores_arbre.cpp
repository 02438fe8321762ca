/*
 * Builds the typed text of a token stretch with one word swapped for a replacement, scores it
 * through the caller's function, and picks the index of the best-scoring text in a list.
 */
#include "analyse/scores_arbre.h"

#include "verbule/phrase.h"

bool TexteAvecRemplacement(const PhraseImpl& phrase, int a, int b, int debutR, int finR,
                           const kdt::ChaineN& remplacement, kdt::ChaineN& texte) {
  const int A = phrase.DebutJetonDansTexteOrigAnalyse(a);
  const int S = phrase.DebutJetonDansTexteOrigAnalyse(debutR);
  // Token ranges are half-open, so an end offset comes from the last token, `finR - 1`; an empty
  // range must not get here.
  const int E = phrase.FinJetonDansTexteOrigAnalyse(finR - 1);
  const int B = phrase.FinJetonDansTexteOrigAnalyse(b - 1);
  if (S < A || B < E) return false;
  const kdt::ChaineN& orig = phrase.DonneTexteOrig();
  texte = kdt::ChaineN("");
  // With A=10, S=15, E=20, B=30, 5 characters from 10 and 10 from 20 surround the replacement.
  if (A < S) texte += orig.SousChaine(static_cast<std::size_t>(A), static_cast<std::size_t>(S - A));
  texte += remplacement;
  if (E < B) texte += orig.SousChaine(static_cast<std::size_t>(E), static_cast<std::size_t>(B - E));
  return true;
}

double ScoreAvecRemplacement(const PhraseImpl& phrase, int a, int b, int debutR, int finR,
                             const kdt::ChaineN& remplacement, const ScoreTexte& score) {
  kdt::ChaineN texte;
  if (!TexteAvecRemplacement(phrase, a, b, debutR, finR, remplacement, texte)) return 0;
  return score(texte);
}

int ChoisitMeilleure(const std::vector<kdt::ChaineN>& candidats,
                     const std::function<double(const kdt::ChaineN&)>& score) {
  if (candidats.empty()) return -1;
  if (candidats.size() == 1) return 0;
  int meilleur = 0;
  double max = score(candidats[0]);
  for (std::size_t i = 1; i < candidats.size(); ++i) {
    const double s = score(candidats[i]);
    // Scores -9, -7, -7 give index 1.
    if (s > max) {
      max = s;
      meilleur = static_cast<int>(i);
    }
  }
  return meilleur;
}
