/*
 * Turns the network's scores into one choice per token, and checks that the files exist before an
 * interpreter or a tokenizer is built on them. Both prediction functions run the same selection
 * loop and differ only in the threshold they pass. The choice is written into the caller's tokens.
 */
#include "verbule/moteur_neuronal.h"

#include <algorithm>

#include "kdt/exceptions.h"

namespace AnalyseNeuronale {

namespace {

void Choisit(const std::vector<Jeton*>& jetons, const float* scores, std::int32_t nbJetons, std::int32_t nbClasses,
             double seuil) {
  if (!scores || nbClasses <= 0) return;
  // A negative nbJetons becomes 0 before the cast, which would otherwise make it a huge size.
  const std::size_t n = std::min(jetons.size(), static_cast<std::size_t>(std::max(nbJetons, 0)));
  for (std::size_t i = 0; i < n; ++i) {
    Jeton* j = jetons[i];
    if (!j) continue;
    // Scores lie token after token: with 3 classes, token 2 reads scores[6] to scores[8].
    const float* s = scores + i * static_cast<std::size_t>(nbClasses);
    // On equal scores max_element gives the first, so a tie with class 0 keeps the word.
    const std::int32_t k = static_cast<std::int32_t>(std::max_element(s, s + nbClasses) - s);
    // The bound of 256 keeps k within the 8-bit cast below. Scores {0.2, 0.7, 0.1} give
    // alternative 1 with score 0.7 at threshold 0.6, but alternative 0 with score 0.2 at threshold
    // 0.8.
    const bool retenue = k != 0 && k < 256 && s[k] >= static_cast<float>(seuil);
    j->alternative = retenue ? static_cast<std::uint8_t>(k) : 0;
    j->score = retenue ? s[k] : s[0];
  }
}

}  // namespace

InterpreteurONNX::InterpreteurONNX(const ContextePerso&, const kdt::UniChemin& modele) : modele_(modele) {
  if (!InterfaceONNXEstInitialise())
    throw kdt::exceptions::Exception(kdt::ChaineN(modele.Texte()), "le moteur ONNX n’est pas initialisé");
  if (!modele.Existe()) throw kdt::exceptions::Exception(kdt::ChaineN(modele.Texte()), "modèle introuvable");
}

std::shared_ptr<Jetoniseur> UsineJetoniseur::CreeJetoniseurPartage(const ArchitectureModele&,
                                                                   const kdt::UniChemin& vocabulaire, bool,
                                                                   const kdt::UniChemin&, const kdt::UniChemin&) {
  if (!vocabulaire.Existe())
    throw kdt::exceptions::Exception(kdt::ChaineN(vocabulaire.Texte()), "vocabulaire introuvable");
  return std::make_shared<Jetoniseur>(vocabulaire);
}

void PredictionsJeton(const std::vector<Jeton*>& jetons, const float* scores, std::int32_t nbJetons,
                      std::int32_t nbClasses, double seuil) {
  Choisit(jetons, scores, nbJetons, nbClasses, seuil);
}

void ArgMaxJeton(const std::vector<Jeton*>& jetons, const float* scores, std::int32_t nbJetons,
                 std::int32_t nbClasses) {
  Choisit(jetons, scores, nbJetons, nbClasses, -1.0);
}

}  // namespace AnalyseNeuronale
