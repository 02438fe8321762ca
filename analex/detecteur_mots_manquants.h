// The French missing-word detector (neural model) and its accessors.
//
// One detector per process, built by the module's initialisation
// (CreeDetecteurMotsManquants) from three files of the dictionaries folder:
// the model, the tokenizer vocabulary and the description of the output
// classes. Without a model file it is built without an interpreter and
// reports code 500 (CodeEtat): it then predicts nothing. Once installed it
// is shared read-only by every analysis thread; the module releases its
// interpreter at shutdown and a static destructor deletes it at exit.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/chemin.h"
#include "kdt/serialiseurs.h"
#include "verbule/analyse_neuronale.h"
#include "verbule/moteur_neuronal.h"

class ContextePerso;

// File names of the detector, in the dictionaries folder.
inline constexpr const char* kNomModeleDetectionMotsManquantsFRONNX = "MotsManquantsFR.onnx";
inline constexpr const char* kNomVocabulaireElectraUncasedFR = "VocabulaireElectraFR.txt";
inline constexpr const char* kNomTypesDetectionMotsManquantsNeuronaleFR = "TypesMotsManquantsFR.vtn";

namespace AnalyseNeuronale {

class DetectionMotsManquantsFR : public DetectionMotsManquants {
 public:
  // The description of the output classes: the name of each class, and
  // the words of each homophone type (types 1, 2 and 3), by class index.
  struct InfosTypes {
    std::vector<kdt::ChaineN> nomsClasses;
    std::map<TypeHomophone, std::vector<kdt::ChaineN>> homophones;
    // Reads the fields in file order (pre-size, names, pre-size, the lists
    // of types 3, 2, 1); raises the stream's exception on damage and
    // std::length_error for a count above 2^59 - 1.
    void Lis(kdt::TamponMemoire& flux);
  };

  // Scores at or above this make a missing-word prediction.
  static constexpr double kSeuilPredictions = 0.11;

  // Reads the class description from `types` (raises when it cannot).
  DetectionMotsManquantsFR(std::shared_ptr<Jetoniseur> jetoniseur, std::shared_ptr<Interpreteur> interpreteur,
                           const kdt::UniChemin& types);
  // Over a class description already read (shared, never changed).
  DetectionMotsManquantsFR(std::shared_ptr<Jetoniseur> jetoniseur, std::shared_ptr<Interpreteur> interpreteur,
                           std::shared_ptr<const InfosTypes> infos);
  ~DetectionMotsManquantsFR() override;

  // The corrections of phrases and of one text: the network's tokens with
  // their best class. Nothing without an interpreter.
  std::vector<std::pair<std::int32_t, std::vector<Jeton>>> Corrige(const std::vector<kdt::ChaineN>& phrases,
                                                                   bool separees, std::uint32_t* nbJetons);
  std::vector<Jeton> CorrigePhrase(const kdt::ChaineN& texte);
  // A copy of the name of class `i`; raises kdt::exceptions::IndexHorsBorne
  // for a negative index or one beyond the names.
  kdt::ChaineN DonneNomClasse(std::int32_t i) const;
  // The word to insert for a prediction (homophone type `classe`, class
  // index `alternative`): the entry of the type's list, its first two
  // characters for type 1 beyond index 2; raises IndexHorsBorne for an
  // index beyond the list or a type without one.
  kdt::ChaineN DonneMotAInserer(const Jeton& prediction) const;
  // Whether the token qualifies for the prefix form of its prediction:
  // type 1, class index above 2, three characters once blanks are removed.
  bool FiltreJeton(Jeton jeton) const;
  // The prediction function the engine installs: PredictionsJeton with
  // kSeuilPredictions.
  const FonctionPredictions& DonnePredictionsJeton() const { return predictionsJeton_; }
  const InfosTypes& Infos() const { return *infos_; }
  // 0 ready; 500 without an interpreter (no model or no runtime).
  int CodeEtat() const { return AInterpreteur() ? 0 : 500; }

 private:
  std::shared_ptr<Jetoniseur> jetoniseur_;
  std::shared_ptr<Interpreteur> interpreteurPartage_;
  FonctionPredictions predictionsJeton_;
  std::shared_ptr<const InfosTypes> infos_;
};

}  // namespace AnalyseNeuronale

// Builds a new detector and installs it, deleting the previous one; an
// exception (a damaged class description) leaves the previous one in place.
void CreeDetecteurMotsManquants(const ContextePerso& contexte);
// The installed detector; null before the first initialisation.
AnalyseNeuronale::DetectionMotsManquantsFR* DonneDetecteurMotsManquants();
bool DetecteurMotsManquantsExiste();
