// The framework's neural-network engine, as far as the module needs it.
//
// No ONNX runtime is packaged here: the runtime reports itself initialised
// unless told otherwise (MetsInterfaceONNXDisponible, or the environment
// variable VERBULE_ONNX=absent), and holds no model. Thread-safe.
#pragma once

namespace AnalyseNeuronale {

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

}  // namespace AnalyseNeuronale
