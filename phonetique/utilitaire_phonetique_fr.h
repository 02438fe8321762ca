// Phonetic utilities and the shared phonetic-generation data.
#pragma once

class ContextePerso;

namespace dicophono {
class ConvertisseurPhonetiqueAPF;

class UtilitairePhonetique {
 public:
  virtual ~UtilitairePhonetique() = default;
};

class UtilitairePhonetiqueFR : public UtilitairePhonetique {
 public:
  // Created on first use; thread-safe.
  static UtilitairePhonetiqueFR* Commun();
  static void Libere();
  // A new converter for the context; the caller owns it.
  ConvertisseurPhonetiqueAPF* CreeConvertisseurPhonetique(const ContextePerso& contexte) const;
};
}  // namespace dicophono

namespace rdicophon {
// Releases the shared file mapping of the phonetic-generation data.
void LibereDonneesGenerationPhonetique();
}  // namespace rdicophon
