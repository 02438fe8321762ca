// The framework's neural correction engine, as far as a language module
// builds its detector from it: the model interpreter, the tokenizer and the
// prediction functions over the network's scores.
//
// No ONNX runtime is packaged here: an InterpreteurONNX only records its
// model file and runs nothing, so the engines built on it find no
// prediction. The prediction functions are pure; the interpreter and the
// tokenizer are shared read-only by the analysis threads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kdt/chemin.h"
#include "verbule/analyse_neuronale.h"

class ContextePerso;

namespace AnalyseNeuronale {

// A family of homophones that the network predicts within (a token's
// `classe`); the class index within it is the token's `alternative`, 0 for
// no prediction.
enum TypeHomophone : std::int32_t {};

struct ArchitectureModele {
  std::int32_t genre = 0;
};

class Interpreteur {
 public:
  virtual ~Interpreteur() = default;
  virtual ArchitectureModele DonneArchitecture() const = 0;
  virtual const kdt::UniChemin& Modele() const = 0;
};

class InterpreteurONNX : public Interpreteur {
 public:
  // Raises kdt::exceptions::Exception when the runtime is not initialised
  // (InterfaceONNXEstInitialise) or the model file is missing.
  InterpreteurONNX(const ContextePerso& contexte, const kdt::UniChemin& modele);
  ArchitectureModele DonneArchitecture() const override { return {}; }
  const kdt::UniChemin& Modele() const override { return modele_; }

 private:
  kdt::UniChemin modele_;
};

class Jetoniseur {
 public:
  explicit Jetoniseur(kdt::UniChemin vocabulaire) : vocabulaire_(std::move(vocabulaire)) {}
  const kdt::UniChemin& Vocabulaire() const { return vocabulaire_; }

 private:
  kdt::UniChemin vocabulaire_;
};

namespace UsineJetoniseur {
// Raises kdt::exceptions::Exception when the vocabulary file is missing.
std::shared_ptr<Jetoniseur> CreeJetoniseurPartage(const ArchitectureModele& architecture,
                                                  const kdt::UniChemin& vocabulaire, bool minuscules,
                                                  const kdt::UniChemin& fusions, const kdt::UniChemin& special);
}  // namespace UsineJetoniseur

// A prediction function over the network's scores: `scores` holds, for each
// of the `nbJetons` tokens, `nbClasses` scores (class 0 keeps the word).
using FonctionPredictions = std::function<void(const std::vector<Jeton*>& jetons, const float* scores,
                                               std::int32_t nbJetons, std::int32_t nbClasses)>;
// Each token takes its best class other than 0 when that scores at least
// `seuil` (and class 0 less), with its score; otherwise no prediction.
void PredictionsJeton(const std::vector<Jeton*>& jetons, const float* scores, std::int32_t nbJetons,
                      std::int32_t nbClasses, double seuil);
// Each token takes its best class, whatever its score.
void ArgMaxJeton(const std::vector<Jeton*>& jetons, const float* scores, std::int32_t nbJetons, std::int32_t nbClasses);

}  // namespace AnalyseNeuronale
