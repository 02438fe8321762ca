// Phonetic utilities and the shared phonetic-generation data.
#pragma once

namespace dicophono {
class UtilitairePhonetique {
 public:
  virtual ~UtilitairePhonetique() = default;
};

class UtilitairePhonetiqueFR : public UtilitairePhonetique {
 public:
  // Created on first use; thread-safe.
  static UtilitairePhonetiqueFR* Commun();
  static void Libere();
};
}  // namespace dicophono

namespace rdicophon {
// Releases the shared file mapping of the phonetic-generation data.
void LibereDonneesGenerationPhonetique();
}  // namespace rdicophon
