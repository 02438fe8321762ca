// The framework's neural-network engine, as far as the module needs it.
//
// No ONNX runtime is packaged here: the runtime reports itself initialised
// unless told otherwise (MetsInterfaceONNXDisponible, or the environment
// variable VERBULE_ONNX=absent), and holds no model. Thread-safe.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "kdt/chaine.h"

namespace AnalyseNeuronale {

// One token of the network's predictions over a phrase: its character
// offset in the phrase text, the predicted class, the alternative within the
// class (0 keeps the typed word), its score (0 to 1), the typed text, and
// the classes of words that may be missing before it (class, score).
struct Jeton {
  int decalage = 0;
  int classe = 0;
  std::uint8_t alternative = 0;
  float score = 0.0f;
  kdt::ChaineN texte;
  std::vector<std::pair<int, float>> ClassesCorrection;
};

bool InterfaceONNXEstInitialise();
void MetsInterfaceONNXDisponible(bool disponible);

class Moteur {
 public:
  virtual ~Moteur() = default;
  // Releases the interpreter a detector holds; the detector stays usable
  // but answers nothing afterwards.
  static void LibererInterpreteur(Moteur* moteur);
  bool AInterpreteur() const { return interpreteur_; }

 protected:
  bool interpreteur_ = false;
};

// The framework's missing-word detector, which a language module derives.
class DetectionMotsManquants : public Moteur {};

}  // namespace AnalyseNeuronale
